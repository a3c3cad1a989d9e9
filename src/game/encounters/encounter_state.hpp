/*
 * Tells whether an encounter is running or one may start.
 */
#pragma once

enum class EncounterState { InEncounter, OpenForEncounter };

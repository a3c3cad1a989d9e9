#pragma once

/// Adds the objects that bind to the save record to the scene being built: currencies, tickets, street credits and
/// the cars. The GameManager must be built before them.
void BuildPlayerData();

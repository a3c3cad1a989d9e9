#pragma once

struct Hud;

/// The offer, after a wreck, to watch an ad and drive on, with its count-down; and the handler that runs it.
void BuildRetryScreen(const Hud& hud);

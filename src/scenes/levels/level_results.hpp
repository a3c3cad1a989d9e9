#pragma once

struct Hud;

/// A level's win and fail screens, which come up at its end and go at its replay.
void BuildLevelResults(const Hud& hud);

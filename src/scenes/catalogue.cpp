#include "scenes/catalogue.hpp"

#include "scenes/sound/sound_bank.hpp"

void RegisterGame() { bank::Register(); }

void StartGame() { RegisterGame(); }

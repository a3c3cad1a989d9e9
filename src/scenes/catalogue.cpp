#include "scenes/catalogue.hpp"

void RegisterGame() {}

void StartGame() { RegisterGame(); }

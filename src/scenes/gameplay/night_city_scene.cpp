/*
 * Builds the city by night with the infinitHelath flag set.
 */
#include "scenes/city/city.hpp"
#include "scenes/gameplay/player_manager_setup.hpp"
#include "scenes/scenes.hpp"

void BuildNightCityScene() {
    BuildPlayerManager(Lives::Endless);
    BuildCity(TimeOfDay::Night);
}

/*
 * Builds the city by day with the infinitHelath flag set.
 */
#include "scenes/city/city.hpp"
#include "scenes/gameplay/player_manager_setup.hpp"
#include "scenes/scenes.hpp"

void BuildDayCityScene() {
    BuildPlayerManager(Lives::Endless);
    BuildCity(TimeOfDay::Day);
}

/*
 * Builds the daytime city with Lives::Counted, which leaves infinitHelath off.
 */
#include "scenes/city/city.hpp"
#include "scenes/gameplay/player_manager_setup.hpp"
#include "scenes/scenes.hpp"

void BuildHotelScene() {
    BuildPlayerManager(Lives::Counted);
    BuildCity(TimeOfDay::Day);
}

/*
 * Creates the objects for the player's resources, tickets, street credits and cars, with the
 * resources controller and the data manager sharing one object.
 */
#include "scenes/player_data.hpp"

#include "game/core/catalogue/cars_init.hpp"
#include "game/core/resources/player_data_manager.hpp"
#include "game/core/resources/street_credits_handler.hpp"
#include "game/core/resources/tickets_data.hpp"
#include "game/core/resources/tickets_handler.hpp"

void BuildPlayerData() {
    SceneObject& resources = SceneObject::Create("PlayerDataManager");
    resources.Add<PlayerResourcesController>();
    resources.Add<PlayerDataManager>();

    // LoadFirst gives null when no such asset exists; CheckRequiredContent refuses a start without
    // one.
    SceneObject::Create("TicketsHandler").Add<TicketsHandler>().TicketsData = assets::LoadFirst<TicketsDataBase>();
    SceneObject::Create("StreetCreditsHandler").Add<StreetCreditsHandler>();
    SceneObject::Create("CarsInit").Add<CarsInit>();
}

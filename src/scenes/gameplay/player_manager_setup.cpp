/*
 * Puts PlayerManager and PlayOnStart on one new object, turning Lives into a flag: Endless sets
 * infinitHelath, Counted clears it.
 */
#include "scenes/gameplay/player_manager_setup.hpp"

#include "game/core/state/player_manager.hpp"
#include "game/core/state/ui_manager.hpp"

void BuildPlayerManager(Lives lives) {
    SceneObject& object = SceneObject::Create("PlayerManager");
    object.Add<PlayerManager>().infinitHelath = lives == Lives::Endless;
    object.Add<PlayOnStart>();
}

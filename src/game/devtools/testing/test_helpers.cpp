#include "game/devtools/testing/test_helpers.hpp"

#include "engine/input/input.hpp"
#include "game/modes/levels/levels_manager.hpp"
#include "game/modes/missions/command_manager.hpp"

void ChangeLevelsForTesting::OnCreate() { commandManager = Get<CommandManager>(); }

int ChangeLevelsForTesting::LevelCount() const { return levelsManager ? levelsManager->Levels.Count() : 0; }

void ChangeLevelsForTesting::Update() {
    if (input::IsHeld(Key("L"))) NextLevel();
    if (input::IsHeld(Key("K"))) PreviousLevel();
}

void ChangeLevelsForTesting::NextLevel() {
    const int count = LevelCount();
    if (count > 0) index = (index + 1) % count;
}

void ChangeLevelsForTesting::PreviousLevel() {
    const int count = LevelCount();
    if (count > 0) index = (index + count - 1) % count;
}

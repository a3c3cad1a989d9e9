/*
 * Writes labels from what events and callers hand over, or from fixed lines. Nothing is polled, so
 * a text stands until the next event or call replaces it.
 */
#include "game/ui/hud/widgets/texts.hpp"

#include "engine/canvas/label.hpp"
#include "game/modes/missions/command_manager.hpp"
#include "game/modes/missions/commands.hpp"
#include "game/progression/reputation/rep_handler.hpp"

void MissionsUI::OnEnable() {
    Listen(CommandManager::onCommandInit, [this](const Command& step) { mission->text = step.nameOfTheMission; });
    Listen(CommandManager::OnCommandFinish, [this] { mission->text = "Finished / You Won"; });
    Listen(CommandManager::ChangeTextForMission, [this](const std::string& text) { mission->text = text; });
    Listen(CommandManager::ParkOtherCars, [this] { mission->text = "Park The Other Cars"; });
}

void CamerasExplainUI::ChangeTextTo(const std::string& text) const { ChangeAbleText->text = text; }

void LevelUpNotice::OnEnable() {
    Listen(RepHandler::OnLevelUp, [this](const std::string& reached) {
        level->text = reached;
        // The face is only switched on here, so further level-ups change just the text.
        buttonFace->SetActive(true);
    });
}

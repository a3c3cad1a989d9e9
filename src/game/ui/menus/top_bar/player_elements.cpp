/*
 * Fills the menu's reputation, level and name elements from the save data when they open. The two
 * reputation bars share ShowReputation and differ in when they count: one only for a changed
 * score, the other at every opening. The name also follows the profile's change event.
 */
#include "game/ui/menus/top_bar/player_elements.hpp"

#include "engine/canvas/label.hpp"
#include "engine/core/text.hpp"
#include "game/core/save/save_data_manager.hpp"
#include "game/core/state/game_manager.hpp"
#include "game/progression/reputation/levels_reward.hpp"
#include "game/ui/menus/settings/user_profile_handler.hpp"

void MenuReputationBar::ShowReputation(Count count) {
    constexpr float kCountTime = 0.5f;

    SaveData& save = SaveDataManager::SaveData();
    const int topLevel = GameManager::Instance()->levelsRewardScriptableObject->maxRepLevel;
    // At the top level the saved progress is overwritten too, not just the display: score and fill
    // go to zero while the bar is drawn full. The return keeps a count from replacing the text.
    if (save.reputationLevel >= static_cast<float>(topLevel)) {
        save.reputationLevel = SaveData::kMaxReputationLevel;
        save.reputationFillBar = 0.0f;
        save.reputationScore = 0.0f;
        repValueText->text = "MAXED";
        reputationFillBar->fillAmount = 1.0f;
        return;
    }

    reputationFillBar->fillAmount = save.reputationFillBar;
    if (count == Count::Always || valueTween != save.reputationScore) {
        // Only the whole part is counted, so a score of 120.7 stops at 120.
        tween::Value(this, 0.0f, std::trunc(save.reputationScore), kCountTime, [this](float shown) {
            valueTween = shown;
            repValueText->text = ToText(shown);
        });
    } else if (valueTween == 0.0f) {
        // A zero score that needs no count still has to replace the label's initial text.
        repValueText->text = "0";
    }
}

void MainMenu_ReputationBarElement::Open() {
    MainMenu_ElementBase::Open();
    ShowReputation(Count::WhenChanged);
}

MainMenuRepUIElement::MainMenuRepUIElement() {
    constexpr float kSlideInTime = 0.5f;
    durationToMove = kSlideInTime;
    opensUnscaled = true;
}

void MainMenuRepUIElement::Open() {
    ShowReputation(Count::Always);
    SlideInThenReport();
}

void MainMenu_LevelRepElement::Open() {
    // The level is written before the element opens, so it does not come in with an old number.
    repLevelTextValue->text = ToText(SaveDataManager::SaveData().reputationLevel);
    MainMenu_ElementBase::Open();
}

void MainMenu_PlayerNameElement::OnEnable() {
    // The top bar stays up behind the profile, so it does not open again for a new name.
    Listen(UserProfileHandler::OnNameChanged, &MainMenu_PlayerNameElement::ShowName);
}

void MainMenu_PlayerNameElement::Open() {
    MainMenu_ElementBase::Open();
    ShowName();
}

void MainMenu_PlayerNameElement::ShowName() const { playerName->text = SaveDataManager::SaveData().playerName; }

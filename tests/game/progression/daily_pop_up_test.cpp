/*
 * Builds the daily reward pop-up by hand and follows one coin claim through it. The claim event
 * starts the two animated stages, then the explosion, whose cue brings the reward's item and the
 * continue button. The test raises the event itself, so nothing is claimed or paid here.
 */
#include "engine/canvas/canvas.hpp"
#include "engine/canvas/controls/button.hpp"
#include "engine/canvas/graphic.hpp"
#include "engine/canvas/label.hpp"
#include "game/player_data_test.hpp"
#include "game/progression/daily/daily_reward.hpp"
#include "game/progression/daily/daily_reward_manager.hpp"
#include "game/ui/menus/daily/daily_reward_pop_up.hpp"
#include "game/ui/menus/level_up/level_up_panel_handler.hpp"

namespace {

using DailyPopUpTest = PlayerDataTest;

TierUiEvents& Relay(SceneObject& parent, std::string name) {
    SceneObject& object = parent.AddChild(std::move(name));
    object.Add<UiRect>();
    auto& relay = object.Add<TierUiEvents>();
    object.Add<RevealClip>();
    return relay;
}

TEST_F(DailyPopUpTest, APaidCoinClaimPopsUpItsItemWithTheAmountAndClosesClean) {
    Launch();
    // Both pointers are filled inside the builder, which has run by the time they are used below.
    DailyRewardPopUpPanelController* panel = nullptr;
    DailyRewardPopUpPanel* content = nullptr;
    Build([&] {
        SceneObject& root = SceneObject::Create("PopUp");
        root.Add<Canvas>();
        root.Add<UiRect>();
        SceneObject& stages = root.AddChild("Stages");
        stages.Add<UiRect>();
        List<Ref<TierUIAnimationElement>> parts;
        for (const char* name : {"First", "Second"}) {
            SceneObject& stage = stages.AddChild(name);
            stage.Add<UiRect>();
            auto& element = stage.Add<TierUIAnimationElement>();
            element.animatorEvent = Relay(stage, "Burst");
            parts.Add(element);
        }
        SceneObject& holder = root.AddChild("Content");
        holder.Add<UiRect>();
        holder.Add<UiGroup>();
        content = &holder.Add<DailyRewardPopUpPanel>();
        SceneObject& special = holder.AddChild("Special");
        special.Add<UiRect>();
        content->parentForSpecialRewardContent = special.Add<UiGroup>();
        content->animatorEvent = Relay(holder, "Explosion");
        SceneObject& footer = root.AddChild("Continue");
        footer.Add<UiRect>();
        footer.Add<Image>();
        panel = &root.Add<DailyRewardPopUpPanelController>();
        panel->firstPart = parts[0];
        panel->secondPart = parts[1];
        // The controller and the content panel share one relay, so the cue of a single explosion
        // reaches both of them.
        panel->explosionPart = content->animatorEvent;
        panel->pressToContinueButton = footer.Add<Button>();
        footer.Add<UiGroup>();
    });
    Step();

    auto& coins = assets::Create<CashDailyReward>("Day 3");
    coins.cashValue = 500;
    coins.prefabOfObjectToShow = Template("Coins Item", [](SceneObject& item) {
        item.Add<UiRect>();
        // The right side of an assignment is evaluated first, so the label exists before the
        // component that writes to it is added.
        item.Add<CashRewardChangeText>().cashValueText = item.AddChild("Amount").Add<Label>();
    });
    DailyRewardManager::onCalimComplation.Raise(coins);
    // Three seconds leave room for both stages and the explosion; checked earlier, the item might
    // not be there yet.
    Run(3.0f);
    ASSERT_EQ(content->instantiateObjects.Count(), 1);
    EXPECT_EQ(content->instantiateObjects[0]->Get<CashRewardChangeText>()->cashValueText->text, "500");
    EXPECT_TRUE(panel->pressToContinueButton->interactable) << "the explosion's cue brings the continue button";

    // One frame after closing, the item made for this claim is gone and the content is off, so
    // that the next claim starts with an empty panel.
    panel->CloseEverything();
    Step();
    EXPECT_TRUE(content->instantiateObjects.IsEmpty());
    EXPECT_FALSE(content->Owner().IsActive());
}

}  // namespace

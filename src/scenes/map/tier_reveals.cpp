/*
 * Lays out the two reveals on the HUD's overlay: one for the rewards of a finished tier and one
 * for the challenges of the next. Both have the same frame from Root, two captioned stages and a
 * burst of light behind their content. The builders only create objects and hand references to the
 * panel controllers, which run the show. TierUiEvents relays carry the cues, so a relay shared by
 * several controllers ties them to one moment.
 */
#include "scenes/map/tier_reveals.hpp"

#include "engine/canvas/canvas.hpp"
#include "engine/canvas/controls/button.hpp"
#include "engine/canvas/ui_rect.hpp"
#include "engine/time/time.hpp"
#include "game/ui/menus/reveals/tier_content_controllers.hpp"
#include "game/ui/menus/reveals/tier_panel_controllers.hpp"
#include "game/ui/menus/reveals/tier_ui_events.hpp"
#include "scenes/hud/hud.hpp"
#include "scenes/ui/burst.hpp"
#include "scenes/ui/widgets.hpp"

namespace {

using namespace ui;

/// An emblem on a disc, with the reward light behind it.
void PaintEmblem(const Painter& painter, const Rect& rect, Color color, std::string_view icon) {
    // Everything is measured from half the shorter side, so the emblem stays round in any
    // rectangle. In a square of 190 the radius is 95, the light reaches 247 from the middle and
    // the coloured disc is 34.2. The calls paint from the back to the front: light, shadow, ring,
    // disc, icon.
    const Vec2 middle = rect.Center();
    const float radius = std::min(rect.Size().x, rect.Size().y) * 0.5f;
    // The light spills well past the emblem's square.
    const float light = radius * 2.6f;
    PaintBurst(painter, {middle - light, middle + light}, {.color = color, .rays = 10, .sparkles = 10}, Time::Now());
    painter.Circle(middle, radius * 0.46f, kInk.WithAlpha(0.5f), radius * 0.12f);
    painter.Arc(middle, radius * 0.42f, 0.0f, 360.0f, 6.0f, color.WithAlpha(0.8f));
    painter.Circle(middle, radius * 0.36f, color);
    painter.Symbol(icon, middle, radius * 0.46f, kInk);
}

/// An animated picture whose clip reaches its cues; inactive until its stage opens. Without an icon it is the light
/// alone.
TierUiEvents& Burst(SceneObject& parent, std::string name, const Place& place, Color color, std::string icon,
                    float spin) {
    SceneObject& object = Area(parent, std::move(name), place);
    // The picture keeps its own copy of the icon's name, because it paints long after this call
    // has ended. Reading the time at each painting is what makes the light move.
    Picture(object, "Light", [color, icon = std::move(icon)](const Painter& painter, const Rect& rect) {
        if (icon.empty()) {
            PaintBurst(painter, rect, {.color = color}, Time::Now());
        } else {
            PaintEmblem(painter, rect, color, icon);
        }
    });
    auto& relay = object.Add<TierUiEvents>();
    object.Add<RevealClip>().spin = spin;
    // Switched off once the relay and the clip are both in place. The relay is returned as the
    // handle through which the controllers reach this object.
    object.SetActive(false);
    return relay;
}

/// A stage: its emblem, and its caption that fades in at the emblem's action cue.
TierUIAnimationElement& Stage(SceneObject& parent, const std::string& name, float top, float size, Color color,
                              std::string icon, std::string caption, const TextLook& look) {
    // The emblem and the caption hang side by side under the stage, so the caption isn't hidden
    // along with the inactive burst. The caption starts 8 below the emblem: with top 24 and size
    // 190 it runs from 222 to 318. The second stages use top 318 and size 0, so theirs starts at
    // 326, and their burst has no extent but still provides a relay.
    SceneObject& object = Area(parent, name);
    auto& stage = object.Add<TierUIAnimationElement>();
    stage.animatorEvent =
        Burst(object, name + "Burst", At(kTop, {0.0f, top}, Vec2(size)), color, std::move(icon), 20.0f);
    UiGroup& captionGroup = Group(object, name + "Caption", At(kTop, {0.0f, top + size + 8.0f}, {1400.0f, 96.0f}));
    captionGroup.blocksPointer = false;
    stage.text = Text(captionGroup.Owner(), std::move(caption), look.OverScene());
    stage.textCanvasGroup = captionGroup;
    return stage;
}

// The stages go straight on the root; whatever belongs to the explosion goes under the content.
struct RevealParts {
    SceneObject& root;
    SceneObject& content;
};

/// The root with its shade and its continue button, which shows only after the explosion.
RevealParts Root(const Hud& hud, const std::string& name, RevealPanel& panel, std::string buttonName) {
    // The panel must already be on the reveal's root, since the root is taken from it. The shade
    // comes first so that it lies behind all the rest, and it blocks the pointer so that taps
    // don't reach the map.
    SceneObject& root = panel.Owner();
    Image& shade = Shape(root, "Shade", kInk.WithAlpha(0.94f), 0.0f);
    shade.gradient = {kWhite, Color::Hex(0x6C7A99)};
    shade.blocksPointer = true;
    SceneObject& content = Area(root, name + "Content");
    UiGroup& group = Group(root, name + "ContinueGroup", At(kBottom, {0.0f, 72.0f}, {520.0f, kTouch}));
    Button& button =
        PrimaryButton(group.Owner(), {std::move(buttonName), "CONTINUE", "arrow_forward", "Return"}, Fill());
    button.Wire(panel, &RevealPanel::CloseEverything);
    panel.pressToContinueButton = button;
    panel.pressToContinueGroup = group;
    (void)hud;
    return {root, content};
}

// The explosion holds the light and the rewards hold the cards. They are siblings with the same
// centre, and the rewards are added later so that the cards lie over the glow.
void BuildRewardReveal(const Hud& hud) {
    SceneObject& root = Area(hud.overlay, "TierRewardReveal");
    auto& panel = root.Add<RewardTierUIPanelController>();
    const RevealParts parts = Root(hud, "TierReward", panel, "RewardContinue");
    panel.firstPart = Stage(parts.root, "TierComplete", 24.0f, 190.0f, kPrimary, "emoji_events", "TIER COMPLETE",
                            kDisplay.Sized(96.0f).In(kPrimary));
    panel.secondPart = Stage(parts.root, "RewardsUnlocked", 318.0f, 0.0f, kAccent, "lock_open", "REWARDS UNLOCKED",
                             kHeading.In(kAccent));

    // The glow behind the cards: content of its own that the scene lays out.
    auto& explosion =
        Area(parts.content, "Explosion", At(kMiddle, {0.0f, -90.0f}, {1200.0f, 460.0f})).Add<ExplosionPanelRewards>();
    explosion.ownGroup = explosion.Owner().Add<UiGroup>();
    explosion.ownGroup->blocksPointer = false;
    UiGroup& glow = Group(explosion.Owner(), "Glow", Fill());
    Image& light = Shape(glow.Owner(), "Light", kPrimary.WithAlpha(0.12f), kRound);
    light.softness = 120.0f;
    UiGroup& rays = Group(explosion.Owner(), "Rays", Fill());
    explosion.parentForSpecialRewardContent = glow;
    explosion.parentForNormalRewardContent = rays;
    explosion.animatorEvent = Burst(rays.Owner(), "Sparks", At(kMiddle, {}, {900.0f, 900.0f}), kPrimary, "", 45.0f);

    auto& rewards =
        Area(parts.content, "Rewards", At(kMiddle, {0.0f, -90.0f}, {1600.0f, 460.0f})).Add<RewardTierUIController>();
    rewards.ownGroup = rewards.Owner().Add<UiGroup>();
    // Neither the light nor the cards take the pointer.
    rewards.ownGroup->blocksPointer = false;
    // Cars stand in the upper row and amounts in the lower. The heights of 210 and 240 leave 10
    // free in the 460 of the area, and they fit the cards from the templates, which are 200 and
    // 240 high.
    rewards.parentForSpecialRewardContent = Group(rewards.Owner(), "Cars", At(kTop, {}, {1600.0f, 210.0f}));
    Arrange(rewards.parentForSpecialRewardContent->Owner(), Layout::Flow::Row, 32.0f);
    rewards.parentForNormalRewardContent = Group(rewards.Owner(), "Amounts", At(kBottom, {}, {1600.0f, 240.0f}));
    Arrange(rewards.parentForNormalRewardContent->Owner(), Layout::Flow::Row, 32.0f);
    // One relay serves the cards, the glow and the panel, so they all follow the cues of the same
    // clip.
    rewards.animatorEvent = explosion.animatorEvent;
    panel.explosionPart = explosion.animatorEvent;
}

// Follows the pattern of the reward reveal, but with a fixed row of five slots in place of the
// cards. Each slot moves between two marker objects, one for its open place and one for its closed
// place.
void BuildNextTierReveal(const Hud& hud) {
    SceneObject& root = Area(hud.overlay, "NextTierReveal");
    auto& panel = root.Add<TierUIPanelController>();
    const RevealParts parts = Root(hud, "NextTier", panel, "NextTierContinue");
    panel.firstPart =
        Stage(parts.root, "NewTier", 24.0f, 190.0f, kAccent, "flag", "NEW TIER", kDisplay.Sized(96.0f).In(kAccent));
    panel.secondPart =
        Stage(parts.root, "NewChallenges", 318.0f, 0.0f, kPrimary, "lock_open", "WIN THESE ENCOUNTERS", kHeading);

    // The sparks first, so that the slots lie over them.
    TierUiEvents& sparks =
        Burst(parts.content, "Sparks", At(kMiddle, {0.0f, -60.0f}, {900.0f, 900.0f}), kAccent, "", 45.0f);
    auto& next =
        Area(parts.content, "Challenges", At(kMiddle, {0.0f, -60.0f}, {1300.0f, 300.0f})).Add<NexTierUiController>();
    next.ownGroup = next.Owner().Add<UiGroup>();
    next.ownGroup->blocksPointer = false;
    next.parentForTierElementsContent = Group(next.Owner(), "Slots", Fill());
    // The name must match the one RegisterTierTemplates uses for the empty slot.
    next.EmptyChallenge = Template::Named("Tier Empty Challenge");
    constexpr int kSlots = 5;
    constexpr float kSpacing = 250.0f;
    for (int i = 0; i < kSlots; ++i) {
        // Centres the row on the middle slot: x runs -500, -250, 0, 250, 500. Slots 220 wide leave
        // gaps of 30. The 2.0 is the index of the middle slot, so it has to change together with
        // kSlots.
        const float x = (static_cast<float>(i) - 2.0f) * kSpacing;
        SceneObject& slot = Area(next.parentForTierElementsContent->Owner(), fmt::format("Slot{}", i),
                                 At(kMiddle, {x, 0.0f}, {220.0f, 260.0f}));
        auto& mover = slot.Add<TierChallengeUIElementMover>();
        // Each slot takes 0.1 longer than the one before, from 0.45 to 0.85, so slots that set off
        // together arrive from left to right.
        mover.durationToMove = 0.45f + 0.1f * static_cast<float>(i);
        // The markers hang on the root and not on the slot, or they would travel along with what
        // they guide.
        mover.onOpenPostion = parts.root.AddChild(fmt::format("SlotShown{}", i), Vec3(x, 0.0f, 0.0f)).GetTransform();
        mover.onClosePosition =
            parts.root.AddChild(fmt::format("SlotHidden{}", i), Vec3(x, -900.0f, 0.0f)).GetTransform();
        // Starts the slot at its closed place, 900 away on the y axis. The local position is
        // copied as it is, with no conversion between the two parents.
        slot.GetTransform().SetLocalPosition(mover.onClosePosition->LocalPosition());
        // The order of this list carries meaning: NextChallengeName takes a slot's index in it as
        // the index of the challenge.
        next.TierElements.Add(mover);
    }
    next.animatorEvent = sparks;
    panel.explosionPart = sparks;
}

}  // namespace

void BuildTierReveals(const Hud& hud) {
    BuildRewardReveal(hud);
    BuildNextTierReveal(hud);
}

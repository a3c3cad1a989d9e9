/*
 * Builds the reveal played after a claim: a dark shade, two captioned stages, the content with its
 * explosion, and a footer with the button that closes it all. Burst makes the animated object for
 * both stages and for the explosion, and returns the relay by which others follow its clip. The
 * panel is added last and receives the stages, the explosion's relay and the button. The panel and
 * content types are template parameters, so daily and weekly rewards share one layout.
 */
#include "engine/canvas/canvas.hpp"
#include "engine/canvas/controls/button.hpp"
#include "game/ui/menus/reveals/explosion_panel.hpp"
#include "game/ui/menus/reveals/tier_ui_events.hpp"
#include "scenes/rewards/rewards.hpp"
#include "scenes/ui/burst.hpp"

namespace rewards {
namespace {

constexpr float kBurstSize = 720.0f;

/// A glowing burst that swells in and turns: the animated object of a stage or of the explosion.
TierUiEvents& Burst(SceneObject& parent, std::string name, Color color, float size, float turn, float actionCue) {
    SceneObject& holder = ui::Group(parent, std::move(name), ui::At(ui::kMiddle, {}, Vec2(size))).Owner();
    // Qualified on purpose: this is the drawing helper, while a plain Burst here would name the
    // function itself.
    ui::Burst(holder, "Light", {.color = color});
    auto& relay = holder.Add<TierUiEvents>();
    auto& clip = holder.Add<RevealClip>();
    clip.spin = turn;
    // Earlier than either action cue in use, 0.35 for a stage and 0.3 for the explosion.
    clip.soundCue = 0.05f;
    clip.actionCue = actionCue;
    return relay;
}

// Filled by position in BuildExplosionReveal, so reordering the fields would swap the turn and the
// height without a compile error.
struct StageLook {
    std::string caption;
    Color color;
    float turn = 0.0f;      ///< Degrees that its burst turns.
    float captionY = 0.0f;  ///< From the middle of the screen.
    ui::TextLook text = ui::kDisplay;
};

ExplosionPanelElement& Stage(SceneObject& parent, std::string name, const StageLook& look) {
    SceneObject& root = ui::Area(parent, std::move(name));
    auto& stage = root.Add<ExplosionPanelElement>();
    stage.animatorEvent = Burst(root, "Burst", look.color, kBurstSize, look.turn, 0.35f);
    // Sits on the burst's own object, beside the relay that it is given, so it concerns the burst
    // and not the caption.
    stage.animatorEvent->Owner().Add<FadeAfterCue>().relay = stage.animatorEvent;
    // A group of its own, so the words can fade apart from the burst. At 330 and 140 high, the
    // first caption spans 260 to 400 and crosses the burst's rim at 360.
    UiGroup& words = ui::Group(root, "Caption", ui::At(ui::kMiddle, {0.0f, look.captionY}, {1400.0f, 140.0f}));
    stage.textCanvasGroup = words;
    stage.text = ui::Text(words.Owner(), look.caption, look.text.In(look.color).OverScene(), ui::Fill());
    stage.captionFade = 0.5f;
    return stage;
}

}  // namespace

// Panel must offer the four fields set below and CloseEverything; Content must offer animatorEvent
// and the two reward parents.
template <class Panel, class Content>
Panel& BuildExplosionReveal(SceneObject& parent, std::string name, std::string firstCaption,
                            std::string secondCaption) {
    SceneObject& root = ui::Area(parent, std::move(name));
    // The children are switched off at start; the panel's own object stays on to hear the claims.
    SceneObject& shade = ui::Area(root, "Shade");
    shade.Add<Image>(ui::kInk.WithAlpha(0.96f));

    SceneObject& stages = ui::Area(root, "Stages");
    // The two stages turn by opposite angles, and their captions stand on opposite sides of the
    // middle.
    ExplosionPanelElement& first = Stage(stages, "First", {std::move(firstCaption), ui::kPrimary, 45.0f, 330.0f});
    ExplosionPanelElement& second =
        Stage(stages, "Second", {std::move(secondCaption), ui::kAccent, -45.0f, -250.0f, ui::kTitle});

    SceneObject& contentRoot = ui::Area(root, "Content");
    contentRoot.Add<UiGroup>();
    auto& content = contentRoot.Add<Content>();
    // 720 * 1.3 = 936 across, larger than the bursts of the stages.
    content.animatorEvent = Burst(contentRoot, "Explosion", ui::kPrimary, kBurstSize * 1.3f, 90.0f, 0.3f);
    content.parentForNormalRewardContent = ui::Group(contentRoot, "Normal");
    // Special rewards are set out in a row inside a fixed box, while the normal group gets no
    // arrangement here.
    UiGroup& special = ui::Group(contentRoot, "Special", ui::At(ui::kMiddle, {}, {1200.0f, 320.0f}));
    ui::Arrange(special.Owner(), Layout::Flow::Row, 32.0f);
    content.parentForSpecialRewardContent = special;

    SceneObject& footer = ui::Area(root, "Footer", ui::AtEdge(ui::kBottom, {640.0f, ui::kTouch}));
    Button& next = ui::PrimaryButton(
        footer, {.name = "Continue", .label = "CONTINUE", .icon = "check", .key = "Return"}, ui::Fill());
    // The helper may already have given the button a group; the test avoids a second one.
    if (!next.Get<UiGroup>()) next.Owner().Add<UiGroup>();
    auto& panel = root.Add<Panel>();
    panel.firstPart = first;
    panel.secondPart = second;
    // The same relay that the content holds, so panel and content follow one and the same
    // explosion.
    panel.explosionPart = content.animatorEvent;
    panel.pressToContinueButton = next;
    next.Wire(panel, &Panel::CloseEverything);
    return panel;
}

// The template's body is visible in this file alone, so callers elsewhere link against these two
// instantiations. A further pair of types needs its own entry here, or its caller will not link.
template DailyExplosionPanelManager&
BuildExplosionReveal<DailyExplosionPanelManager, DailyExplosionPanelRewardController>(SceneObject&, std::string,
                                                                                      std::string, std::string);
template WeeklyExplosionPanelManager&
BuildExplosionReveal<WeeklyExplosionPanelManager, WeeklyExplosionPanelRewardController>(SceneObject&, std::string,
                                                                                        std::string, std::string);

}  // namespace rewards

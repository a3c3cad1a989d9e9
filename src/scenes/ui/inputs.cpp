/*
 * Builds the controls that hold a value, by adding an engine control to a touchable area and
 * handing it the parts it has to move or switch. Well and TouchArea provide that area, one framed
 * and the other invisible; the looks inside come from the display widgets. Starting values are set
 * without raising an event, after the parts are in place. SegmentedChoice has no engine
 * counterpart here: it is a component that ties a row of buttons to their marks.
 */
#include "scenes/ui/inputs.hpp"

namespace ui {
namespace {

constexpr Vec2 kInputSize{480.0f, kTouch};
constexpr float kKnobSize = 48.0f;

SceneObject& Well(SceneObject& parent, std::string name, const Place& place) {
    // Adds its image directly, since Shape would let pointers pass through to what lies behind.
    auto& well = Area(parent, std::move(name), place).Add<Image>(kWell, kRadius);
    well.borderWidth = kHairlineWidth;
    well.borderColor = kWhite.WithAlpha(0.2f);
    return well.Owner();
}

/// Larger than what it shows, to be easy to hit.
SceneObject& TouchArea(SceneObject& parent, std::string name, const Place& place) {
    return Area(parent, std::move(name), place).Add<Image>(kClear).Owner();
}

Image& Knob(SceneObject& parent, Color color, const Place& place) {
    Image& knob = Shape(parent, "Knob", color, kRound, place.Or(Vec2(kKnobSize)));
    knob.shadowColor = kShadow;
    knob.shadowOffset = {0.0f, -3.0f};
    knob.shadowSoftness = 14.0f;
    return knob;
}

SceneObject& SwitchLook(SceneObject& parent, std::string name, Color track, Color knob, Vec2 side) {
    SceneObject& look = Shape(parent, std::move(name), track, kRound, At(kMiddleRight, {}, {112.0f, 60.0f})).Owner();
    // The margin of 6 is the same on every side of the knob: (60 - 48) / 2.
    Knob(look, knob, At(side, {6.0f, 0.0f}));
    return look;
}

}  // namespace

void SegmentedChoice::Show(int index) {
    // An index without a mark, such as -1, switches all of them off.
    for (int i = 0; i < marks.Count(); ++i) marks[i]->SetActive(i == index);
}

void SegmentedChoice::Choose(int index) {
    // Marks before raising, so a listener finds the new state and may still call Show to put
    // another mark back.
    Show(index);
    OnChosen.Raise(index);
}

Slider& SliderBar(SceneObject& parent, std::string name, const Place& place, Color color) {
    SceneObject& area = TouchArea(parent, std::move(name), place.Or(kInputSize));
    // Inset by half a knob at both ends, so that the knob stays inside the touch area at either
    // extreme: a default width of 480 leaves a track of 432.
    Image& fill = Bar(area, "Track", color, Across(kMiddle, 0.0f, 0.0f, kKnobSize * 0.5f));
    SceneObject& track = *fill.Owner().Parent();

    auto& slider = area.Add<Slider>();
    slider.pressedTint = kWhite;
    slider.track = track.Get<UiRect>();
    slider.fill = fill;
    // A child of the track, added after the fill, so it is drawn on top of it.
    slider.handle = Knob(track, kText, {}).Get<UiRect>();
    slider.SetValueSilently(0.0f);
    return slider;
}

Toggle& Switch(SceneObject& parent, std::string name, const Place& place) {
    SceneObject& area = TouchArea(parent, std::move(name), place.Or({128.0f, kTouch}));
    AnswerPresses(area);
    auto& toggle = area.Add<Toggle>();
    toggle.offLook = SwitchLook(area, "Off", kWhite.WithAlpha(0.14f), kMuted, kMiddleLeft);
    toggle.onLook = SwitchLook(area, "On", kAccent, kText, kMiddleRight);
    toggle.SetOnSilently(false);
    return toggle;
}

SegmentedChoice& Segments(SceneObject& parent, std::string name, const List<ButtonInfo>& choices, const Place& place) {
    constexpr float kInset = 6.0f;
    SceneObject& well = Well(parent, std::move(name), place.Or(kInputSize));
    Arrange(well, Layout::Flow::Row, 0.0f).stretch = true;
    auto& choice = well.Add<SegmentedChoice>();

    for (const ButtonInfo& info : choices) {
        SceneObject& segment = TouchArea(well, info.name, Grow());
        // Added before the content, so that it lies behind the icon and label. Its radius is
        // smaller by the inset, which keeps its corners parallel to the well's.
        Image& mark = Shape(segment, "Mark", Lerp(kInk, kAccent, 0.26f), kRadius - kInset, Fill(kInset));
        mark.borderWidth = 3.0f;
        mark.borderColor = kAccent;

        SceneObject& content = Row(segment, "Content", Fill(kGap), 10.0f);
        if (!info.icon.empty()) Symbol(content, info.icon, kText, Sized(36.0f, 36.0f));
        if (!info.label.empty()) Text(content, info.label, kLabel.Sized(28.0f));
        // The count of marks is this segment's index only while its own mark is not yet in the
        // list: 0 for the first, 1 for the second. Adding the mark earlier would shift every index
        // by one.
        choice.buttons.Add(MakeButton(segment, info).Wire(choice, &SegmentedChoice::Choose, choice.marks.Count()));
        choice.marks.Add(mark.Owner());
    }
    // Show instead of Choose, so nothing is raised; with no choices it does nothing.
    choice.Show(0);
    return choice;
}

TextField& Field(SceneObject& parent, std::string name, std::string placeholder, const Place& place) {
    SceneObject& well = Well(parent, std::move(name), place.Or(kInputSize));
    // Placeholder and typed text share this area, so they line up. The 80 on the right clears the
    // pencil, which reaches 28 + 36 = 64 inwards.
    const Place line = Fill(28.0f, 0.0f, 80.0f, 0.0f);
    Symbol(well, "edit", kMuted, At(kMiddleRight, {28.0f, 0.0f}, Vec2(36.0f)));
    auto& field = well.Add<TextField>();
    field.placeholder = Text(well, std::move(placeholder), kLabel.Left().In(kMuted), line).Owner();
    field.label = Text(well, "", kLabel.Left(), line);
    return field;
}

DropDown& Selector(SceneObject& parent, std::string name, const List<std::string>& options, const Place& place) {
    SceneObject& well = Well(parent, std::move(name), place.Or(kInputSize));
    Symbol(well, "expand_more", kMuted, At(kMiddleRight, {22.0f, 0.0f}));
    auto& dropDown = well.Add<DropDown>();
    dropDown.caption = Text(well, "", kLabel.Left(), Fill(28.0f, 0.0f, 80.0f, 0.0f));
    dropDown.listColor = kRaised;
    dropDown.chosenColor = kAccent.WithAlpha(0.25f);
    dropDown.listRadius = kRadius;
    dropDown.AddOptions(options);
    return dropDown;
}

}  // namespace ui

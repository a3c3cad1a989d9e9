/*
 * Keeps a chosen index within the options and, on a click, builds a temporary canvas that lists
 * them. Each row closes that canvas and then sets the value, while an invisible button behind the
 * rows only closes it. openList is set just while the list exists, which keeps a second click from
 * building another.
 */
#include "engine/canvas/controls/drop_down.hpp"

#include "engine/canvas/canvas.hpp"
#include "engine/canvas/controls/button.hpp"
#include "engine/canvas/controls/scroll_view.hpp"
#include "engine/canvas/layout.hpp"
#include "engine/render/screen.hpp"

namespace {

constexpr float kTextMargin = 28.0f;  ///< Units.
constexpr float kGap = 8.0f;          ///< Units between the list and both its owner and the screen's edge.

}  // namespace

void DropDown::AddOptions(const List<std::string>& more) {
    for (const std::string& option : more) options.Add(option);
    // Clamps again without an event, since an index chosen while there were no options may be too
    // high: 3 becomes 1 once two options are in.
    SetValueSilently(value);
}

void DropDown::SetValue(int index) {
    const int before = value;
    SetValueSilently(index);
    // Compared after clamping, so asking for 9 when the last of three options is already chosen
    // raises nothing.
    if (value != before) OnValueChanged.Raise(value);
}

void DropDown::SetValueSilently(int index) {
    // With no options there is no upper limit yet, so an index may be set before the options are
    // added.
    value = std::max(options.IsEmpty() ? index : std::min(index, options.Count() - 1), 0);
    if (caption) caption->text = options.HasIndex(value) ? options[value] : std::string();
}

void DropDown::OnPointerClick(const PointerEvent&) {
    if (!openList && !options.IsEmpty()) Build([this] { BuildList(); });
}

void DropDown::OnDisable() {
    Control::OnDisable();
    CloseList();
}

void DropDown::BuildList() {
    const Rect pixels = Get<UiRect>()->Placement().ScreenBounds();
    const Rect own{pixels.min / Canvas::ScreenScale(), pixels.max / Canvas::ScreenScale()};
    const float roomBelow = own.min.y;
    const float roomAbove = screen::Size().y / Canvas::ScreenScale() - own.max.y;
    const float fullHeight = own.Size().y * static_cast<float>(options.Count());
    // Goes below if the whole list fits there or there is at least as much room as above. Five
    // rows of 80 need 400 + 16: with 300 below and 700 above it goes above at full height; with
    // 300 below and 200 above it goes below, cut to 284, and scrolls.
    const bool below = roomBelow >= std::min(roomAbove, fullHeight + 2.0f * kGap);
    const float height = std::min(fullHeight, (below ? roomBelow : roomAbove) - 2.0f * kGap);

    openList = Owner().AddChild("List");
    openList->Add<Canvas>(std::numeric_limits<int>::max());
    // Added before the view, so it lies under it and gets only the taps that miss the list.
    SceneObject& outside = openList->AddChild("CloseList");
    outside.Add<Image>(kClear);
    outside.Add<Button>().Wire(*this, &DropDown::CloseList);

    SceneObject& view = openList->AddChild("View");
    view.Add<UiRect>().Pin({}, {own.min.x, below ? own.min.y - kGap - height : own.max.y + kGap},
                           {own.Size().x, height});
    view.Add<UiClip>(listRadius);
    view.Add<Image>(listColor);

    SceneObject& rows = view.AddChild("Rows");
    view.Add<ScrollView>().content = rows.Add<UiRect>().Pin({0.0f, 1.0f}, {}, {own.Size().x, fullHeight});
    rows.Add<Layout>().stretch = true;
    for (int index = 0; index < options.Count(); ++index) AddRow(rows, index, own.Size().y);
}

void DropDown::AddRow(SceneObject& rows, int index, float height) {
    SceneObject& row = rows.AddChild(options[index]);
    row.Add<UiRect>().size.y = height;
    row.Add<Image>(index == value ? chosenColor : kClear);
    // The list closes first, so OnValueChanged listeners find it gone. The button runs both calls
    // even though the first deactivates it.
    row.Add<Button>().Wire(*this, &DropDown::CloseList).Wire(*this, &DropDown::SetValue, index);

    SceneObject& words = row.AddChild("Label");
    words.Add<UiRect>().Stretch(kTextMargin, 0.0f, kTextMargin, 0.0f);
    words.Add<Label>(options[index], caption ? caption->style : TextStyle(), caption ? caption->color : kWhite);
}

void DropDown::CloseList() {
    if (!openList) return;
    openList->SetActive(false);
    // The reference is emptied before Destroy is called, so a further CloseList returns early.
    Destroy(std::exchange(openList, nullptr));
}

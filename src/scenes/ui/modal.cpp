/*
 * Assembles dialogs and screen headings from panels, rows and the shared buttons. Modal lays a
 * full-size root over its parent and stacks header, divider and body in a centred frame;
 * CloseButton and Footer then add to the parts it returns. The caller wires the buttons and
 * switches the root.
 */
#include "scenes/ui/modal.hpp"

namespace ui {

ModalParts Modal(SceneObject& parent, const ModalInfo& info) {
    constexpr float kSpacing = 24.0f;
    SceneObject& root = Area(parent, info.name);
    // Added even when nothing is dimmed, because the clear image is what stops pointers.
    root.Add<Image>(info.dims ? kShadow.WithAlpha(0.6f) : kClear);

    SceneObject& frame = Panel(root, "Frame", Sized(info.width), kRadius + 8.0f);
    Arrange(frame, Layout::Flow::Column, kSpacing, {kEdge, kEdge - 8.0f});
    const Ref<Image> sheet = frame.Get<Image>();
    // White, so that the panel's own colour does not tint the gradient.
    sheet->color = kWhite;
    sheet->gradient = {Lerp(kInk, kRaised, 0.45f), kInk};
    sheet->shadowColor = kShadow;
    sheet->shadowSoftness = 64.0f;

    SceneObject& header = Row(frame, "Header", {}, kSpacing);
    if (!info.icon.empty()) IconTile(header, info.icon, info.color);
    Label& title = Text(header, info.title, kTitle.Left(), Grow());
    Divider(frame);
    return {root, frame, header, title, Column(frame, "Body")};
}

Button& CloseButton(const ModalParts& modal, std::string name) {
    return IconButton(modal.header, {.name = std::move(name), .icon = "close", .key = "Escape"});
}

SceneObject& Footer(const ModalParts& modal) {
    // Lands under the body because Modal has already added that to the frame's column.
    SceneObject& footer = Row(modal.frame, "Footer", {}, 24.0f);
    footer.Get<Layout>()->padding.y = 8.0f;
    return footer;
}

SceneObject& ScreenHeader(SceneObject& parent, std::string title, const ButtonInfo& back) {
    SceneObject& row = Row(parent, "Header", AtEdge(kTopLeft, {0.0f, kTouch}), kPadding);
    // A default ButtonInfo has no name, so such a heading gets no back button.
    if (!back.name.empty()) IconButton(row, back);
    Text(row, std::move(title), kTitle.OverScene());
    return row;
}

}  // namespace ui

#pragma once

#include "game/ui/framework/elements/slide_element.hpp"

class UiGroup;

/// The tier bar's element on the fullscreen map: it slides in and fades up, and slides out and fades away.
class MinimapUIElement final : public SlideElement {
public:
    Ref<UiGroup> group;

    void Open() override;
    void HandleOnOpen() override { OpenFinished(); }
    void Close() override;
    void HandleOnClose() override { CloseFinished(); }
    void OnReset() override { elementState = UIElementState::Close; }
};

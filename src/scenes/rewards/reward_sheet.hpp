#pragma once

#include "scenes/rewards/rewards.hpp"
#include "scenes/ui/modal.hpp"

class RewardPanelMover;

namespace rewards {

struct SheetInfo {
    std::string name;  ///< Of the home screen's button, and the stem of the other objects' names.
    MainMenuPanels panel;
    std::string title;
    std::string subtitle;
    std::string icon;
    std::string buttonLabel;
    Color color;
    float width = 1400.0f;
    std::function<RewardPanelMover&(SceneObject& root)> addMover;
};

struct RewardSheet {
    SceneObject& root;  ///< Holds the panel, the mover and the controller.
    ui::ModalParts modal;
    Button& open;
    Button& close;
    Button& collect;
};

/// A reward panel of the home screen: the button on the rail that opens it, the sheet that its mover slides, its
/// close and collect buttons, and its place in the home menu handler's panels.
RewardSheet BuildRewardSheet(const menu::Frame& frame, const menu::Home& home, const SheetInfo& info);
/// Gives the collect button the slide by which it comes and goes; after its place in the sheet is settled.
void SlideCollectButton(Button& collect);

}  // namespace rewards

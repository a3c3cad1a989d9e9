#include "scenes/rewards/reward_sheet.hpp"

#include "engine/canvas/controls/button.hpp"
#include "game/ui/menus/home/main_menu_home_menu_handler.hpp"
#include "game/ui/menus/rewards/reward_panel_mover.hpp"

namespace rewards {

RewardSheet BuildRewardSheet(const menu::Frame& frame, const menu::Home& home, const SheetInfo& info) {
    constexpr float kSheetDrop = 44.0f;  ///< Below the middle, to clear the top bar.

    SceneObject& root = ui::Area(frame.sheets, info.name);
    auto& panel = root.Add<MainMenu_PanelBase>();
    panel.namePanel = info.panel;
    frame.rewardPanels.listOfPanels.Add(panel);
    RewardPanelMover& mover = info.addMover(root);

    const ui::ModalParts modal = ui::Modal(frame.sheets, {.name = info.name + "Panel",
                                                          .title = info.title,
                                                          .icon = info.icon,
                                                          .width = info.width,
                                                          .color = info.color});
    ui::Text(modal.header, info.subtitle, ui::kBody.Right(), ui::Sized(620.0f, 48.0f));
    Button& close = ui::CloseButton(modal, "Close" + info.name);
    SceneObject& footer = ui::Footer(modal);
    Button& collect =
        ui::PrimaryButton(footer, {.name = "Collect", .label = "COLLECT ALL", .icon = "redeem"}, ui::Grow());

    // The mover is the panel's body: it slides the sheet in when the button opens the panel, and out at the close.
    UiRect& sheet = *modal.frame.Get<UiRect>();
    mover.objectToMove = sheet;
    mover.onOpenPostion = ui::Marker(sheet, "Shown", {0.0f, -kSheetDrop});
    mover.onClosePosition = ui::Marker(sheet, "Hidden", menu::kBelowScreen);
    sheet.SetPosition(mover.onClosePosition->Position());
    mover.closeButton = modal.root;
    mover.closing = close;
    modal.root.SetActive(false);
    close.Wire(mover, &RewardPanelMover::Close);
    menu::Announce<MainMenu_HomePanelUIButton>(close, MainMenuPanels::ClosePanel);

    // The sheet is up before the panel hears that it opens, so that the cells that it makes then are awake.
    Button& open = ui::IconButton(home.rewardRail, {.name = info.name, .label = info.buttonLabel, .icon = info.icon});
    open.Wire(mover, &RewardPanelMover::HandleOnOpen);
    menu::Announce<MainMenu_HomePanelUIButton>(open, info.panel);

    return {root, modal, open, close, collect};
}

void SlideCollectButton(Button& collect) {
    const Vec2 shown = collect.Get<UiRect>()->Position();
    collect.Owner().Add<MainMenu_ElementBase>().SetPlaces(shown, shown + Vec2(0.0f, -400.0f));
}

}  // namespace rewards

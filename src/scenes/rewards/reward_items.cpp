/*
 * Registers four reward templates that share one layout and differ only in name, icon, colour and
 * caption.
 */
#include "game/ui/menus/level_up/level_up_panel_handler.hpp"
#include "scenes/rewards/rewards.hpp"

namespace rewards {
namespace {

constexpr Vec2 kItemSize{360.0f, 300.0f};

// The strings are moved into the lambda, which then owns them, so the layout can still run after
// the arguments are gone.
void RegisterItem(std::string name, std::string icon, Color color, std::string caption) {
    Template::Register(std::move(name),
                       [icon = std::move(icon), color, caption = std::move(caption)](SceneObject& root) {
                           root.Add<UiRect>().Pin(ui::kMiddle, {}, kItemSize);
                           SceneObject& tile = ui::Tile(root, "Tile", ui::Fill());
                           ui::Highlight(tile, color, ui::kRadius);
                           ui::IconTile(tile, icon, color, ui::At(ui::kTop, {0.0f, 28.0f}, Vec2(128.0f)));
                           ui::Text(tile, caption, ui::kCaption.In(color), ui::Across(ui::kBottom, 96.0f, 32.0f));
                           // The amount starts blank and is reached through the component on the
                           // root. It ends 92 above the bottom edge (20 + 72), just under the
                           // caption that starts at 96.
                           root.Add<CashRewardChangeText>().cashValueText =
                               ui::Text(tile, "", ui::kTitle.In(color), ui::Across(ui::kBottom, 20.0f, 72.0f));
                       });
}

}  // namespace

void RegisterRewardTemplates() {
    // The first string is the key by which content finds the template, so a rename here needs the
    // same rename there.
    RegisterItem("Coins Reward Item", "paid", ui::kPrimary, "COINS");
    RegisterItem("Gems Reward Item", "diamond", ui::kGems, "GEMS");
    RegisterItem("Tickets Reward Item", "confirmation_number", ui::kAccent, "TICKETS");
    RegisterItem("Kit Part Reward Item", "build", ui::kGood, "BODY KIT PART");
}

}  // namespace rewards

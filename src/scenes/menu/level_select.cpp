/*
 * Builds the valet card and the sheet of level tiles that it leads to, with arrows to turn the
 * pages and a dot for each page. The tile is a template, which the initializer gets together with
 * the catalogue of levels, the two page grids and the mover. The mover gets the same two grids as
 * transforms, with three markers for the places where a page can stand. Both components sit on the
 * logic object, because the sheet itself starts inactive. When a level is chosen, a subscription
 * loads the level scene.
 */
#include "game/ui/menus/levels/level_select.hpp"

#include "engine/canvas/graphic.hpp"
#include "engine/canvas/label.hpp"
#include "game/core/loading/scenes_loader_manager.hpp"
#include "game/modes/levels/levels_manager.hpp"
#include "game/ui/framework/navigation/main_menu_buttons.hpp"
#include "game/ui/framework/panels/main_menu_panels.hpp"
#include "scenes/menu/menu_parts.hpp"

namespace menu {
namespace {

constexpr Vec2 kIconSize{360.0f, 236.0f};
constexpr float kIconGap = 28.0f;
constexpr int kColumns = 3;
// Three tiles and the two gaps between them: 3 * 360 + 2 * 28 = 1136 units.
constexpr float kPageWidth = kColumns * kIconSize.x + (kColumns - 1) * kIconGap;
// Two rows and one gap: 2 * 236 + 28 = 500 units. The 2 here must agree with the one in
// kLevelsOnAPage, or a full page would not fit its grid.
constexpr float kPageHeight = 2.0f * kIconSize.y + kIconGap;
constexpr float kPageShift = 2200.0f;  ///< Units that take a page off the screen to either side.
constexpr int kLevelsOnAPage = 2 * kColumns;

/// A level's tile: its number, its stars and best score, and a button to play it, or a lock.
Template IconTemplate() {
    return Template("LevelIcon", [](SceneObject& root) {
        root.Add<UiRect>().Pin(ui::kMiddle, {}, kIconSize);
        // The component is handed each part that changes from level to level, so a new part of
        // that kind must be assigned here too.
        auto& icon = root.Add<LevelIconUIBase>();
        SceneObject& tile = ui::Tile(root, "Tile", ui::Fill());
        // The tiles stand on the showroom itself, not on a panel, so they are solid.
        tile.Get<Image>()->color = ui::kRaised;
        icon.levelNumber = ui::Text(tile, "Level ", ui::kHeading.Sized(36.0f).Left(),
                                    ui::At(ui::kTopLeft, {24.0f, 18.0f}, {220.0f, 48.0f}));
        // The component gets the label for its text and also the object that carries it.
        icon.iconLevelNumber = icon.levelNumber->Owner();
        SceneObject& stars = ui::Row(tile, "Stars", ui::At(ui::kTopRight, {20.0f, 22.0f}), 4.0f);
        // The stars join the list in the order in which they stand in the row, so an index in the
        // list is a place on the tile.
        for (int star = 0; star < 3; ++star)
            icon.iconStarts.Add(ui::Symbol(stars, "star", ui::kMuted, ui::Sized(40.0f, 40.0f)));
        icon.filledStar = ui::kPrimary;
        icon.emptyStar = ui::kMuted.WithAlpha(0.4f);
        icon.highestScoreInThisLevel =
            ui::Text(tile, "Score \n0", ui::kCaption.Left(), ui::At(ui::kTopLeft, {24.0f, 72.0f}, {220.0f, 64.0f}));

        // Play and replay both fill this one area, one upon the other, so the tile has room for
        // only one of them at a time.
        SceneObject& buttons = ui::Area(tile, "Buttons", ui::Across(ui::kBottom, 18.0f, 80.0f, 18.0f));
        icon.forFirstTimeButton =
            ui::PrimaryButton(buttons, {.name = "Play", .label = "PLAY", .icon = "play_arrow"}, ui::Fill());
        icon.retryButton =
            ui::SecondaryButton(buttons, {.name = "Replay", .label = "REPLAY", .icon = "replay"}, ui::Fill());

        // At an opacity of 0.72 the ink darkens what is under it without hiding it.
        SceneObject& lock = ui::Shape(tile, "Lock", ui::kInk.WithAlpha(0.72f), ui::kRadius).Owner();
        ui::Symbol(lock, "lock", ui::kMuted, ui::At(ui::kMiddle, {0.0f, -24.0f}, Vec2(64.0f)));
        icon.iconLockPanel = lock;
    });
}

/// An empty area that marks where a page stands: off to the left, in the middle, or off to the right.
Transform& Marker(SceneObject& parent, std::string name, float x) {
    // One unit square is enough, since only the marker's position matters.
    SceneObject& marker = ui::Area(parent, std::move(name), ui::At(ui::kMiddle, {x, 0.0f}, Vec2(1.0f)));
    return marker.GetTransform();
}

}  // namespace

void BuildLevelSelect(const Frame& frame, const Home& home) {
    // Called before the garage card is added, which makes this the third card of the home row.
    AddValetCard(frame, home);

    SceneObject& root = ui::Area(frame.sheets, "LevelSelect");
    auto& menu = root.Add<LevelMenuUIMenu>();
    auto& panel = root.Add<LevelsMenuBottomPanel>();
    Hold(menu, panel);
    TakeTapsWhileOpen(root, menu);
    frame.navigation.levelMenuUIMenu = menu;
    root.SetActive(false);

    SceneObject& sheet = ui::Column(root, "Sheet", ui::At(ui::kMiddle, {0.0f, -kTopBarHeight / 3.0f}), 32.0f);
    Slide<SlideElement>(panel, sheet, kBelowScreen);
    Announce<MainMenuButton>(AddSheetHeader(sheet, "VALET"), MainMenuUIAction::ShowHome);

    SceneObject& stage = ui::Row(sheet, "Stage", {}, 32.0f);
    // The button fills a place of fixed size, so the row keeps its layout even if the button is
    // hidden. The same holds for the one on the right.
    Button& left = ui::IconButton(ui::Area(stage, "LeftPlace", ui::Sized(96.0f, 96.0f)),
                                  {.name = "PreviousPage", .icon = "chevron_left", .key = "Left"}, ui::Fill());
    SceneObject& pages = ui::Area(stage, "Pages", ui::Sized(kPageWidth, kPageHeight));
    Button& right = ui::IconButton(ui::Area(stage, "RightPlace", ui::Sized(96.0f, 96.0f)),
                                   {.name = "NextPage", .icon = "chevron_right", .key = "Right"}, ui::Fill());

    auto& mover = frame.logic.Add<LevelsMenuMover>();
    // The markers are children of the same area as the pages, so their positions and those of the
    // pages are in the same units: -2200, 0 and 2200.
    mover.LevelsIconContainerLeft = Marker(pages, "Left", -kPageShift);
    mover.LevelsIconContainerMiddle = Marker(pages, "Middle", 0.0f);
    mover.LevelsIconContainerRight = Marker(pages, "Right", kPageShift);
    const auto page = [&pages](std::string name) -> SceneObject& {
        return ui::Grid(pages, std::move(name), kColumns, ui::At(ui::kMiddle, {}, {kPageWidth, kPageHeight}), kIconGap);
    };
    // Two grids serve any number of pages, and both are built in the middle.
    SceneObject& page1 = page("Page1");
    SceneObject& page2 = page("Page2");
    mover.levelsContainer1Trans = page1.GetTransform();
    mover.levelsContainer2Trans = page2.GetTransform();
    mover.leftButton = left;
    mover.rightButton = right;
    left.Wire(mover, &LevelsMenuMover::Left);
    right.Wire(mover, &LevelsMenuMover::Right);

    // The catalogue must exist by now, because its level count is read on the next line.
    const Ref<LevelsContainerScriptableObject> catalogue = assets::LoadFirst<LevelsContainerScriptableObject>();
    // Rounds up, so a last page that is not full still counts: 13 levels give (13 + 5) / 6 = 3
    // pages and 12 give 17 / 6 = 2. With no levels the result is 0 and no dot is made.
    const int pageCount = (catalogue->levelsTemplates.Count() + kLevelsOnAPage - 1) / kLevelsOnAPage;
    SceneObject& dots = ui::Row(sheet, "Sections", {}, 16.0f);
    for (int section = 0; section < pageCount; ++section) {
        mover.section.Add(ui::Shape(dots, "Section", ui::kMuted, 12.0f, ui::Sized(24.0f, 24.0f)));
    }
    mover.openedSection = ui::kPrimary;
    mover.closedSection = ui::kMuted.WithAlpha(0.5f);

    auto& levels = frame.logic.Add<MainMenuInitializer>();
    levels.levelsContainer = catalogue;
    levels.levelIconPrefab = IconTemplate();
    // These are the same two grids that the mover has, in the same order: the initializer takes
    // the objects and the mover their transforms.
    levels.levelsIconUIContainer1 = page1;
    levels.levelsIconUIContainer2 = page2;
    levels.levelsMenuMover = mover;
    // The event passes no level to this function, which always loads the same scene.
    MainMenuInitializer::OnLevelChosen.Subscribe(
        &levels, [] { ScenesLoaderManager::Instance()->LoadGamePlaySceneAddressable(LevelsManager::kLevelScene); });
}

}  // namespace menu

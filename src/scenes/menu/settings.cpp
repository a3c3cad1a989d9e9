/*
 * Builds the settings sheet with its four sections, sound, steering, graphics and profile, and the
 * two panels that the profile section opens, for the player's name and for privacy. The sheet
 * starts inactive, so most of the components that do the work sit on the logic object and get
 * references to the controls. The name panel slides like the sheets do, while the privacy panel is
 * simply switched on and off.
 */
#include "art/menu/menu_pictures.hpp"
#include "game/core/quality/quality_controls.hpp"
#include "game/ui/framework/elements/home_elements.hpp"
#include "game/ui/framework/panels/main_menu_panels.hpp"
#include "game/ui/menus/settings/settings_controls.hpp"
#include "game/ui/menus/settings/user_profile_handler.hpp"
#include "scenes/menu/menu_parts.hpp"
#include "scenes/sound/scene_sound.hpp"

namespace menu {
namespace {

constexpr Vec2 kSheetSize{1680.0f, 0.0f};
constexpr float kSectionGap = 24.0f;
// The limit that the name field puts on the number of characters.
constexpr int kLongestName = 16;

/// A panel with a caption, in a row of them.
SceneObject& AddSection(SceneObject& row, std::string caption, std::string icon) {
    // The caption is copied here because it is used again below, where it can be moved.
    SceneObject& section = ui::PanelColumn(row, caption, ui::Grow());
    SceneObject& heading = ui::Row(section, "Heading", {}, 12.0f);
    ui::Symbol(heading, std::move(icon), ui::kAccent, ui::Sized(36.0f, 36.0f));
    ui::Text(heading, std::move(caption), ui::kFigure.Sized(30.0f).Left(), ui::Grow());
    return section;
}

SceneObject& AddSectionRow(SceneObject& sheet) {
    SceneObject& row = ui::Row(sheet, "Sections", {}, kSectionGap);
    row.Get<Layout>()->stretch = true;
    return row;
}

void AddNote(SceneObject& section, std::string text) {
    ui::Text(section, std::move(text), ui::kBody.Left().Sized(26.0f));
}

void AddSound(const Frame& frame, SceneObject& section) {
    Slider& music = ui::SliderBar(ui::NamedRow(section, "Music"), "Music");
    Slider& effects = ui::SliderBar(ui::NamedRow(section, "Effects"), "Effects");
    // The control sits on the logic object, not on the sheet, and is given both sliders.
    AddMenuVolumeControl(frame.logic, music, effects);
}

void AddSteering(const Frame& frame, SceneObject& section) {
    const ui::SegmentedChoice& schemes =
        ui::Segments(section, "Steering", {{"Arrows", "Arrows", "code"}, {"SteeringWheel", "Wheel", "trip_origin"}});
    auto& choice = frame.logic.Add<MainMenuControllerChoice>();
    // Marks and buttons are numbered in the order of the list above, so 0 is the arrows and 1 the
    // wheel. A change of that order must be made here too.
    choice.driftMarkArrows = schemes.marks[0];
    choice.driftMarkSteeringWheels = schemes.marks[1];
    schemes.buttons[0]->Wire(choice, &MainMenuControllerChoice::ArrowsControl_Button);
    schemes.buttons[1]->Wire(choice, &MainMenuControllerChoice::SteeringWheelControl_Button);
    AddNote(section, "How you steer by touch. With keys, W A S D or the arrows always drive.");
}

void AddGraphics(SceneObject& section) {
    using Quality = PerformanceManager::QualityLevel;
    const ui::SegmentedChoice& levels =
        ui::Segments(section, "Quality", {{"QualityLow", "Low"}, {"QualityHigh", "High"}, {"QualityUltra", "Ultra"}});
    const auto wire = [&levels](Quality quality) -> ButtonUiHandler& {
        // The enum's value is the index of the button, so the list above has to keep the order of
        // QualityLevel: low, high, ultra.
        Button& button = *levels.buttons[static_cast<int>(quality)];
        // The present level's button cannot be pressed, but it is the one to stand out.
        button.disabledTint = kWhite;
        button.Owner().Add<ButtonSetQualitySettings>().quality = quality;
        auto& looks = button.Owner().Add<ButtonUiHandler>();
        looks.selected = levels.marks[static_cast<int>(quality)];
        // The handler takes one object for each of its two looks. The plain look needs nothing
        // extra, so an empty child stands for it.
        looks.notSelected = button.Owner().AddChild("Plain");
        return looks;
    };
    auto& controller = section.Add<PreformanceUiController>();
    controller.low = wire(Quality::Low);
    // The controller's names are one step off from the levels: its medium is High and its high is
    // Ultra.
    controller.medium = wire(Quality::High);
    controller.high = wire(Quality::Ultra);
}

void BuildProfile(const Frame& frame, SettingsUIMenu& settings, SceneObject& buttons) {
    auto& handler = frame.logic.Add<UserProfileHandler>();
    // The handler works with the settings menu as well as with the name panel, so it is given
    // both.
    handler.settingsMenu = settings;

    // In a slot of its own, so that its neighbour stands still while it comes and goes.
    SceneObject& slot = ui::Area(buttons, "EditSlot", ui::Grow(1.0f, {0.0f, ui::kTouch}));
    Button& edit = ui::SecondaryButton(slot, {"EditProfile", "RENAME", "edit"}, ui::Fill());
    // It waits a moment after the settings open before it takes a press, and looks the same meanwhile.
    edit.disabledTint = kWhite;
    edit.Wire(handler, &UserProfileHandler::ShowProfileMenu);
    auto& editElement = edit.Owner().Add<UserProfileUIElement>();
    // Both places are the same, so the element never moves, though it can be opened and closed
    // like one that slides.
    editElement.SetPlaces({}, {});
    handler.userProfileEditButton = editElement;

    const ui::ModalParts modal =
        ui::Modal(frame.sheets, {.name = "Profile", .title = "YOUR NAME", .icon = "badge", .dims = false});
    // It stays active below the screen, from where it must not stop pointers; the blur does while it is up.
    modal.root.Get<Image>()->blocksPointer = false;
    auto& panel = modal.root.Add<UserProfilePanel>();
    // The frame slides and the root stays where it is, which is why the root needs the pointer
    // setting above.
    Slide<UserProfileUIElement>(panel, modal.frame, kBelowScreen);
    handler.userprofileMenu = panel;
    ui::CloseButton(modal, "CloseProfile").Wire(handler, &UserProfileHandler::CloseProfileMenu);

    SceneObject& row = ui::Row(modal.body, "Driver", {}, ui::kPadding);
    ui::Picture(row, "Portrait", art::PaintPortrait, ui::Sized(144.0f, 144.0f));
    TextField& field = ui::Field(row, "NameField", "", ui::Grow());
    field.characterLimit = kLongestName;
    handler.newNameInputField = field;
    handler.placeHolder = field.placeholder->Get<Label>();
    // Typing starts only when the panel has finished opening, so the field does not take the
    // keyboard while it is still sliding in.
    panel.OnOpenFinished.Subscribe(&field, &TextField::BeginEditing);

    // The last word in the braces is the key that taps the button, so Return saves the name.
    ui::PrimaryButton(ui::Footer(modal), {"SaveName", "SAVE", "check", "Return"}, ui::Grow())
        .Wire(handler, &UserProfileHandler::ChangeName);
}

/// Says what became of a tap on READ THE POLICY, and where the policy is: a machine without a browser shows nothing
/// else. It is cleared whenever the panel opens again.
class PolicyPageNote final : public Component {
public:
    PolicyPageNote(SceneObject& shownNote, Label& saying, Label& placeText)
        : note(shownNote), says(saying), place(placeText) {}

private:
    // Runs at each opening, because the panel is opened and closed by switching its root on and
    // off. The answer to an earlier tap is then hidden again.
    void OnEnable() override {
        note->SetActive(false);
        Listen(MainMenu_PrivacyPoliceButton::OnPageOpened, &PolicyPageNote::Show);
    }

    // The place is shown in both cases, since even an opened page may not come up. Both texts are
    // set before the note appears, so an old answer is never seen.
    void Show(const PolicyPage& page) {
        says->text = page.opened ? "Your browser should show it now. If it does not, the policy is here:"
                                 : "There is no web browser on this machine to show it. The policy is here:";
        place->text = page.place;
        note->SetActive(true);
    }

    Ref<SceneObject> note;
    Ref<Label> says;
    Ref<Label> place;
};

void BuildPrivacy(const Frame& frame, SceneObject& buttons) {
    const ui::ModalParts modal =
        ui::Modal(frame.popups, {.name = "PrivacyPanel", .title = "YOUR PRIVACY", .icon = "verified_user"});
    // Switched off before the note component is added below, so that component is first enabled
    // when the panel opens.
    modal.root.SetActive(false);
    // The false is passed to SetActive at each tap, so closing needs no handler of its own.
    ui::CloseButton(modal, "ClosePrivacy").Wire(modal.root, &SceneObject::SetActive, false);
    ui::Text(modal.body, "Nothing leaves your device.", ui::kHeading.Left().In(ui::kAccent));
    ui::Text(modal.body,
             "Your progress, your name, your settings and a short record of how you play are kept in the game's data "
             "folder, and nowhere else.",
             ui::kBody.Left());
    SceneObject& note = ui::Column(modal.body, "PolicyNote", {}, 8.0f);
    // Both labels start empty and get their texts from the note component once there is an answer.
    Label& says = ui::Text(note, "", ui::kBody.Left().In(ui::kText));
    Label& place = ui::Text(note, "", ui::kBody.Left().Sized(24.0f).In(ui::kAccent));
    modal.root.Add<PolicyPageNote>(note, says, place);
    // The tap only announces the action. What came of it returns through the page-opened event
    // that the note listens to.
    Announce<MainMenuButton>(
        ui::SecondaryButton(ui::Footer(modal), {"PrivacyPage", "READ THE POLICY", "open_in_new"}, ui::Grow()),
        MainMenuUIAction::PrivacyPolicy);

    // The link must answer while the panel is inactive, so it sits on the logic object and not on
    // the panel.
    auto& link = frame.logic.Add<PrivacyPolicy_Link>();
    link.panel = modal.root;
    ui::SecondaryButton(buttons, {"Privacy", "PRIVACY", "verified_user"}, ui::Grow())
        .Wire(link, &PrivacyPolicy_Link::Open_PrivacyPolicy_URL);
}

}  // namespace

void BuildSettings(const Frame& frame) {
    SceneObject& root = ui::Area(frame.sheets, "SettingsMenu");
    auto& settings = root.Add<SettingsUIMenu>();
    auto& panel = root.Add<SettingsMenuBottomPanel>();
    Hold(settings, panel);
    TakeTapsWhileOpen(root, settings);
    frame.navigation.settingsUIMenu = settings;
    // The root is off before its contents are built, so what has to work while the sheet is hidden
    // cannot sit under it.
    root.SetActive(false);

    // The width is fixed at 1680 so that the sections have something to grow into.
    SceneObject& sheet =
        ui::Column(root, "Sheet", ui::At(ui::kMiddle, {0.0f, -kTopBarHeight / 3.0f}, kSheetSize), kSectionGap);
    Slide<SettingsPanelUIELement>(panel, sheet, kBelowScreen);
    Announce<MainMenuButton>(AddSheetHeader(sheet, "SETTINGS"), MainMenuUIAction::ShowHome);
    // An almost empty child widens the space under the header: two gaps of 24 and its own unit
    // make 49 instead of 24.
    ui::Area(sheet, "Gap", ui::Sized(1.0f, 1.0f));

    SceneObject& upper = AddSectionRow(sheet);
    AddSound(frame, AddSection(upper, "SOUND", "volume_up"));
    AddSteering(frame, AddSection(upper, "STEERING", "sports_esports"));

    SceneObject& lower = AddSectionRow(sheet);
    AddGraphics(AddSection(lower, "GRAPHICS", "auto_awesome"));
    SceneObject& buttons = ui::Row(AddSection(lower, "PROFILE", "person"), "Buttons");
    // The name button goes into the row first, so it stands before the privacy button.
    BuildProfile(frame, settings, buttons);
    BuildPrivacy(frame, buttons);
}

}  // namespace menu

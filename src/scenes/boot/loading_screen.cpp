#include "art/brand/brand.hpp"
#include "game/core/loading/progress_bar_controller.hpp"
#include "game/core/loading/progress_bar_visualizer.hpp"
#include "game/services/preload/preload_progress.hpp"
#include "scenes/boot/boot_screens.hpp"
#include "scenes/ui/display.hpp"

namespace {

/// Brings the picture up from the dark after the logo, keeps it while the loading screen is on, and then fades it
/// into the scene behind.
class LoadingCurtain final : public Component {
public:
    Ref<SceneObject> logo;
    Ref<SceneObject> loadingScreen;
    Ref<UiGroup> picture;
    Ref<Image> veil;
    Ref<UI_ProgressBarVisualizer> bar;
    float fadeTime = 0.2f;  ///< Real seconds.

private:
    void LateUpdate() override {
        const auto fade = [this](float& alpha, bool held) {
            alpha = held ? 1.0f : MoveTowards(alpha, 0.0f, Time::RealDelta() / fadeTime);
        };
        fade(veil->color.a, logo->IsActiveSelf());
        fade(picture->alpha, loadingScreen->IsActiveSelf());
        const bool shown = picture->alpha > 0.0f;
        // The next load may begin too late in its frame for the bar to be updated before it is drawn.
        if (!shown && picture->Owner().IsActiveSelf()) bar->Show(0.0f);
        picture->Owner().SetActive(shown);
    }
};

struct RoadBar {
    SceneObject& root;
    Image& fill;
    Label& figure;
};

/// The quay's road, lit up to a car that drives along it; below it a caption on the left and a figure on the right.
RoadBar AddRoadBar(SceneObject& parent, const std::string& caption) {
    constexpr Vec2 kSize{1280.0f, 12.0f};
    constexpr Vec2 kTextSize{560.0f, 56.0f};
    constexpr Vec2 kBelow{0.0f, -72.0f};
    constexpr float kNoseReach = 84.0f;

    SceneObject& root = ui::Area(parent, caption, ui::At(ui::kBottom, {0.0f, brand::kQuayHeight - kSize.y}, kSize));
    ui::Shape(root, "Track", ui::kRaised, ui::kRound);
    Image& fill = ui::Shape(root, "Fill", ui::kPrimary, ui::kRound);
    fill.fillAmount = 0.0f;
    ui::Picture(root, "Car", [&fill](const Painter& painter, const Rect& rect) {
        const float travelled = (rect.Size().x - 2.0f * kNoseReach) * fill.fillAmount;
        brand::PaintCar(painter, {rect.min.x + kNoseReach + travelled, rect.max.y}, travelled);
    });

    const ui::TextLook captionLook = ui::kCaption.Sized(28.0f).With(&TextStyle::letterSpacing, 0.25f).Left();
    ui::Text(root, caption, captionLook, ui::At(ui::kBottomLeft, kBelow, kTextSize));
    return {root, fill, ui::Text(root, "0%", ui::kHeading.Right(), ui::At(ui::kBottomRight, kBelow, kTextSize))};
}

}  // namespace

VideoPlayer& BuildLogo() {
    auto& video = ui::NewCanvas("Logo", kLogoOrder).AddChild("Video").Add<VideoPlayer>();
    video.clip = brand::LogoClip();
    video.blocksPointer = true;
    return video;
}

void BuildLoadingScreen(SceneObject& logo) {
    SceneObject& root = ui::NewCanvas("LoadingScreen", kLoadingOrder);

    UiGroup& group = ui::Group(root, "Picture");
    group.blocksPointer = false;
    SceneObject& picture = group.Owner();
    ui::Picture(picture, "Harbour",
                [](const Painter& painter, const Rect& rect) { brand::PaintHarbour(painter, rect, Time::RealNow()); });
    ui::Picture(picture, "WordMark", brand::PaintWordMark, ui::At(ui::kMiddle, {0.0f, 320.0f}, {1040.0f, 272.0f}));
    const RoadBar loading = AddRoadBar(picture, "LOADING");
    const RoadBar download = AddRoadBar(picture, "DOWNLOADING");
    download.root.SetActive(false);

    // Apart from the picture, so that taps reach the new scene while that still fades.
    SceneObject& screen = root.AddChild("Cover");
    screen.Add<Image>(kClear);

    auto& controller = root.Add<ProgressBarController>();
    controller.TitleLoadingScreen = screen;
    controller.OnLoadingComplete.Subscribe(&controller, [&screen] { screen.SetActive(false); });
    controller.OnLoadingComplete.Subscribe(&controller, &ProgressBarController::ResetFlags);

    auto& visualizer = root.Add<UI_ProgressBarVisualizer>();
    visualizer.Controller = controller;
    visualizer.LoadingBarFill = loading.fill;
    visualizer.LoadingBarText = loading.figure;

    auto& preload = root.Add<PreLoadAddressableLoadingBarProgress>();
    preload.loadingBar = download.fill;
    preload.loadingBarBackground = download.root;
    preload.loadingText = download.figure;
    preload.toggleableObjects = {loading.root, download.root};

    auto& curtain = root.Add<LoadingCurtain>();
    curtain.logo = logo;
    curtain.loadingScreen = screen;
    curtain.picture = group;
    curtain.bar = visualizer;
    curtain.veil = ui::Shape(picture, "Veil", brand::kNight, 0.0f);
}

Label& BuildDebugLabel() {
    const ui::TextLook look = ui::kLabel.Sized(30.0f).In(kWhite).Left().OverScene();
    Label& label = ui::Text(ui::NewCanvas("DebugLabel", kLogoOrder), "", look, ui::AtEdge(ui::kTopLeft));
    label.Owner().SetActive(false);
    return label;
}

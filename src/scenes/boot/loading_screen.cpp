#include "art/brand/brand.hpp"
#include "engine/canvas/canvas.hpp"
#include "engine/canvas/label.hpp"
#include "game/core/loading/progress_bar_controller.hpp"
#include "game/core/loading/progress_bar_visualizer.hpp"
#include "game/services/preload/preload_progress.hpp"
#include "scenes/boot/boot_screens.hpp"

namespace {

constexpr int kLoadingOrder = 900;
constexpr int kLogoOrder = 1000;

constexpr Vec2 kBottom{0.5f, 0.0f};
constexpr Vec2 kBarSize{1200.0f, 12.0f};
constexpr float kBarHeight = 128.0f;  ///< Above the screen's edge.
constexpr Color kMuted = Color::Hex(0x93A1B8);

/// Keeps the picture up while the loading screen is, and then fades it into the scene behind.
class LoadingCurtain final : public Component {
public:
    Ref<SceneObject> loadingScreen;
    Ref<UiGroup> picture;
    float fadeTime = 0.3f;  ///< Real seconds.

private:
    void LateUpdate() override {
        picture->alpha =
            loadingScreen->IsActiveSelf() ? 1.0f : MoveTowards(picture->alpha, 0.0f, Time::RealDelta() / fadeTime);
        picture->Owner().SetActive(picture->alpha > 0.0f);
    }
};

SceneObject& Place(SceneObject& parent, std::string name, Vec2 anchor, Vec2 position, Vec2 size) {
    SceneObject& child = parent.AddChild(std::move(name));
    child.Add<UiRect>().Pin(anchor, position, size);
    return child;
}

struct Bar {
    SceneObject& root;
    Image& fill;
    Label& figure;
};

/// A road whose lit part grows behind a car, with a caption on the left below it and a figure on the right.
Bar AddBar(SceneObject& parent, const std::string& caption) {
    constexpr Vec2 kTextSize{560.0f, 48.0f};
    constexpr float kTextDrop = -64.0f;

    SceneObject& root = Place(parent, caption, kBottom, {0.0f, kBarHeight}, kBarSize);
    root.Add<Image>(kWhite.WithAlpha(0.12f), kBarSize.y);
    Image& fill = root.AddChild("Fill").Add<Image>(brand::kAmber, kBarSize.y);
    fill.fillAmount = 0.0f;
    root.AddChild("Car").Add<Drawing>([&fill](const Painter& painter, const Rect& rect) {
        constexpr float kHalfCar = 84.0f;
        const float travelled = (rect.Size().x - 2.0f * kHalfCar) * fill.fillAmount;
        brand::PaintCar(painter, {rect.min.x + kHalfCar + travelled, rect.max.y}, travelled);
    });

    const TextStyle captionStyle{.size = 28.0f, .align = Align::Left, .letterSpacing = 0.25f};
    Place(root, "Caption", {0.0f, 0.0f}, {0.0f, kTextDrop}, kTextSize).Add<Label>(caption, captionStyle, kMuted);
    const TextStyle figureStyle{.typeface = Typeface::BlackItalic, .size = 40.0f, .align = Align::Right};
    auto& figure =
        Place(root, "Figure", {1.0f, 0.0f}, {0.0f, kTextDrop}, kTextSize).Add<Label>("0%", figureStyle, brand::kPaper);
    return {root, fill, figure};
}

}  // namespace

VideoPlayer& BuildLogo() {
    SceneObject& root = SceneObject::Create("Logo");
    root.Add<Canvas>(kLogoOrder);
    auto& video = root.AddChild("Video").Add<VideoPlayer>();
    video.clip = brand::LogoClip();
    video.blocksPointer = true;
    return video;
}

void BuildLoadingScreen() {
    SceneObject& root = SceneObject::Create("LoadingScreen");
    root.Add<Canvas>(kLoadingOrder);

    SceneObject& picture = root.AddChild("Picture");
    auto& group = picture.Add<UiGroup>();
    group.blocksPointer = false;
    picture.Add<Drawing>(
        [](const Painter& painter, const Rect& rect) { brand::PaintHarbour(painter, rect, Time::RealNow()); });
    Place(picture, "WordMark", {0.5f, 1.0f}, {0.0f, -112.0f}, {1040.0f, 216.0f}).Add<Drawing>(brand::PaintWordMark);
    const Bar loading = AddBar(picture, "LOADING");
    const Bar download = AddBar(picture, "DOWNLOADING");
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
    curtain.loadingScreen = screen;
    curtain.picture = group;
}

Label& BuildDebugLabel() {
    SceneObject& root = SceneObject::Create("DebugLabel");
    root.Add<Canvas>(kLogoOrder);
    SceneObject& text = Place(root, "Text", {0.0f, 1.0f}, {48.0f, -48.0f}, {640.0f, 320.0f});
    text.SetActive(false);
    return text.Add<Label>("", TextStyle{.size = 30.0f, .align = Align::Left, .verticalAlign = VerticalAlign::Top});
}

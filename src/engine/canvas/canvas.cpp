/*
 * Keeps one list of the enabled canvases, which OnEnable and OnDisable maintain, and works out
 * where each canvas lies. Creating the shared state also hooks pointer routing into the frame and
 * installs the renderer.
 */
#include "engine/canvas/canvas.hpp"

#include "engine/canvas/paint/canvas_renderer.hpp"
#include "engine/canvas/pointer_router.hpp"
#include "engine/render/screen.hpp"
#include "engine/scene/frame.hpp"

namespace {

struct CanvasSystem {
    std::vector<Canvas*> enabled;
    PointerRouter router;

    CanvasSystem() {
        OnFramePhase(FramePhase::Pointers, [this] { router.RouteFrame(); });
        canvas::InstallRenderer();
    }
};

PerRun<CanvasSystem> canvases;

}  // namespace

float Canvas::ScreenScale() {
    const Vec2 scale = screen::Size() / kReferenceSize;
    // The tighter direction decides: 2560 by 1080 pixels give min(1.33, 1) = 1, and so a canvas of
    // 2560 by 1080 units.
    return std::min(scale.x, scale.y);
}

std::vector<Canvas*> Canvas::All(Space space) {
    // A copy, so the shared list keeps its own order and callers may enable or disable canvases
    // while they walk the result.
    std::vector<Canvas*> found = canvases->enabled;
    std::erase_if(found, [space](const Canvas* canvas) { return canvas->space != space; });
    std::ranges::sort(found, {}, [](const Canvas* canvas) { return std::pair(canvas->order, canvas->BuildOrder()); });
    return found;
}

UiPlacement Canvas::Placement() const {
    if (space == Space::World) {
        const Ref<UiRect> own = Get<UiRect>();
        // The pivot is the origin: a width of 200 with a pivot of 0.25 runs from -50 to 150.
        return {GetTransform().Matrix(), own ? Rect{-own->size * own->pivot, own->size * (1.0f - own->pivot)} : Rect()};
    }
    const float scale = ScreenScale();
    const Vec2 middle = screen::Size() * 0.5f;
    // The origin is the middle of the screen. At 1280 by 720 the scale is 0.667, and the rectangle
    // reaches 960 units sideways and 540 up and down.
    return {Compose(Vec3(middle, 0.0f), {}, Vec3(scale, scale, 0.0f)), {-middle / scale, middle / scale}};
}

void Canvas::OnEnable() { canvases->enabled.push_back(this); }

void Canvas::OnDisable() { std::erase(canvases->enabled, this); }

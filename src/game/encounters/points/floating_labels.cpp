#include "game/encounters/points/floating_labels.hpp"

#include "engine/canvas/canvas.hpp"
#include "engine/canvas/graphic.hpp"
#include "engine/canvas/tree.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/screen.hpp"
#include "engine/time/time.hpp"
#include "kits/car/car_controller.hpp"
#include "kits/car/vehicle_registry.hpp"
#include "kits/minimap/label_placement.hpp"

namespace {

constexpr float kFaintest = 0.02f;
constexpr float kLayoutHeight = 720.0f;  ///< The screen height at which `leastHeight` is counted.
constexpr float kGap = 8.0f;             ///< Pixels kept between two labels.

struct Seen {
    FloatingLabel* label;
    Vec2 middle;  ///< Pixels, where it would stand grown to its least height.
    Vec2 size;
    float depth;
    float grown;  ///< Its scale over the scale at rest: above 1 far off, and below 1 close by.
};

/// Where the sheet of a label at rest stands on the screen, if it is in front of the camera.
std::optional<Seen> Project(FloatingLabel& label, const Camera& camera, float leastHeight, float mostHeight) {
    const Transform& canvas = label.GetTransform();
    const Vec3 low = camera.WorldToScreen(
        canvas.TransformPoint(Vec3(label.sheetCenter - Vec2(0.0f, label.sheetSize.y * 0.5f), 0.0f)));
    const Vec3 high = camera.WorldToScreen(
        canvas.TransformPoint(Vec3(label.sheetCenter + Vec2(0.0f, label.sheetSize.y * 0.5f), 0.0f)));
    const Vec3 pivot = camera.WorldToScreen(canvas.Position());
    if (low.z <= camera.nearClip || high.z <= camera.nearClip) return std::nullopt;
    const float height = std::abs(high.y - low.y);
    if (height <= 0.0f) return std::nullopt;
    const float grown = std::clamp(1.0f, leastHeight / height, mostHeight / height);
    const Vec2 middle = Vec2(pivot) + ((Vec2(low) + Vec2(high)) * 0.5f - Vec2(pivot)) * grown;
    const Vec2 size = Vec2(label.sheetSize.x / label.sheetSize.y, 1.0f) * height * grown;
    return Seen{&label, middle, size, pivot.z, grown};
}

/// The pixels that the player's car takes, from the box round it.
std::optional<Rect> CarOnScreen(const Camera& camera) {
    constexpr Vec3 kCarBox{2.2f, 1.6f, 5.0f};  ///< Metres: any of the cars, mirrors and spoiler too.
    const Ref<CarController> car = VehicleRegistry::Get().activePlayerVehicle;
    if (!car) return std::nullopt;
    Rect area{Vec2(kInfinity), Vec2(-kInfinity)};
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 local =
            Vec3(corner & 1 ? 0.5f : -0.5f, corner & 2 ? 1.0f : 0.0f, corner & 4 ? 0.5f : -0.5f) * kCarBox;
        const Vec3 pixel = camera.WorldToScreen(car->GetTransform().TransformPoint(local));
        if (pixel.z <= camera.nearClip) return std::nullopt;
        area = {glm::min(area.min, Vec2(pixel)), glm::max(area.max, Vec2(pixel))};
    }
    return area;
}

}  // namespace

void FloatingLabelPlacer::LookAtTheScreens() {
    constexpr float kVeil = 0.9f;  ///< Of the screen: a backdrop or a flash, which labels need not keep off.
    const Vec2 screenSize = screen::Size();
    shown.clear();
    for (const canvas::Placed& placed : canvas::PlaceGraphics(Canvas::Space::Screen)) {
        if (placed.graphic->color.a * placed.tint.a < kFaintest) continue;
        // A glow is light that a label may stand in.
        const auto* image = dynamic_cast<const Image*>(placed.graphic);
        if (image != nullptr && image->softness > 0.0f) continue;
        const Rect bounds = placed.clip.Within(placed.placement, 0.0f).bounds;
        const Vec2 size = glm::max(bounds.Size(), Vec2(0.0f));
        if (size.x * size.y <= 0.0f || size.x * size.y > kVeil * screenSize.x * screenSize.y) continue;
        shown.push_back(bounds);
    }
    // A control is seen whole, as the box round its parts: a label tucked into the notch between a button and its key
    // would seem to stand on the button.
    for (bool merged = true; merged;) {
        merged = false;
        for (size_t i = 0; i < shown.size(); ++i) {
            for (size_t j = i + 1; j < shown.size();) {
                if (minimap::OverlapArea(shown[i], shown[j]) <= 0.0f) {
                    ++j;
                    continue;
                }
                shown[i] = {glm::min(shown[i].min, shown[j].min), glm::max(shown[i].max, shown[j].max)};
                shown.erase(shown.begin() + static_cast<std::ptrdiff_t>(j));
                merged = true;
            }
        }
    }
}

void FloatingLabelPlacer::LateUpdate() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    const Vec2 screenSize = screen::Size();
    lookedAgo += Time::RealDelta();
    if (lookedAgo >= lookEvery || screenSize != lookedAt) {
        lookedAt = screenSize;
        LookAtTheScreens();
        lookedAgo = 0.0f;
    }

    // A label grows with the screen above the layout's height, and keeps its pixels below it: shrunk with a small
    // screen, its lines would be too small to read.
    const float scale = std::max(screenSize.y / kLayoutHeight, 1.0f);

    // Back at rest first, as their points left them this frame.
    std::vector<Seen> seen;
    for (FloatingLabel* label : FloatingLabel::AllEnabled()) {
        label->GetTransform().SetLocalPosition(Vec3(0.0f));
        label->GetTransform().SetLocalScale(Vec3(label->restScale));
        const bool faded = label->distanceFade && label->distanceFade->alpha < kFaintest;
        const std::optional<Seen> found =
            faded ? std::nullopt : Project(*label, *camera, leastHeight * scale, mostHeight * scale);
        if (found) {
            seen.push_back(*found);
        } else {
            label->fade = 0.0f;
            label->offset = Vec3(0.0f);
            if (label->placedFade) label->placedFade->alpha = 0.0f;
        }
    }
    std::ranges::sort(seen, [](const Seen& a, const Seen& b) { return a.depth < b.depth; });

    const Rect within{{}, screenSize};
    // Off the car as well, which the camera follows.
    std::vector<Rect> taken = shown;
    if (const std::optional<Rect> car = CarOnScreen(*camera)) taken.push_back(*car);
    std::vector<Vec2> points;
    std::vector<Vec2> sizes;
    for (const Seen& label : seen) {
        points.push_back(label.middle);
        sizes.push_back(label.size + Vec2(kGap));
    }
    const std::vector<Rect> places = minimap::PlaceLabels(points, sizes, taken, within);

    const float metresPerPixel = 2.0f * std::tan(camera->fieldOfView * 0.5f * kDegToRad) / screenSize.y;
    const Vec3 right = camera->GetTransform().Right();
    const Vec3 up = camera->GetTransform().Up();
    const float dt = Time::Delta();
    for (size_t i = 0; i < seen.size(); ++i) {
        FloatingLabel& label = *seen[i].label;
        const Rect& place = places[i];
        // Clear when it stands wholly in the free part of the screen and on no label placed before it.
        bool clear = minimap::OverlapArea(place, within) >= minimap::OverlapArea(place, place) * 0.999f;
        for (size_t j = 0; j < i && clear; ++j) clear = minimap::OverlapArea(place, places[j]) <= 0.0f;
        for (const Rect& other : taken) clear = clear && minimap::OverlapArea(place, other) <= 0.0f;

        const Vec2 shift = place.Center() - seen[i].middle;
        const Vec3 target = (right * shift.x + up * shift.y) * (metresPerPixel * seen[i].depth);
        // A label that has just come into view takes its place at once; one in view glides there.
        label.offset = label.fade <= 0.0f ? target : Lerp(label.offset, target, DampFactor(moveRate, dt));
        label.fade = std::clamp(label.fade + (clear ? fadeRate : -fadeRate) * dt, 0.0f, 1.0f);
        label.GetTransform().SetLocalScale(Vec3(label.restScale * seen[i].grown));
        label.GetTransform().SetPosition(label.GetTransform().Position() + label.offset);
        if (label.placedFade) label.placedFade->alpha = label.fade;
    }
}

/*
 * Answers what shows on the screen and where a finger can press it, by placing all screen graphics
 * and running the real hit test over them. The searches work on one placed list, bottom first, so
 * that visibility, labels and hits agree with each other. FindTapPoint builds on FindTappables
 * and, when that finds nothing, looks through inactive objects too in order to explain the
 * failure.
 */
#include "engine/canvas/inspect.hpp"

#include "engine/canvas/graphic.hpp"
#include "engine/canvas/label.hpp"
#include "engine/canvas/pointer.hpp"
#include "engine/canvas/tree.hpp"

namespace canvas {
namespace {

constexpr float kFaintestAlpha = 0.02f;

/// The part of the screen where it can be seen, if there is one.
std::optional<Rect> VisibleArea(const Placed& placed) {
    const Rect area = placed.clip.Within(placed.placement, 0.0f).bounds;
    // Only the tint counts here, not the graphic's own alpha, so an image of clear colour still
    // offers an area to press. Less than a pixel either way counts as nothing.
    const bool shows = placed.tint.a >= kFaintestAlpha && area.Size().x >= 1.0f && area.Size().y >= 1.0f;
    return shows ? std::optional(area) : std::nullopt;
}

/// The part of a label that its letters take.
Placed Ink(const Placed& placed, const Label& label) {
    // A label may be larger or smaller than its rectangle.
    const TextBlock& block = label.Block(placed.placement.rect.Size());
    const Vec2 corner = block.CornerIn(placed.placement.rect);
    Placed ink = placed;
    // The corner is the top left one and y points up: a corner of (10, 50) and a size of (30, 20)
    // give (10, 30) to (40, 50).
    ink.placement.rect = {corner - Vec2(0.0f, block.Size().y), corner + Vec2(block.Size().x, 0.0f)};
    return ink;
}

std::string VisibleText(const Placed& placed) {
    const auto* label = dynamic_cast<const Label*>(placed.graphic);
    if (label == nullptr || label->color.a * placed.tint.a < kFaintestAlpha) return {};
    const TextBlock& block = label->Block(placed.placement.rect.Size());
    return VisibleArea(Ink(placed, *label)) ? block.PlainText() : std::string();
}

// Joins the visible texts inside the object with spaces, bottom first. The first icon name that is
// not empty serves only when there are no such texts.
std::string LabelOf(const SceneObject& object, const std::vector<Placed>& graphics) {
    std::string words;
    std::string iconName;
    for (const Placed& placed : graphics) {
        if (!placed.graphic->GetTransform().IsInside(object.GetTransform())) continue;
        if (const auto* icon = dynamic_cast<const Icon*>(placed.graphic); icon && iconName.empty())
            iconName = icon->name;
        const std::string text = VisibleText(placed);
        if (!text.empty()) words += words.empty() ? text : " " + text;
    }
    return words.empty() ? iconName : words;
}

/// How a finger fares that aims at one object.
struct Reach {
    std::optional<Vec2> point;
    bool isVisible = false;
    const SceneObject* cover = nullptr;
};

// Tries 25 points on each visible blocking graphic inside the target and stops at the first where
// the hit test leads back to it. The middle comes first: an area of 400 by 100 at the origin is
// tried at (200, 50), then (100, 50), then (300, 50).
Reach TryToReach(const SceneObject& target, const std::vector<Placed>& graphics) {
    constexpr std::array kShares{0.5f, 0.25f, 0.75f, 0.08f, 0.92f};
    Reach reach;
    for (const Placed& placed : graphics) {
        if (!placed.blocksPointer || !placed.graphic->GetTransform().IsInside(target.GetTransform())) continue;
        const std::optional<Rect> area = VisibleArea(placed);
        if (!area) continue;
        reach.isVisible = true;
        for (const float y : kShares) {
            for (const float x : kShares) {
                // On a whole pixel, so that it still hits after being printed and read back.
                const Vec2 point = glm::round(area->min + area->Size() * Vec2(x, y));
                SceneObject* hit = HitTest(graphics, point);
                if (FindHandling<PointerHandler>(hit) == &target) return {point, true};
                // Keeps the first object that was hit instead, which is the one nearest to the
                // preferred point in the order of trying. It stays null where nothing was hit.
                if (reach.cover == nullptr) reach.cover = hit;
            }
        }
    }
    return reach;
}

// Expects an object that could not be reached. The order matters: a cover is named only once
// hidden, not interactable and disabled are ruled out, since each of those also makes the hit test
// miss.
std::string WhyNotTappable(SceneObject& object) {
    const Reach reach = TryToReach(object, PlaceGraphics(Canvas::Space::Screen));
    if (!reach.isVisible) return "is hidden";
    if (!IsInteractable(object)) return "is not interactable";
    if (FindHandling<PointerHandler>(&object) != &object) return "is disabled";
    return reach.cover != nullptr ? fmt::format("is covered by \"{}\"", reach.cover->name) : "is hidden";
}

}  // namespace

/// The part of an image that is painted: for a gauge along a circle, the bounds of the part of the circle that it
/// fills.
std::optional<Placed> Paint(const Placed& placed, const Image& image) {
    if (!image.arc) return placed;
    const Image::Arc& arc = *image.arc;
    const float to = Lerp(arc.from, arc.to, image.fillAmount);
    // A gauge with nothing filled has no bounds, so it is left out of what is seen.
    if (to == arc.from || image.fillAmount <= 0.0f) return std::nullopt;
    const Rect& rect = placed.placement.rect;
    // The same circle that Image::Paint draws, whose band reaches inward by the arc's width.
    const float outer = std::min(rect.Size().x, rect.Size().y) * 0.5f;
    constexpr int kSteps = 32;
    // Starts inside out, so that the first point sets both corners. A quarter from 0 to 90 degrees
    // with an outer radius of 50 ends up as the 50 by 50 square to the upper right of the centre.
    Rect painted{Vec2(kInfinity), Vec2(-kInfinity)};
    for (int step = 0; step <= kSteps; ++step) {
        const Vec2 along = Painter::Direction(Lerp(arc.from, to, static_cast<float>(step) / kSteps));
        for (const float radius : {outer, outer - arc.width}) {
            const Vec2 point = rect.Center() + along * radius;
            painted = {glm::min(painted.min, point), glm::max(painted.max, point)};
        }
    }
    Placed part = placed;
    part.placement.rect = painted;
    return part;
}

std::vector<Seen> VisibleGraphics() {
    std::vector<Seen> seen;
    for (const Placed& placed : PlaceGraphics(Canvas::Space::Screen)) {
        // Unlike VisibleArea, this includes the graphic's own alpha, so invisible areas for
        // pointers are not listed.
        if (placed.graphic->color.a * placed.tint.a < kFaintestAlpha) continue;
        const auto* label = dynamic_cast<const Label*>(placed.graphic);
        if (label != nullptr && label->Block(placed.placement.rect.Size()).PlainText().empty()) continue;
        const auto* image = dynamic_cast<const Image*>(placed.graphic);
        const std::optional<Placed> painted = image != nullptr ? Paint(placed, *image) : placed;
        if (!painted) continue;
        const std::optional<Rect> area = VisibleArea(label != nullptr ? Ink(placed, *label) : *painted);
        if (area) seen.push_back({placed.graphic, *area, label != nullptr});
    }
    return seen;
}

std::vector<std::string> VisibleTexts() {
    std::vector<std::string> texts;
    for (const Placed& placed : PlaceGraphics(Canvas::Space::Screen)) {
        if (std::string text = VisibleText(placed); !text.empty()) texts.push_back(std::move(text));
    }
    return texts;
}

std::vector<Tappable> FindTappables() {
    return FindTappables([](const SceneObject&) { return true; });
}

std::vector<Tappable> FindTappables(FunctionRef<bool(const SceneObject&)> accepts) {
    const std::vector<Placed> graphics = PlaceGraphics(Canvas::Space::Screen);
    std::vector<const SceneObject*> seen;
    std::vector<Tappable> found;
    for (const Placed& placed : graphics) {
        SceneObject* target = placed.blocksPointer ? FindHandling<PointerHandler>(&placed.graphic->Owner()) : nullptr;
        // An object with several blocking graphics is examined once, at the lowest of them, which
        // also sets its place in the result.
        if (target == nullptr || std::ranges::count(seen, target) > 0) continue;
        seen.push_back(target);
        // These checks come before the search for a point, which may run the hit test many times.
        if (!accepts(*target) || !IsInteractable(*target)) continue;
        if (const std::optional<Vec2> point = TryToReach(*target, graphics).point) {
            found.push_back({target, target->name, LabelOf(*target, graphics), *point});
        }
    }
    return found;
}

TapSearch FindTapPoint(std::string_view name) {
    const std::vector<Tappable> matches =
        FindTappables([name](const SceneObject& object) { return object.name == name; });
    // The matches are ordered bottom first, so the last is the topmost.
    if (!matches.empty()) return {matches.back().point, {}};

    SceneObject* closest = nullptr;
    for (const Ref<PointerHandler>& handler : FindAll<PointerHandler>(Inactive::Include)) {
        SceneObject& object = handler.As<Component>()->Owner();
        // Among objects of the same name the last active one found is explained, or the first
        // found if none is active.
        if (object.name == name && (closest == nullptr || object.IsActive())) closest = &object;
    }
    if (closest == nullptr) return {std::nullopt, fmt::format("there is no button named \"{}\"", name)};
    return {std::nullopt, fmt::format("the button \"{}\" {}", name, WhyNotTappable(*closest))};
}

}  // namespace canvas

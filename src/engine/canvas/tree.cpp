/*
 * Works out the place and inherited state of canvas objects. PlaceGraphics walks down from each
 * canvas, handing tint, clip and pointer blocking from parent to child, and lists graphics in
 * drawing order; HitTest reads such a list backwards to meet the topmost first. PlacementOf finds
 * a single object's place by recursing up to its canvas instead. Both ways go through SlotsOf and
 * PlaceChild, so a change to the placing rules belongs there, where drawing and queries stay in
 * agreement.
 */
#include "engine/canvas/tree.hpp"

#include "engine/canvas/controls/control.hpp"
#include "engine/canvas/layout.hpp"
#include "engine/render/screen.hpp"

#include <typeinfo>
#include <unordered_map>

namespace canvas {
namespace {

/// Which of the canvas's parts a class of component is. Found once for each class: a cast that fails walks all the
/// class's bases, and the layout asks it of every component under the canvases at every frame.
struct PartKinds {
    bool rect;
    bool graphic;
    bool canvas;
    bool layout;
    bool control;
    bool group;
    bool clip;
};

template <class T>
bool Is(const Component& component) {
    return dynamic_cast<const T*>(&component) != nullptr;
}

const PartKinds& KindsOf(const Component& component) {
    // Not PerRun: what a class derives from is the same in every run.
    static std::unordered_map<const std::type_info*, PartKinds> known;
    const std::type_info* type = &typeid(component);
    auto found = known.find(type);
    if (found == known.end()) {
        // Must follow the order of the fields: all are bools, so a swap would compile unnoticed.
        const PartKinds kinds{Is<UiRect>(component), Is<Graphic>(component), Is<Canvas>(component),
                              Is<Layout>(component), Is<Control>(component), Is<UiGroup>(component),
                              Is<UiClip>(component)};
        found = known.emplace(type, kinds).first;
    }
    // Stays valid as more classes are added, since an unordered_map never moves its elements.
    return found->second;
}

/// An object's enabled canvas components, found in one pass.
struct Parts {
    const UiRect* rect = nullptr;
    const Layout* layout = nullptr;
    const UiGroup* group = nullptr;
    const UiClip* clip = nullptr;
    const Control* control = nullptr;
    const Canvas* canvas = nullptr;

    // Graphics are appended with nothing but their pointer; Descend fills in the rest. A UiRect or
    // Canvas is taken even while disabled, the other parts only when enabled.
    Parts(const SceneObject& object, std::vector<Placed>* graphics = nullptr) {
        for (const Component* each : object.Components().Span()) {
            const Component& component = *each;
            const PartKinds& kinds = KindsOf(component);
            if (Match(rect, component, kinds.rect)) continue;
            if (kinds.graphic) {
                const auto& graphic = static_cast<const Graphic&>(component);
                if (graphics != nullptr && graphic.IsEnabled()) graphics->push_back({&graphic});
            } else if (!Match(canvas, component, kinds.canvas) && component.IsEnabled()) {
                // The chain stops at the first match, so a component fills one part at most.
                Match(layout, component, kinds.layout) || Match(control, component, kinds.control) ||
                    Match(group, component, kinds.group) || Match(clip, component, kinds.clip);
            }
        }
    }

    /// Takes the component as the object's `T` if it is one and the object has none yet.
    template <class T>
    static bool Match(const T*& part, const Component& component, bool isT) {
        if (part != nullptr || !isT) return false;
        part = static_cast<const T*>(&component);
        return true;
    }
};

/// The room of a child at position zero, in its parent's units.
Rect RoomOf(const UiRect* child, const Rect& parent, const std::vector<Layout::Slot>& slots) {
    if (child == nullptr) return parent;
    const auto slot = std::ranges::find(slots, child, &Layout::Slot::child);
    if (slot != slots.end()) return slot->rect;

    const Vec2 span = parent.Size() * (child->anchorMax - child->anchorMin);
    Vec2 size = span + child->size;
    // The width is settled first, because the height is asked for with it.
    size.x = WantedWidth(*child, size.x);
    size.y = WantedHeight(*child, size.x, size.y);
    // In a parent from 0 to 200, anchors and pivot of 0.5 with a size of 100 give a span of 0 and
    // a corner at 100 - 50 = 50.
    const Vec2 corner = parent.min + parent.Size() * child->anchorMin + (span - size) * child->pivot;
    return {corner, corner + size};
}

UiPlacement PlaceChild(const Transform& transform, const UiRect* rect, const UiPlacement& parent,
                       const std::vector<Layout::Slot>& slots) {
    const Rect room = RoomOf(rect, parent.rect, slots);
    // The matrix gets its origin at the pivot, so rotation and scale act about that point, and the
    // rectangle is then restated from there: a room from 50 to 150 with its pivot in the middle
    // becomes -50 to 50.
    const Vec2 pivot = room.min + room.Size() * (rect != nullptr ? rect->pivot : Vec2(0.5f));
    const Mat4 local =
        Compose(transform.LocalPosition() + Vec3(pivot, 0.0f), transform.LocalRotation(), transform.LocalScale());
    return {parent.matrix * local, {room.min - pivot, room.max - pivot}};
}

std::vector<Layout::Slot> SlotsOf(const Parts& parts, const Rect& rect) {
    return parts.layout != nullptr ? parts.layout->Arrange(rect) : std::vector<Layout::Slot>();
}

class Walker {
public:
    std::vector<Placed> graphics;

    void Walk(const Canvas& root) {
        const bool onScreen = root.space == Canvas::Space::Screen;
        Placed state{.placement = root.Placement(),
                     .clip = onScreen ? ClipArea{{{}, screen::Size()}} : ClipArea(),
                     .canvas = &root};
        // Read before Parts is built, which already appends the root's own graphics.
        const size_t first = graphics.size();
        Descend(root.GetTransform(), Parts(root.Owner(), &graphics), first, state);
    }

private:
    /// Completes the object's own graphics, which start at `first`, and goes on to its children.
    void Descend(const Transform& transform, const Parts& parts, size_t first, Placed state) {
        // `state` is a copy, so what is changed here reaches the children but not the siblings.
        // Nested groups multiply: two alphas of 0.5 leave 0.25. Once a group stops blocking
        // pointers, nothing below it can start again.
        if (parts.group != nullptr) {
            state.tint.a *= Clamp01(parts.group->alpha);
            state.blocksPointer = state.blocksPointer && parts.group->blocksPointer;
        }
        if (parts.control != nullptr) state.tint = state.tint * parts.control->Tint();
        if (parts.clip != nullptr) state.clip = state.clip.Within(state.placement, parts.clip->radius);

        // Must run before the children are visited: until then, everything from `first` on belongs
        // to this object. It also puts a parent's graphics beneath those of its children.
        for (size_t i = first; i < graphics.size(); ++i) {
            const Graphic* graphic = graphics[i].graphic;
            graphics[i] = {
                graphic,     state.placement, state.tint, state.clip, state.blocksPointer && graphic->blocksPointer,
                state.canvas};
        }

        const std::vector<Layout::Slot> slots = SlotsOf(parts, state.placement.rect);
        for (const Transform* child : transform.Children().Span()) {
            if (!child->Owner().IsActiveSelf()) continue;
            const size_t childFirst = graphics.size();
            const Parts childParts(child->Owner(), &graphics);
            if (childParts.canvas != nullptr) {
                // Building the Parts has already appended this object's graphics. They are taken
                // back, because a nested canvas is no part of this root's walk.
                graphics.resize(childFirst);
                continue;
            }
            Placed childState = state;
            childState.placement = PlaceChild(*child, childParts.rect, state.placement, slots);
            Descend(*child, childParts, childFirst, childState);
        }
    }
};

}  // namespace

std::vector<Placed> PlaceGraphics(Canvas::Space space) {
    Walker walker;
    for (const Canvas* root : Canvas::All(space)) walker.Walk(*root);
    // A member is not moved from implicitly on return, so without the move the whole list would be
    // copied.
    return std::move(walker.graphics);
}

UiPlacement PlacementOf(const SceneObject& object) {
    const Parts parts(object);
    if (parts.canvas != nullptr) return parts.canvas->Placement();
    const Ref<SceneObject> parent = object.Parent();
    if (!parent) return PlaceChild(object.GetTransform(), parts.rect, {}, {});

    const UiPlacement space = PlacementOf(*parent);
    // The parent's layout is arranged anew for this one child, so a call costs a pass for each
    // level up to the canvas.
    return PlaceChild(object.GetTransform(), parts.rect, space, SlotsOf(Parts(*parent), space.rect));
}

SceneObject* HitTest(const std::vector<Placed>& graphics, Vec2 pixel) {
    for (auto placed = graphics.rbegin(); placed != graphics.rend(); ++placed) {
        // A graphic that does not block lets the search go on to those beneath it.
        if (placed->blocksPointer && placed->Covers(pixel)) return &placed->graphic->Owner();
    }
    return nullptr;
}

bool IsInteractable(const SceneObject& object) {
    const Control* control = Parts(object).control;
    if (control != nullptr && !control->interactable) return false;
    // Starts at the object itself, so a group beside its Control counts too, as does one on the
    // canvas, where the climb ends.
    for (const SceneObject* above = &object; above != nullptr; above = ParentInCanvas(*above)) {
        const UiGroup* group = Parts(*above).group;
        if (group != nullptr && !group->interactable) return false;
    }
    return true;
}

SceneObject* ParentInCanvas(const SceneObject& object) {
    return object.Get<Canvas>() ? nullptr : object.Parent().Get();
}

}  // namespace canvas

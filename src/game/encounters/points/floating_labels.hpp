#pragma once

#include "engine/render/listed.hpp"

#include <vector>

class UiGroup;

/// A label that floats over the city in the world: the canvas that `FloatingLabelPlacer` moves and scales, inside the
/// holder that its point or line raises, sizes and turns to the camera.
class FloatingLabel final : public Listed<FloatingLabel> {
public:
    Ref<UiGroup> distanceFade;  ///< The point's own fade with distance, which the placer only reads.
    Ref<UiGroup> placedFade;    ///< The placer's: out while the label finds no clear place.
    Vec2 sheetCenter;           ///< Canvas units from the canvas's pivot, of the part that must be read.
    Vec2 sheetSize;             ///< Canvas units; the line under the sheet may cross another label.
    float restScale = 1.0f;     ///< Of the canvas, as built.

    /// Read by the placer between frames.
    Vec3 offset{0.0f};  ///< Metres from its rest, across the screen.
    float fade = 1.0f;
};

/// Keeps the floating labels readable and apart. Each frame, after their points have sized and raised them, a label
/// that would be smaller on screen than `leastHeight` grows to it, one larger than `mostHeight` shrinks to it, and the
/// labels, nearest first, are moved to a clear
/// place near their own, as the map places its names: clear of one another and of what the screens show. One that
/// finds none fades out until it does.
class FloatingLabelPlacer final : public Component {
public:
    /// Pixels of a label's sheet on a screen 720 high, or on any smaller one: its smallest line reads.
    float leastHeight = 88.0f;
    float mostHeight = 96.0f;  ///< The same, for the label of a point close by, which leaves the road in view.
    float fadeRate = 6.0f;     ///< Of a label's alpha, a second.
    float moveRate = 10.0f;    ///< Of the gap to a label's new place that closes in a second, as a rate.
    float lookEvery = 0.25f;   ///< Real seconds between two readings of where the screens' panels are.

private:
    void LateUpdate() override;
    /// The screen's panels, controls and texts, in pixels from the bottom left.
    void LookAtTheScreens();

    std::vector<Rect> shown;
    float lookedAgo = kInfinity;
    Vec2 lookedAt{0.0f};  ///< The screen's size then.
};

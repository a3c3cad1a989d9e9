#pragma once

#include "art/cars/car_shape.hpp"
#include "art/cars/skin.hpp"

namespace art::car {

/// The points of a smooth curve, by rising x.
using Line = std::vector<Vec2>;

/// The body below the windows. "Along" runs from -1 at the tail to 1 at the nose, "up" from 0 to 1.
struct BodyStyle {
    float floor = 0.18f;          ///< Metres from the road to the sills.
    Line deck;                    ///< Along, and the height in metres of the middle of the boot, waist and bonnet.
    Line nose;                    ///< Up, and metres set back.
    Line tail;                    ///< Likewise.
    Vec2 sweep{0.16f, 0.26f};     ///< Metres that the corners of the tail and of the nose are set back.
    Vec2 haunches{0.02f, 0.02f};  ///< Metres that the wings rise over the rear and the front wheels.
    Vec3 rounding{0.2f, 0.17f, 0.085f};  ///< Of the edges, in the unit box.
};

/// The glasshouse. Its spans are (rear, front) along the body.
struct CabinStyle {
    Vec2 base;
    Vec2 roof;
    Vec2 roofDrop{0.06f, 0.05f};  ///< Metres by which the roof falls towards its rear and its front.
    Vec2 width{0.92f, 0.7f};      ///< Of the body's, at the waist and at the roof.
    float headroom = 0.0f;        ///< Metres of the vehicle's height that are above the roof.
    Vec2 glassEnd{-0.7f, -0.7f};  ///< Where along the cabin the side windows end, below and above.
    Vec2 rearWindow{0.2f, 0.8f};  ///< Its lower and upper edge; equal for none.
    std::vector<float> pillars;   ///< Along the body. Each also ends a door.
    Finish top = kPaint;
    Finish frames = kGlossBlack;
};

/// A shape on the nose or the tail, in (across, up).
struct Mark {
    Finish finish;
    Outline outline;
};

/// The nose or the tail.
struct FaceStyle {
    Mark panel;                ///< Sunk into the body: the grille, or a band between the tail lamps. May be empty.
    Outline lamp;              ///< The housing.
    std::vector<Mark> lenses;  ///< Each over the one before.
};

struct WheelStyle {
    int spokes = 5;
    float spokeWidth = 0.05f;  ///< Metres.
    float fork = 0.0f;         ///< Degrees by which the halves of a split spoke part; 0 for a single one.
    float rim = 0.7f;          ///< Of the tyre's radius.
    float width = 0.23f;       ///< Metres.
    Finish finish = kAlloy;
};

enum class Extra { RoofRails, Cladding, Stripes, BonnetScoop, SideIntake, Louvres, LoadBed, CargoBox, Police, Taxi };

struct CarStyle {
    Color paint;
    BodyStyle body;
    CabinStyle cabin;
    FaceStyle front;
    FaceStyle rear;
    WheelStyle wheel;
    float plateHeight = 0.5f;  ///< Up the tail.
    std::vector<float> pipes;  ///< Across; each has a twin on the left.
    std::vector<Extra> extras;

    bool Has(Extra extra) const { return std::ranges::find(extras, extra) != extras.end(); }
};

CarStyle StyleOf(CarShape shape);

}  // namespace art::car

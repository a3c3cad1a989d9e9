/*
 * Holds the proportions, finishes, lamp outlines and extras of each CarShape as plain data.
 * StyleOf picks a function that returns a fresh CarStyle. Some shapes are written out in full,
 * while others start from another's style and replace parts: Police, Taxi and Estate from Saloon,
 * Compact from Hatchback, Pickup from Suv, Van from Pickup and Lorry from Van. A change to a base
 * therefore reaches each shape down its chain that does not override that value.
 */
#include "art/cars/car_style.hpp"

namespace art::car {
namespace {

Mark Bar(const Finish& finish, Vec2 from, Vec2 to) { return {finish, Rectangle(from, to)}; }

// Foremost at 0.48 of the height, then leaning back to 11 cm at the top edge. The points must rise
// in their first value, as they become the keys of a curve.
Line SoftNose() { return {{0.0f, 0.06f}, {0.14f, 0.015f}, {0.48f, 0.0f}, {0.7f, 0.03f}, {1.0f, 0.11f}}; }
// Steeper than the soft nose: it steps back 4 cm between 0.4 and 0.48 and ends only 7 cm back.
Line BluffNose() { return {{0.0f, 0.1f}, {0.14f, 0.02f}, {0.4f, 0.0f}, {0.48f, 0.04f}, {1.0f, 0.07f}}; }
// Furthest out at 0.38, it steps in by 5.5 cm before 0.48, which leaves a ledge below the lamps.
Line BumperTail() { return {{0.0f, 0.08f}, {0.14f, 0.02f}, {0.38f, 0.0f}, {0.48f, 0.055f}, {1.0f, 0.1f}}; }
// Set back 8 cm at 0.7 but only 3 cm at the top, so the upper edge juts out over the face below
// it.
Line DuckTail() { return {{0.0f, 0.12f}, {0.14f, 0.04f}, {0.38f, 0.0f}, {0.48f, 0.05f}, {0.7f, 0.08f}, {1.0f, 0.03f}}; }

// One pillar means one door a side. The red lenses tile into a bracket open towards the middle:
// the top strip stops at 0.81, the upright runs from there down to 0.73 and the foot on to 0.69,
// so they meet without overlapping. Move one and the others must follow.
CarStyle Hatchback() {
    return {
        .paint = Color::Hex(0xF2701D),
        .body = {.deck = {{-1.0f, 1.0f}, {-0.5f, 1.0f}, {0.45f, 0.95f}, {0.75f, 0.88f}, {1.0f, 0.75f}},
                 .nose = SoftNose(),
                 .tail = BumperTail(),
                 .sweep = {0.13f, 0.24f}},
        .cabin = {.base = {-0.97f, 0.56f},
                  .roof = {-0.78f, 0.1f},
                  .glassEnd = {-0.62f, -0.74f},
                  .pillars = {-0.2f},
                  .top = kGlossBlack},
        .front = {.panel = {kMesh, {{-0.2f, 0.62f}, {-0.2f, 0.8f}, {0.46f, 0.8f}, {0.54f, 0.62f}}},
                  .lamp = {{0.56f, 0.66f}, {0.5f, 0.86f}, {0.9f, 0.95f}, {0.97f, 0.72f}},
                  .lenses = {{kHeadLamp, Oval({0.66f, 0.78f}, {0.05f, 0.07f})},
                             {kHeadLamp, Oval({0.81f, 0.8f}, {0.055f, 0.08f})}}},
        .rear = {.panel = Bar(kGlossBlack, {-0.2f, 0.76f}, {0.52f, 0.85f}),
                 .lamp = {{0.54f, 0.68f}, {0.46f, 0.87f}, {0.98f, 0.89f}, {0.99f, 0.66f}},
                 .lenses = {{kTailLamp, {{0.52f, 0.81f}, {0.5f, 0.85f}, {0.96f, 0.865f}, {0.96f, 0.81f}}},
                            Bar(kTailLamp, {0.88f, 0.73f}, {0.96f, 0.81f}),
                            Bar(kTailLamp, {0.72f, 0.69f}, {0.96f, 0.73f}),
                            Bar(kReverseLamp, {0.57f, 0.71f}, {0.69f, 0.75f})}},
        .wheel = {.spokeWidth = 0.06f},
        .plateHeight = 0.6f,
        .pipes = {0.56f},
    };
}

// The two pillars, at -0.1 and -0.44, end a front and a rear door. The cabin's base stops at
// -0.78, which leaves 0.22 of the span of 2, or 11% of the length, for the boot.
CarStyle Saloon() {
    return {
        .paint = Color::Hex(0x1F55B8),
        .body = {.deck = {{-1.0f, 1.0f}, {-0.7f, 1.03f}, {0.0f, 0.98f}, {0.4f, 0.97f}, {0.75f, 0.9f}, {1.0f, 0.78f}},
                 .nose = SoftNose(),
                 .tail = DuckTail()},
        .cabin = {.base = {-0.78f, 0.44f},
                  .roof = {-0.44f, 0.08f},
                  .glassEnd = {-0.76f, -0.84f},
                  .rearWindow = {0.16f, 0.88f},
                  .pillars = {-0.1f, -0.44f},
                  .frames = kChrome},
        .front = {.panel = {kBrightSlats, {{-0.2f, 0.5f}, {-0.2f, 0.85f}, {0.44f, 0.85f}, {0.38f, 0.5f}}},
                  .lamp = {{0.48f, 0.68f}, {0.49f, 0.85f}, {0.95f, 0.91f}, {0.96f, 0.72f}},
                  .lenses = {{kHeadLamp, {{0.52f, 0.81f}, {0.52f, 0.84f}, {0.92f, 0.89f}, {0.92f, 0.85f}}},
                             Bar(kHeadLamp, {0.58f, 0.72f}, {0.68f, 0.78f}),
                             Bar(kHeadLamp, {0.73f, 0.735f}, {0.85f, 0.8f})}},
        .rear = {.panel = Bar(kChrome, {-0.2f, 0.78f}, {0.4f, 0.805f}),
                 .lamp = {{0.46f, 0.69f}, {0.36f, 0.84f}, {0.99f, 0.86f}, {0.99f, 0.67f}},
                 .lenses = {Bar(kTailLamp, {0.42f, 0.79f}, {0.97f, 0.83f}),
                            Bar(kTailLamp, {0.64f, 0.71f}, {0.97f, 0.75f}),
                            Bar(kReverseLamp, {0.48f, 0.715f}, {0.61f, 0.75f})}},
        .wheel = {.spokes = 10, .spokeWidth = 0.025f, .rim = 0.72f},
        .plateHeight = 0.62f,
        .pipes = {0.62f},
    };
}

// The roof ends at -0.38 and the cabin's base at -0.86, so the rear screen slopes over 0.48 of
// half the length, against 0.36 for the windscreen. The rear names no panel: the lamp housing
// itself starts at -0.2, left of the middle, and so takes the place of a band between the lamps.
CarStyle Coupe() {
    return {
        .paint = Color::Hex(0x27BFB4),
        .body = {.floor = 0.15f,
                 .deck = {{-1.0f, 0.95f}, {-0.7f, 0.96f}, {0.0f, 0.9f}, {0.35f, 0.89f}, {0.7f, 0.81f}, {1.0f, 0.64f}},
                 .nose = SoftNose(),
                 .tail = DuckTail(),
                 .sweep = {0.2f, 0.34f},
                 .haunches = {0.04f, 0.05f}},
        .cabin = {.base = {-0.86f, 0.38f},
                  .roof = {-0.38f, 0.02f},
                  .roofDrop = {0.08f, 0.04f},
                  .width = {0.88f, 0.66f},
                  .glassEnd = {-0.56f, -0.76f},
                  .rearWindow = {0.24f, 0.88f},
                  .pillars = {-0.3f}},
        .front = {.panel = {kMesh, {{-0.2f, 0.52f}, {-0.2f, 0.68f}, {0.4f, 0.68f}, {0.46f, 0.52f}}},
                  .lamp = {{0.52f, 0.76f}, {0.58f, 0.93f}, {0.88f, 0.98f}, {0.95f, 0.8f}},
                  .lenses = {{kHeadLamp, {{0.56f, 0.785f}, {0.57f, 0.82f}, {0.92f, 0.855f}, {0.925f, 0.82f}}},
                             {kHeadLamp, Oval({0.76f, 0.9f}, {0.07f, 0.035f})}}},
        .rear = {.lamp = {{-0.2f, 0.73f}, {-0.2f, 0.84f}, {0.99f, 0.87f}, {0.99f, 0.68f}},
                 .lenses = {{kTailLamp, {{0.0f, 0.79f}, {0.0f, 0.82f}, {0.97f, 0.845f}, {0.97f, 0.795f}}},
                            Bar(kTailLamp, {0.66f, 0.72f}, {0.97f, 0.755f}),
                            Bar(kReverseLamp, {0.48f, 0.73f}, {0.62f, 0.76f})}},
        .wheel = {.spokes = 6, .spokeWidth = 0.04f, .rim = 0.75f, .width = 0.25f, .finish = kBronze},
        .plateHeight = 0.57f,
        .pipes = {0.52f, 0.65f},
    };
}

// The nose leans forward: it is set back 7 cm at 0.14 and not at all at the top. The tail lenses
// form a bracket, with bars at 0.65 to 0.7 and 0.78 to 0.83 joined by an upright, and the
// reversing lamp, 0.725 to 0.755, fits in the gap between them.
CarStyle Muscle() {
    return {
        .paint = Color::Hex(0xC8202B),
        .body = {.floor = 0.17f,
                 .deck = {{-1.0f, 1.0f}, {-0.7f, 0.99f}, {0.0f, 0.96f}, {0.4f, 0.97f}, {0.8f, 0.93f}, {1.0f, 0.86f}},
                 .nose = {{0.0f, 0.03f}, {0.14f, 0.07f}, {0.48f, 0.02f}, {0.7f, 0.04f}, {1.0f, 0.0f}},
                 .tail = DuckTail(),
                 .sweep = {0.1f, 0.17f},
                 .haunches = {0.05f, 0.02f},
                 .rounding = {0.15f, 0.13f, 0.05f}},
        .cabin = {.base = {-0.76f, 0.3f},
                  .roof = {-0.42f, 0.04f},
                  .roofDrop = {0.04f, 0.03f},
                  .width = {0.88f, 0.7f},
                  .glassEnd = {-0.5f, -0.62f},
                  .rearWindow = {0.18f, 0.88f},
                  .pillars = {-0.28f}},
        .front = {.panel = Bar(kMesh, {-0.2f, 0.56f}, {0.55f, 0.85f}),
                  .lamp = Rectangle({0.54f, 0.56f}, {0.94f, 0.85f}),
                  .lenses = {{kHeadLamp, Oval({0.64f, 0.705f}, {0.06f, 0.09f})},
                             {kHeadLamp, Oval({0.81f, 0.705f}, {0.07f, 0.1f})}}},
        .rear = {.panel = Bar(kGlossBlack, {-0.2f, 0.62f}, {0.33f, 0.86f}),
                 .lamp = Rectangle({0.31f, 0.62f}, {0.95f, 0.86f}),
                 .lenses = {Bar(kTailLamp, {0.36f, 0.78f}, {0.91f, 0.83f}),
                            Bar(kTailLamp, {0.36f, 0.65f}, {0.91f, 0.7f}),
                            Bar(kTailLamp, {0.86f, 0.7f}, {0.91f, 0.78f}),
                            Bar(kReverseLamp, {0.38f, 0.725f}, {0.56f, 0.755f})}},
        .wheel = {.spokeWidth = 0.07f, .rim = 0.68f, .width = 0.28f, .finish = kChrome},
        .plateHeight = 0.38f,
        .pipes = {0.56f, 0.69f},
        .extras = {Extra::Stripes, Extra::BonnetScoop},
    };
}

// Van also takes its face and Estate its tail from here, so a change to the lamps shows on several
// shapes. The fork splits each of the six spokes into halves 16 degrees apart. The headroom sets
// the roof 3 cm below the frame's full height.
CarStyle Suv() {
    return {
        .paint = Color::Hex(0x23644A),
        .body = {.floor = 0.3f,
                 .deck = {{-1.0f, 1.2f}, {-0.5f, 1.2f}, {0.4f, 1.18f}, {0.8f, 1.13f}, {1.0f, 1.05f}},
                 .nose = BluffNose(),
                 .tail = BumperTail(),
                 .sweep = {0.1f, 0.18f},
                 .rounding = {0.16f, 0.13f, 0.06f}},
        .cabin = {.base = {-0.98f, 0.44f},
                  .roof = {-0.87f, 0.14f},
                  .roofDrop = {0.04f, 0.04f},
                  .width = {0.94f, 0.76f},
                  .headroom = 0.03f,
                  .glassEnd = {-0.82f, -0.84f},
                  .pillars = {-0.08f, -0.48f}},
        .front = {.panel = Bar(kBrightSlats, {-0.2f, 0.54f}, {0.5f, 0.86f}),
                  .lamp = {{0.53f, 0.69f}, {0.53f, 0.86f}, {0.97f, 0.87f}, {0.97f, 0.66f}},
                  .lenses = {Bar(kHeadLamp, {0.56f, 0.815f}, {0.94f, 0.845f}),
                             Bar(kHeadLamp, {0.6f, 0.72f}, {0.71f, 0.78f}),
                             Bar(kHeadLamp, {0.76f, 0.71f}, {0.88f, 0.78f})}},
        .rear = {.panel = Bar(kGlossBlack, {-0.2f, 0.76f}, {0.7f, 0.85f}),
                 .lamp = {{0.76f, 0.54f}, {0.64f, 0.87f}, {0.98f, 0.87f}, {0.98f, 0.54f}},
                 .lenses = {Bar(kTailLamp, {0.69f, 0.8f}, {0.96f, 0.845f}),
                            Bar(kTailLamp, {0.89f, 0.57f}, {0.96f, 0.8f}),
                            Bar(kReverseLamp, {0.78f, 0.6f}, {0.86f, 0.68f})}},
        .wheel = {.spokes = 6, .spokeWidth = 0.028f, .fork = 16.0f, .rim = 0.66f, .width = 0.27f},
        .plateHeight = 0.62f,
        .pipes = {0.64f},
        .extras = {Extra::RoofRails, Extra::Cladding},
    };
}

CarStyle Pickup() {
    CarStyle style = Suv();
    style.paint = Color::Hex(0xF2BE22);
    style.body.floor = 0.35f;
    style.body.deck = {{-1.0f, 1.26f}, {-0.3f, 1.26f}, {0.5f, 1.26f}, {0.85f, 1.22f}, {1.0f, 1.16f}};
    style.body.sweep = {0.04f, 0.14f};
    style.body.haunches = {0.0f, 0.02f};
    style.body.rounding = {0.12f, 0.1f, 0.04f};
    // Assigning a whole CabinStyle puts each member not named here back to its own default, so the
    // Suv's headroom of 0.03 becomes 0. The base starts at -0.3, which leaves 0.7 of the span of
    // 2, or 35% of the length, for the load bed.
    style.cabin = {.base = {-0.3f, 0.52f},
                   .roof = {-0.25f, 0.28f},
                   .roofDrop = {0.02f, 0.04f},
                   .width = {0.95f, 0.78f},
                   .glassEnd = {-0.78f, -0.8f},
                   .pillars = {0.06f, -0.24f}};
    style.front.panel = Bar(kMesh, {-0.2f, 0.5f}, {0.6f, 0.88f});
    style.front.lamp = Rectangle({0.63f, 0.56f}, {0.97f, 0.88f});
    style.front.lenses = {Bar(kHeadLamp, {0.67f, 0.76f}, {0.92f, 0.84f}),
                          Bar(kHeadLamp, {0.67f, 0.66f}, {0.92f, 0.72f}), Bar(kAmber, {0.67f, 0.59f}, {0.92f, 0.63f})};
    style.rear = {
        .panel = Bar(kPlastic, {-0.2f, 0.76f}, {0.16f, 0.84f}),
        .lamp = Rectangle({0.8f, 0.5f}, {0.99f, 0.9f}),
        .lenses = {Bar(kTailLamp, {0.83f, 0.73f}, {0.97f, 0.87f}), Bar(kReverseLamp, {0.83f, 0.66f}, {0.97f, 0.7f}),
                   Bar(kTailLamp, {0.83f, 0.53f}, {0.97f, 0.63f})}};
    // A fresh WheelStyle, so the Suv's fork of 16 degrees goes back to 0 and the spokes are
    // single.
    style.wheel = {.spokes = 6, .spokeWidth = 0.07f, .rim = 0.6f, .width = 0.29f, .finish = kGunmetal};
    style.plateHeight = 0.34f;
    style.extras = {Extra::LoadBed, Extra::Cladding};
    return style;
}

// Each lens lies over the one before, so their order matters: the chrome oval, 0.115 across, must
// come before the lamp of 0.085, which leaves a chrome ring 0.03 wide. The other way round the
// chrome would cover the lamp. The tail's small ovals lie on larger ones in the same way.
CarStyle Roadster() {
    return {
        .paint = Color::Hex(0xEEF0F2),
        .body = {.floor = 0.15f,
                 .deck = {{-1.0f, 0.8f}, {-0.65f, 0.87f}, {0.0f, 0.83f}, {0.35f, 0.83f}, {0.7f, 0.76f}, {1.0f, 0.62f}},
                 .nose = SoftNose(),
                 .tail = BumperTail(),
                 .sweep = {0.22f, 0.3f},
                 .haunches = {0.04f, 0.07f},
                 .rounding = {0.26f, 0.22f, 0.11f}},
        .cabin = {.base = {-0.62f, 0.28f},
                  .roof = {-0.42f, -0.02f},
                  .width = {0.86f, 0.68f},
                  .glassEnd = {-0.36f, -0.5f},
                  .rearWindow = {0.3f, 0.76f},
                  .top = kCanvas},
        .front = {.panel = {kBrightSlats, Oval({0.0f, 0.6f}, {0.42f, 0.14f}, 16)},
                  .lamp = Oval({0.7f, 0.77f}, {0.135f, 0.185f}),
                  .lenses = {{kChrome, Oval({0.7f, 0.77f}, {0.115f, 0.16f})},
                             {kHeadLamp, Oval({0.7f, 0.77f}, {0.085f, 0.12f})}}},
        .rear = {.lamp = {{0.46f, 0.64f}, {0.46f, 0.86f}, {0.92f, 0.86f}, {0.94f, 0.64f}},
                 .lenses = {{kTailLamp, Oval({0.8f, 0.75f}, {0.075f, 0.095f})},
                            {kRedLens, Oval({0.8f, 0.75f}, {0.035f, 0.045f})},
                            {kTailLamp, Oval({0.6f, 0.75f}, {0.075f, 0.095f})},
                            {kReverseLamp, Oval({0.6f, 0.75f}, {0.035f, 0.045f})}}},
        .wheel = {.spokes = 8, .spokeWidth = 0.032f, .rim = 0.7f, .width = 0.22f},
        .plateHeight = 0.66f,
        .pipes = {0.08f},
    };
}

// The deck falls from 0.93 m near the tail to 0.5 m at the nose, and the front haunch of 0.11 m
// lifts the wings again over the wheels. The roof ends at -0.26 but the base at -0.9, which gives
// a long sloping back. The front names no panel, so its mark stays empty.
CarStyle Supercar() {
    return {
        .paint = Color::Hex(0x6E3BD1),
        .body = {.floor = 0.12f,
                 .deck = {{-1.0f, 0.9f}, {-0.6f, 0.93f}, {0.0f, 0.82f}, {0.5f, 0.79f}, {0.75f, 0.69f}, {1.0f, 0.5f}},
                 .nose = {{0.0f, 0.02f}, {0.14f, 0.04f}, {0.62f, 0.0f}, {1.0f, 0.07f}},
                 .tail = DuckTail(),
                 .sweep = {0.2f, 0.4f},
                 .haunches = {0.06f, 0.11f},
                 .rounding = {0.15f, 0.14f, 0.06f}},
        .cabin = {.base = {-0.9f, 0.58f},
                  .roof = {-0.26f, 0.1f},
                  .roofDrop = {0.04f, 0.04f},
                  .width = {0.8f, 0.56f},
                  .glassEnd = {-0.3f, -0.62f},
                  .rearWindow = {0.2f, 0.88f},
                  .top = kGlossBlack},
        .front = {.lamp = {{0.5f, 0.74f}, {0.62f, 0.97f}, {0.88f, 0.995f}, {0.95f, 0.84f}},
                  .lenses = {{kHeadLamp, {{0.54f, 0.77f}, {0.56f, 0.82f}, {0.92f, 0.905f}, {0.93f, 0.86f}}},
                             {kHeadLamp, {{0.66f, 0.91f}, {0.68f, 0.95f}, {0.86f, 0.97f}, {0.88f, 0.94f}}}}},
        .rear = {.panel = {kMesh, {{-0.2f, 0.46f}, {-0.2f, 0.74f}, {0.92f, 0.74f}, {0.8f, 0.46f}}},
                 .lamp = {{0.3f, 0.76f}, {0.22f, 0.86f}, {0.99f, 0.88f}, {0.97f, 0.74f}},
                 .lenses = {{kTailLamp, {{0.28f, 0.815f}, {0.26f, 0.845f}, {0.97f, 0.86f}, {0.97f, 0.82f}}},
                            {kTailLamp, {{0.8f, 0.76f}, {0.87f, 0.82f}, {0.97f, 0.82f}, {0.9f, 0.76f}}},
                            Bar(kReverseLamp, {0.36f, 0.772f}, {0.54f, 0.795f})}},
        .wheel = {.spokeWidth = 0.022f, .fork = 22.0f, .rim = 0.78f, .width = 0.3f},
        .plateHeight = 0.58f,
        .pipes = {0.1f, 0.24f},
        .extras = {Extra::SideIntake, Extra::Louvres},
    };
}

/// A saloon in service.
CarStyle Liveried(uint32_t paint, Extra livery, const Finish& wheels) {
    CarStyle style = Saloon();
    style.paint = Color::Hex(paint);
    style.cabin.frames = kGlossBlack;
    style.front.panel.finish = kSlats;
    // The number of spokes and the width are not named, so they fall back to 5 and 0.23 m; the
    // Saloon's ten spokes do not carry over.
    style.wheel = {.spokeWidth = 0.08f, .rim = 0.64f, .finish = wheels};
    // Police in this list is what makes MakeGlare add the roof beacons.
    style.extras = {livery};
    return style;
}

CarStyle Compact() {
    CarStyle style = Hatchback();
    style.paint = Color::Hex(0x8FB8CC);
    style.body.deck = {{-1.0f, 0.92f}, {-0.5f, 0.96f}, {0.5f, 0.94f}, {0.8f, 0.86f}, {1.0f, 0.74f}};
    style.body.rounding = {0.26f, 0.22f, 0.12f};
    // The Hatchback's gloss black top is lost with its CabinStyle, so the top goes back to the
    // paint.
    style.cabin = {.base = {-0.95f, 0.66f}, .roof = {-0.62f, 0.16f}, .roofDrop = {0.12f, 0.08f}, .pillars = {-0.14f}};
    // Builds a whole Roadster to take its face, so the round lamps follow any change made there.
    style.front = Roadster().front;
    style.front.panel.finish = kSlats;
    style.rear = {
        .lamp = Rectangle({0.66f, 0.56f}, {0.94f, 0.86f}),
        .lenses = {Bar(kTailLamp, {0.69f, 0.67f}, {0.91f, 0.83f}), Bar(kReverseLamp, {0.69f, 0.59f}, {0.91f, 0.64f})}};
    style.wheel = {.spokes = 4, .spokeWidth = 0.11f, .rim = 0.62f, .width = 0.2f};
    return style;
}

CarStyle Estate() {
    CarStyle style = Saloon();
    style.paint = Color::Hex(0x9A9FA8);
    style.body.tail = BumperTail();
    // Moves just the rear end; the front stays at 0.44. The side windows' ends are counted along
    // the cabin, so they stretch with it: -0.76 is 0.12 of the way from the rear, which at the
    // waist goes from about -0.63 to -0.81 along the body. The pillars are counted along the body
    // and stay put.
    style.cabin.base.x = -0.98f;
    style.cabin.roof.x = -0.82f;
    style.cabin.rearWindow = {0.2f, 0.8f};
    style.rear = Suv().rear;
    style.extras = {Extra::RoofRails};
    return style;
}

CarStyle Van() {
    // Tail lamps, plate height, haunches and rounding stay as the Pickup has them, and the pipe as
    // the Suv has it.
    CarStyle style = Pickup();
    style.paint = Color::Hex(0xE4E6E8);
    style.body.floor = 0.25f;
    style.body.deck = {{-1.0f, 1.25f}, {0.0f, 1.25f}, {0.66f, 1.23f}, {0.86f, 1.12f}, {1.0f, 0.98f}};
    style.body.nose = SoftNose();
    style.body.sweep = {0.04f, 0.22f};
    // No pillars are named, so the list becomes empty and the Pickup's two are gone. The side
    // glass ends at 0.4 on the cabin's scale of -1 to 1, which is 0.7 of the way from its rear, or
    // about 0.22 along the body at the waist.
    style.cabin = {.base = {-0.995f, 0.74f},
                   .roof = {-0.97f, 0.36f},
                   .roofDrop = {0.01f, 0.08f},
                   .width = {0.99f, 0.86f},
                   .glassEnd = {0.4f, 0.66f},
                   .rearWindow = {0.22f, 0.7f}};
    style.front = Suv().front;
    style.front.panel.finish = kSlats;
    style.wheel = {.spokes = 6, .spokeWidth = 0.08f, .rim = 0.6f};
    style.extras = {Extra::Cladding};
    return style;
}

CarStyle Lorry() {
    CarStyle style = Van();
    style.paint = Color::Hex(0x2A6FB0);
    style.body.floor = 0.32f;
    // The climb from 1.05 m at 0.2 to 1.36 m at 0.4 parts the low rear from the tall cab.
    style.body.deck = {{-1.0f, 1.05f}, {0.2f, 1.05f}, {0.4f, 1.36f}, {0.86f, 1.36f}, {1.0f, 1.26f}};
    style.body.nose = BluffNose();
    style.body.sweep = {0.02f, 0.12f};
    // Base and roof both begin at 0.38, so the back wall is upright. The roof sits 0.6 m below the
    // vehicle's full height. The empty rearWindow has two equal edges of 0, which means no window.
    style.cabin = {.base = {0.38f, 0.94f},
                   .roof = {0.38f, 0.8f},
                   .roofDrop = {0.0f, 0.06f},
                   .width = {0.97f, 0.86f},
                   .headroom = 0.6f,
                   .glassEnd = {-0.5f, -0.5f},
                   .rearWindow = {}};
    style.extras = {Extra::Cladding, Extra::CargoBox};
    return style;
}

}  // namespace

CarStyle StyleOf(CarShape shape) {
    switch (shape) {
        case CarShape::Hatchback: return Hatchback();
        case CarShape::Saloon: return Saloon();
        case CarShape::Coupe: return Coupe();
        case CarShape::Muscle: return Muscle();
        case CarShape::Suv: return Suv();
        case CarShape::Pickup: return Pickup();
        case CarShape::Roadster: return Roadster();
        case CarShape::Supercar: return Supercar();
        case CarShape::Police: return Liveried(0x14224A, Extra::Police, kGunmetal);
        case CarShape::Taxi: return Liveried(0xF4B81C, Extra::Taxi, kAlloy);
        case CarShape::Compact: return Compact();
        case CarShape::Estate: return Estate();
        case CarShape::Van: return Van();
        // Leaves the switch so that the function ends in a return on every path. A value without a
        // case would also come out as a Lorry.
        case CarShape::Lorry: break;
    }
    return Lorry();
}

}  // namespace art::car

/*
 * Builds a car's mesh from its Coachwork, one half at a time through DrawBothSides, with the
 * markings added for the whole car at the end. IsFar and IsFine choose how much is built and
 * whether panels are sunk into the skin or laid over it. DrawBody and DrawCabin each start from a
 * skin of their own, let the panels cut their openings, and only then draw what is left of it, so
 * the cuts have to come first.
 */
#include "art/cars/parts.hpp"

namespace art::car {
namespace {

constexpr float kSeamWidth = 0.009f;
constexpr float kPipeRadius = 0.048f;

/// Sinks a panel into a fine skin, and lays it over a coarser one. Returns its surface.
Skin Inlay(MeshBuilder& mesh, const Coachwork& car, Skin& skin, View view, const Mark& mark, const Finish& wall,
           float depth) {
    if (!car.IsFine()) {
        Skin panel = skin.Within(view, mark.outline).Lifted(car.LayerGap());
        panel.Draw(mesh, mark.finish);
        return panel;
    }
    // Takes the outline out of `skin` itself, so the caller's later Draw leaves an opening there.
    // The wall then joins its rim to the sunken panel.
    const Skin panel = skin.Cut(view, mark.outline);
    panel.DrawWall(mesh, wall, -depth);
    panel.Draw(mesh, mark.finish, -depth);
    return panel.Lifted(-depth);
}

void DrawFace(MeshBuilder& mesh, const Coachwork& car, Skin& skin, View end) {
    const bool isFront = end == View::Front;
    const FaceStyle& face = isFront ? car.style.front : car.style.rear;
    if (car.IsFar()) {
        car.Apply(mesh, end, isFront ? kHeadLamp : kTailLamp, car.Softened(face.lamp));
        if (isFront) car.Apply(mesh, end, kPlastic, car.Softened(face.panel.outline));
        return;
    }
    // A panel whose finish has holes sits deeper, to read as an open grille. Inlay uses the depth
    // only on a fine car.
    const float depth = face.panel.finish.holes.y > 0.0f ? 0.035f : 0.004f;
    Inlay(mesh, car, skin, end, {face.panel.finish, car.Softened(face.panel.outline)}, kGlossBlack, depth);
    car.Apply(mesh, end, isFront ? kClearLens : kRedLens, car.Softened(face.lamp));
    int layer = 0;
    for (const Mark& lens : face.lenses) {
        const bool isRound = lens.outline.size() > 4;
        // Round lenses, those with more than 4 corners, alternate between layers 1 and 2, so that
        // one overlapping the last does not share its surface. Others go on layer 1, and a round
        // one straight after them on 2.
        layer = isRound ? layer % 2 + 1 : 1;
        car.Apply(mesh, end, lens.finish, isRound ? car.Softened(lens.outline) : lens.outline, layer);
    }
}

void DrawCabin(MeshBuilder& mesh, const Coachwork& car) {
    constexpr float kGlassDepth = 0.012f;
    const CabinStyle& style = car.style.cabin;
    Skin skin = car.cabinSkin;
    const auto glaze = [&](View view, const Outline& outline, Vec2 reach, const Finish& frame) {
        return Inlay(mesh, car, skin, view, {kGlass, car.Softened(outline, reach)}, frame, kGlassDepth);
    };

    // The outline starts at -0.5, past the middle of the car, so that its softened corners stay
    // away from the line where the halves meet.
    glaze(View::Front, {{-0.5f, -0.2f}, {-0.5f, 0.87f}, {0.88f, 0.85f}, {0.93f, -0.2f}}, {0.1f, 0.08f}, kGlossBlack);
    const Outline windows{{style.glassEnd.x, 0.13f}, {style.glassEnd.y, 0.82f}, {0.91f, 0.82f}, {0.93f, 0.13f}};
    const Skin side = glaze(View::Side, windows, {0.07f, 0.14f}, style.frames);
    if (!car.IsFar()) {
        for (const float pillar : style.pillars) {
            // The post leans back by 0.2 from foot to top. It runs the car's full height because
            // it is stroked on the pane, which bounds it.
            const Outline post{{car.Z(pillar) + 0.1f, 0.0f}, {car.Z(pillar) - 0.1f, car.frame.size.y}};
            side.Stroke(mesh, kPlastic, View::Profile, post, 0.075f, car.LayerGap());
        }
    }
    // A span whose x is not below its y means a cabin with no rear window, and so no brake lamp in
    // it either.
    const Vec2 span = style.rearWindow;
    if (span.x < span.y) {
        const Skin rear = glaze(View::Rear, {{-0.5f, span.x}, {-0.5f, span.y}, {0.8f, span.y}, {0.85f, span.x}},
                                {0.12f, 0.12f}, kGlossBlack);
        const Outline brakeLamp = Rectangle({0.0f, span.y - 0.06f}, {0.24f, span.y - 0.025f});
        if (!car.IsFar()) rear.Within(View::Rear, brakeLamp).Draw(mesh, kBrakeLamp, car.LayerGap());
    }

    // Canvas is the whole hood; any other finish is the roof panel alone.
    const bool isHood = style.top.gloss == kCanvas.gloss;
    if (!style.top.painted && !isHood) {
        // These cuts take the roof and everything above 0.82, the height where the side windows
        // end, so the Draw below paints only what remains.
        skin.Cut(View::Side, Rectangle({-2.0f, 0.82f}, {2.0f, 2.0f})).Draw(mesh, style.top);
        skin.Cut(View::Top, Rectangle({-1.0f, -0.86f}, {0.78f, 0.86f})).Draw(mesh, style.top);
        skin.Cut(View::Rear, Rectangle({-1.0f, 0.82f}, {2.0f, 2.0f})).Draw(mesh, style.top);
        skin.Cut(View::Front, Rectangle({-1.0f, 0.82f}, {2.0f, 2.0f})).Draw(mesh, style.top);
    }
    skin.Draw(mesh, isHood ? style.top : kPaint);
}

/// The dark core between the wheels, the floor, and the linings of the arches.
void DrawUnderside(MeshBuilder& mesh, const Coachwork& car) {
    if (car.IsFar()) {
        for (const float axle : car.Axles()) {
            kVoid.Dip(mesh);
            MeshBuilder::Points arch;
            for (const Vec2& place : car.Arch(axle))
                arch.emplace_back(car.frame.size.x / 2.0f - 0.02f, place.y, place.x);
            // Reversing the points turns the winding, and with it the side from which the polygon
            // is seen.
            std::ranges::reverse(arch);
            mesh.Polygon(arch);
        }
        return;
    }
    kVoid.Dip(mesh);
    const float inner = car.frame.track / 2.0f - 0.22f;
    for (const float axle : car.Axles()) {
        MeshBuilder::Points wall;
        Vec3 lastEdge;
        for (const Vec2& place : car.Arch(axle)) {
            const Vec3 edge(car.Flank(place).x - 0.004f, place.y, place.x);
            // The lining's inner edge is held to 1.8 wheel radii: with a radius of 0.33 it rises
            // no higher than 0.594, even where the arch does.
            const Vec3 deep(inner, std::min(place.y, car.frame.wheelRadius * 1.8f), place.x);
            // The first place has no neighbour to join. After that wall.front() is the previous
            // deep point, because each is inserted at the front; this also leaves `wall` in
            // reverse order, as in the far version.
            if (!wall.empty()) mesh.Quad(edge, lastEdge, wall.front(), deep);
            wall.insert(wall.begin(), deep);
            lastEdge = edge;
        }
        mesh.Polygon(wall);
    }
    // The floor box reaches from the middle of the car to `inner`, and stops 0.05 short of the
    // body at either end so that it does not poke through.
    const Vec3 rear = car.body.On(View::Rear, {0.7f, 0.0f}).position;
    const Vec3 front = car.body.On(View::Front, {0.7f, 0.0f}).position;
    mesh.Box({inner / 2.0f, car.style.body.floor + 0.1f, (front.z + rear.z) / 2.0f},
             {inner, 0.16f, front.z - rear.z - 0.1f}, box_faces::kBottom | box_faces::kBack | box_faces::kRight);
}

void DrawDoors(MeshBuilder& mesh, const Coachwork& car) {
    const CabinStyle& cabin = car.style.cabin;
    const float sill = car.style.body.floor + 0.11f;
    // Whichever lies further back: 0.16 behind the front of the cabin's base, or 0.1 behind the
    // front wheel arch. The door thus never cuts into the arch.
    const float hinge = std::min(car.Z(cabin.base.y) - 0.16f, car.Axles()[1] - car.ArchRadius() - 0.1f);
    std::vector<float> edges{hinge};
    for (const float pillar : cabin.pillars) edges.push_back(car.Z(pillar) - 0.03f);
    // Without pillars the door still needs a rear edge.
    if (edges.size() == 1) edges.push_back(hinge - 1.08f);

    const float rearmost = car.Axles()[0] + car.ArchRadius() + 0.1f;
    for (const float edge : edges) {
        const float waist = car.Flank({edge, car.frame.size.y}).y - 0.015f;
        // Moves the foot of a rear edge forward to clear the rear arch. With `rearmost` at -0.8,
        // an edge at -0.95 gets its foot at -0.74 and not at -0.85.
        const float foot = edge == hinge ? edge - 0.03f : std::max(edge + 0.1f, rearmost + 0.06f);
        const Outline seam{{edge, waist}, {edge, waist - 0.16f}, {foot, sill + 0.16f}, {foot, sill}};
        car.bodySkin.Stroke(mesh, kSeam, View::Profile, seam, kSeamWidth, car.LayerGap());
        // The front seam carries no handle. The comparison is exact, since `hinge` was put in the
        // list unchanged.
        if (edge == hinge) continue;
        const Vec3 handle = car.Flank({edge + 0.17f, waist - 0.15f});
        (cabin.frames.metallic > 0.0f ? kChrome : kPlastic).Dip(mesh);
        mesh.Box(handle, {0.04f, 0.026f, 0.15f}, box_faces::kAll & ~box_faces::kLeft);
    }
}

void DrawLids(MeshBuilder& mesh, const Coachwork& car) {
    const float lift = car.LayerGap();
    const Outline bonnet{{0.72f, car.style.cabin.base.y}, {0.6f, 0.93f}};
    car.bodySkin.Stroke(mesh, kSeam, View::Top, bonnet, kSeamWidth, lift);
    const Outline boot{{0.0f, 0.49f}, {0.6f, 0.49f}, {0.68f, 0.58f}, {0.68f, 0.99f}};
    car.bodySkin.Stroke(mesh, kSeam, View::Rear, boot, kSeamWidth, lift / 2.0f);
}

void DrawMirror(MeshBuilder& mesh, const Coachwork& car) {
    const Vec3 root = car.cabin.On(View::Side, {0.76f, 0.16f}).position;
    // Keeps the mirror's middle at least 0.02 outside the car's half width, however far the cabin
    // leans in.
    const Vec3 middle(std::max(root.x + 0.13f, car.frame.size.x / 2.0f + 0.02f), root.y + 0.05f, root.z - 0.02f);
    if (!car.IsFine()) {
        kPlastic.Dip(mesh);
        return mesh.Box(middle - kRight * 0.03f, {0.2f, 0.1f, 0.07f}, box_faces::kAll & ~box_faces::kLeft);
    }
    kPlastic.Dip(mesh);
    mesh.Beam(root - kUp * 0.02f, middle - kUp * 0.03f, {0.05f, 0.025f}, false);
    std::vector<MeshBuilder::Points> shell;
    // Each ring is an offset along the car and a scale: full size at the back, where the glass
    // goes, and 0.55 at the front.
    for (const Vec2 ring : {Vec2(-0.035f, 1.0f), Vec2(0.01f, 0.95f), Vec2(0.05f, 0.55f)}) {
        shell.emplace_back();
        for (const Vec2 point : Outline{{-0.085f, -0.03f},
                                        {-0.085f, 0.03f},
                                        {-0.05f, 0.05f},
                                        {0.06f, 0.055f},
                                        {0.095f, 0.03f},
                                        {0.085f, -0.025f},
                                        {0.04f, -0.048f},
                                        {-0.05f, -0.048f}}) {
            shell.back().push_back(middle + Vec3(point * ring.y, ring.x - point.x * 0.2f));
        }
    }
    (car.style.cabin.top.painted ? kPaint : kGlossBlack).Dip(mesh);
    // The start stays open because the glass polygon below closes that ring.
    mesh.Loft(shell, {.capStart = false, .creaseAngle = 70.0f});
    kGlass.Dip(mesh);
    mesh.Polygon(shell.front());
}

void DrawPipes(MeshBuilder& mesh, const Coachwork& car) {
    for (const float across : car.style.pipes) {
        // Has to stay in scope while the pipe is built, since the shapes below are given about the
        // pipe's mouth.
        const auto placed = mesh.At(PipePlace(car, across), FromEuler(-90.0f, 0.0f, 0.0f));
        kChrome.Dip(mesh);
        mesh.Lathe({{kPipeRadius, -0.2f}, {kPipeRadius, 0.0f}, {kPipeRadius * 0.78f, 0.0f}}, 10, 50.0f);
        kVoid.Dip(mesh);
        // Slightly wider than the lip's opening of 0.78, so that no gap shows around it.
        mesh.Disc({}, kPipeRadius * 0.8f, 10);
    }
}

void DrawLoadBed(MeshBuilder& mesh, const Coachwork& car, Skin& skin) {
    constexpr float kDepth = 0.34f;
    const Outline opening = Rectangle({-0.5f, -0.95f}, {0.85f, car.style.cabin.base.x - 0.02f});
    if (car.IsFar()) return car.Apply(mesh, View::Top, kPlastic, opening);
    // Cuts the caller's skin, so this has to run before DrawBody draws it.
    Skin bed = skin.Cut(View::Top, opening);
    bed.DrawWall(mesh, kPlastic, -kDepth);
    bed.Draw(mesh, kRubber, -kDepth);
}

}  // namespace

void DrawBody(MeshBuilder& mesh, const Coachwork& car) {
    DrawBothSides(mesh, [&](MeshBuilder& half) {
        Skin skin = car.bodySkin;
        DrawFace(half, car, skin, View::Front);
        DrawFace(half, car, skin, View::Rear);
        if (car.style.Has(Extra::LoadBed)) DrawLoadBed(half, car, skin);
        skin.Draw(half, kPaint);
        DrawCabin(half, car);
        DrawUnderside(half, car);
        DrawExtras(half, car);
        if (!car.IsFar()) DrawMirror(half, car);
        // Leaves only the lambda; the markings are still drawn.
        if (!car.IsFine()) return;
        DrawDoors(half, car);
        DrawLids(half, car);
        DrawPipes(half, car);
    });
    DrawMarkings(mesh, car);
}

// Averages the lamp's corners, so the outline must not be empty. A middle at 0.5 is moved out to
// 0.7, while one at 0.8 stays.
Vec3 LampPlace(const Coachwork& car, View end) {
    const Outline& lamp = (end == View::Front ? car.style.front : car.style.rear).lamp;
    Vec2 sum;
    for (const Vec2& corner : lamp) sum += corner;
    const Vec2 middle = sum / static_cast<float>(lamp.size());
    // A lamp that spans the car is brightest at its ends.
    return car.body.On(end, {std::max(middle.x, 0.7f), middle.y}).position;
}

// DrawPipes places its pipes here too, so the point returned is the mouth, 0.05 behind the body's
// surface.
Vec3 PipePlace(const Coachwork& car, float across) {
    return car.body.On(View::Rear, {across, 0.09f}).position - kForward * 0.05f;
}

Vec3 RoofPlace(const Coachwork& car) { return car.cabin.On(View::Top, {0.0f, 0.0f}).position; }

}  // namespace art::car

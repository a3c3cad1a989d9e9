/*
 * Turns one vehicle shape at one level of detail into its meshes and the places on it for lamps,
 * pipes and kit. MeshesOf looks the pair up in a shared map and, on a miss, hands a new Coachwork
 * to Make. Make gathers geometry in builders, and Seated shades the body and the kit as it builds
 * them. Coarser levels fold first the stock kit and then the wheels into the body mesh.
 */
#include "art/cars/car_meshes.hpp"

#include "engine/core/per_run.hpp"

namespace art::car {
namespace {

PerRun<std::map<std::pair<CarShape, Detail>, CarMeshes>> made;

/// Darkens the paint towards the road, which no light here would do, and so seats the car.
MeshPtr Seated(MeshBuilder mesh, const Coachwork& car) {
    const float floor = car.style.body.floor;
    // With a floor of 0.18 m the paint keeps 0.74 of its brightness up to 0.08 m and all of it
    // from 0.63 m.
    for (MeshBuilder::Vertex& vertex : mesh.vertices) {
        vertex.color =
            vertex.color.Scaled(Lerp(0.74f, 1.0f, SmoothStep(floor - 0.1f, floor + 0.45f, vertex.position.y)));
    }
    return mesh.Build();
}

MeshPtr MakeGlare(const Coachwork& car) {
    MeshBuilder mesh;
    const auto add = [&](const Finish& finish, const Vec3& place, float radius) {
        finish.Dip(mesh);
        mesh.Billboard(place, radius);
    };
    for (const float side : {-1.0f, 1.0f}) {
        const Vec3 mirror(side, 1.0f, 1.0f);
        add(kHeadLamp, LampPlace(car, View::Front) * mirror, 0.5f);
        add(kTailLamp, LampPlace(car, View::Rear) * mirror, 0.42f);
        if (!car.style.Has(Extra::Police)) continue;
        add(side < 0.0f ? kRedBeacon : kBlueBeacon, RoofPlace(car) + Vec3(0.32f * side, 0.1f, 0.0f), 1.1f);
    }
    return mesh.Build();
}

MeshPtr MakeShadow(const CarFrame& frame) {
    MeshBuilder mesh;
    mesh.Plane({0.0f, 0.03f, frame.bodyShift}, {frame.size.x * 1.55f, frame.size.z * 1.36f});
    return mesh.Build();
}

void FindPlaces(CarMeshes& meshes, const Coachwork& car) {
    meshes.headLamp = LampPlace(car, View::Front);
    meshes.tailLamp = LampPlace(car, View::Rear);
    meshes.roof = RoofPlace(car);
    const Vec3 toLeft(-1.0f, 1.0f, 1.0f);
    for (const float across : car.style.pipes) {
        // The right pipe comes first, then its twin, so the list holds an even number of places.
        meshes.pipes.insert(meshes.pipes.end(), {PipePlace(car, across), PipePlace(car, across) * toLeft});
    }
    meshes.kitPivots = {car.body.On(View::Front, {0.0f, 0.3f}).position, car.body.On(View::Rear, {0.0f, 0.3f}).position,
                        car.Flank({car.Axles()[1], car.frame.wheelRadius * 2.0f}) * toLeft,
                        car.body.On(View::Side, {0.0f, 0.1f}).position * toLeft, SpoilerPlace(car, 0.0f)};
}

CarMeshes Make(const Coachwork& car) {
    CarMeshes meshes{.glare = MakeGlare(car), .shadow = MakeShadow(car.frame), .paint = car.style.paint};
    FindPlaces(meshes, car);

    MeshBuilder body;
    DrawBody(body, car);
    for (const KitDesign& design : KitDesigns()) {
        if (!car.IsFine() && !design.IsStock()) continue;
        MeshBuilder part;
        DrawBothSides(car.IsFine() ? part : body, [&](MeshBuilder& half) { design.drawRightHalf(half, car); });
        if (car.IsFine()) meshes.kit.push_back({design, Seated(std::move(part), car)});
    }

    MeshBuilder wheel;
    DrawWheel(wheel, car);
    if (car.IsFar()) {
        for (int i = 0; i < 4; ++i) {
            const Vec3 place = WheelPlace(car.frame, i);
            // The wheel mesh is a right one, so places with negative x turn it half round.
            const auto placed = body.At(place, place.x < 0.0f ? 180.0f : 0.0f);
            body.Append(wheel);
        }
    } else {
        meshes.wheel = wheel.Build();
    }
    // Comes after the far wheels are appended, so that they are shaded with the body, and last
    // because it gives the builder away.
    meshes.body = Seated(std::move(body), car);
    return meshes;
}

}  // namespace

const CarMeshes& MeshesOf(CarShape shape, const CarFrame& frame, Detail detail) {
    const std::pair key(shape, detail);
    // Later insertions do not move a map's elements, so references handed out before stay valid.
    if (!made->contains(key)) made->emplace(key, Make(Coachwork(StyleOf(shape), frame, detail)));
    return made->at(key);
}

Vec3 WheelPlace(const CarFrame& frame, int index) {
    // Index 2 gives (-0.5, -0.5), the left rear corner.
    const Vec2 corner(index % 2 == 0 ? -0.5f : 0.5f, index < 2 ? 0.5f : -0.5f);
    return {frame.track * corner.x, frame.wheelRadius, frame.wheelbase * corner.y};
}

}  // namespace art::car

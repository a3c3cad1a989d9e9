/*
 * Draws small pictures of a car on the processor and keeps them. KitPartPicture looks one up by
 * shape and part name; on a miss, Model builds the car as loose triangles with the shown part
 * marked, and Draw projects them along the eye's direction, fills them through a depth buffer at
 * kSamples times the size and averages the samples down. EyeFor chooses that direction from the
 * part's category. The map of finished pictures is the only state that outlives a call.
 */
#include "art/cars/kit_pictures.hpp"

#include "art/cars/car_meshes.hpp"
#include "art/cars/car_style.hpp"
#include "art/cars/parts.hpp"
#include "engine/core/per_run.hpp"

#include <map>

namespace art::car {
namespace {

constexpr int kSamples = 2;      ///< A side: each pixel averages that many squared, which smooths the edges.
constexpr float kMargin = 3.0f;  ///< Pixels left clear round the car.
constexpr Color kCar = Color::Hex(0xB4BDCB);

struct Triangle {
    Vec3 a, b, c;
    bool isPart;
};

/// Where each category shows best: the way from the car towards the eye.
Vec3 EyeFor(KitCategory category) {
    // The numbers need not have unit length, but the result must: Draw measures depth along it and
    // adds a fixed bias to that depth.
    switch (category) {
        case KitCategory::FrontBumper: return Normalize(Vec3(0.62f, 0.34f, 0.74f));
        case KitCategory::RearBumper: return Normalize(Vec3(-0.62f, 0.34f, -0.74f));
        case KitCategory::WideBody: return Normalize(Vec3(0.86f, 0.3f, 0.46f));
        case KitCategory::SideSkirt: return Normalize(Vec3(1.0f, 0.2f, 0.12f));
        case KitCategory::Spoiler: return Normalize(Vec3(-0.52f, 0.56f, -0.66f));
    }
    // Reached only by a value outside the enumeration.
    return kForward;
}

// Copies the corners out of the indexed mesh, so the triangles stay valid after the builder is
// gone.
void Collect(const MeshBuilder& mesh, bool isPart, std::vector<Triangle>& into) {
    for (const MeshBuilder::Face& face : mesh.faces) {
        into.push_back(
            {mesh.vertices[face.a].position, mesh.vertices[face.b].position, mesh.vertices[face.c].position, isPart});
    }
}

/// The car with every stock part, save in the category shown, where the named part stands instead.
std::vector<Triangle> Model(const Coachwork& car, const KitDesign* shown) {
    MeshBuilder rest;
    MeshBuilder part;
    DrawBody(rest, car);
    for (const KitDesign& design : KitDesigns()) {
        // Compares addresses, so `shown` must point into the array that KitDesigns() returns, not
        // at a copy of a design.
        const bool isShown = &design == shown;
        const bool replaced = shown != nullptr && design.category == shown->category;
        // With a spoiler shown, the stock bumpers and skirts are drawn, the stock spoiler is
        // skipped and the shown one goes into `part`. A stock part that is itself shown is still
        // drawn and picked out. With null, every stock part is drawn.
        if (!isShown && (replaced || !design.IsStock())) continue;
        DrawBothSides(isShown ? part : rest, [&](MeshBuilder& half) { design.drawRightHalf(half, car); });
    }
    MeshBuilder wheel;
    DrawWheel(wheel, car);
    for (int i = 0; i < 4; ++i) {
        // DrawWheel makes a right wheel, so those at negative x are turned half round to face
        // outwards.
        const Vec3 place = WheelPlace(car.frame, i);
        const auto placed = rest.At(place, place.x < 0.0f ? 180.0f : 0.0f);
        rest.Append(wheel);
    }
    std::vector<Triangle> triangles;
    Collect(rest, false, triangles);
    Collect(part, true, triangles);
    return triangles;
}

// Twice the signed area of the triangle a, b, p: positive when p lies to the left of the way from
// a to b. For (0,0), (2,0) and (0,3) it is 6.
float Edge(Vec2 a, Vec2 b, Vec2 p) { return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x); }

/// Flat shaded, seen from far off along `eye`, fitted to the picture.
Bitmap Draw(const std::vector<Triangle>& triangles, const Vec3& eye, const Color& highlight) {
    // The eye must not look straight up or down, or this cross product would have no direction.
    const Vec3 right = Normalize(Cross(-eye, kUp));
    const Vec3 up = Cross(right, -eye);
    // The light stands above and to the left of the eye, so faces turned different ways get
    // different shades.
    const Vec3 light = Normalize(eye + up * 0.8f - right * 0.5f);
    const auto flat = [&](const Vec3& p) { return Vec2(Dot(p, right), Dot(p, up)); };

    Vec2 low(kInfinity), high(-kInfinity);
    for (const Triangle& t : triangles) {
        for (const Vec3& p : {t.a, t.b, t.c}) {
            low = glm::min(low, flat(p));
            high = glm::max(high, flat(p));
        }
    }
    const int width = kKitPictureWidth * kSamples;
    const int height = kKitPictureHeight * kSamples;
    const Vec2 room = Vec2(width, height) - 2.0f * kMargin * kSamples;
    // The floor keeps the scale finite when the model has no width or height in this view.
    const Vec2 extent = glm::max(high - low, Vec2(1e-3f));
    // One scale for both axes keeps the proportions. The room is 468 by 228 samples, so a car seen
    // as 4.5 by 1.5 gets min(104, 152) = 104 and fills the width.
    const float scale = std::min(room.x / extent.x, room.y / extent.y);
    const Vec2 offset = Vec2(width, height) * 0.5f - (low + high) * 0.5f * scale;

    // Depth grows towards the eye, so the buffer starts at minus infinity and the greater value
    // wins.
    std::vector<float> depth(static_cast<size_t>(width) * height, -kInfinity);
    std::vector<Color> color(depth.size(), kClear);
    for (const Triangle& t : triangles) {
        Vec3 normal = Cross(t.b - t.a, t.c - t.a);
        if (LengthSquared(normal) < 1e-12f) continue;
        normal = Normalize(normal);
        // Faces are lit from whichever side is seen, so the winding of the triangles does not
        // matter here and none is culled.
        if (Dot(normal, eye) < 0.0f) normal = -normal;
        const float shade = 0.4f + 0.6f * std::max(Dot(normal, light), 0.0f);
        const Color fill = (t.isPart ? highlight : kCar).Scaled(shade).WithAlpha(1.0f);

        const Vec2 a = flat(t.a) * scale + offset, b = flat(t.b) * scale + offset, c = flat(t.c) * scale + offset;
        const float area = Edge(a, b, c);
        // A triangle seen edge-on covers no samples, and its area is the divisor of the weights
        // below.
        if (std::abs(area) < 1e-6f) continue;
        const float da = Dot(t.a, eye), db = Dot(t.b, eye), dc = Dot(t.c, eye);
        const int x0 = std::max(0, static_cast<int>(std::floor(std::min({a.x, b.x, c.x}))));
        const int x1 = std::min(width - 1, static_cast<int>(std::ceil(std::max({a.x, b.x, c.x}))));
        const int y0 = std::max(0, static_cast<int>(std::floor(std::min({a.y, b.y, c.y}))));
        const int y1 = std::min(height - 1, static_cast<int>(std::ceil(std::max({a.y, b.y, c.y}))));
        for (int y = y0; y <= y1; ++y) {
            for (int x = x0; x <= x1; ++x) {
                const Vec2 p(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
                // Each weight belongs to the corner opposite its edge, and the three add up to 1.
                // Dividing by the signed area makes them positive inside for either winding.
                const float wa = Edge(b, c, p) / area, wb = Edge(c, a, p) / area, wc = Edge(a, b, p) / area;
                if (wa < 0.0f || wb < 0.0f || wc < 0.0f) continue;
                // A part lies on the body it covers: it wins a near tie, so that it is never hidden under it.
                const float z = wa * da + wb * db + wc * dc + (t.isPart ? 0.01f : 0.0f);
                const size_t at = static_cast<size_t>(y) * width + x;
                if (z <= depth[at]) continue;
                depth[at] = z;
                color[at] = fill;
            }
        }
    }

    Bitmap picture(kKitPictureWidth, kKitPictureHeight);
    for (int y = 0; y < kKitPictureHeight; ++y) {
        for (int x = 0; x < kKitPictureWidth; ++x) {
            Vec4 sum(0.0f);
            for (int sy = 0; sy < kSamples; ++sy) {
                for (int sx = 0; sx < kSamples; ++sx) {
                    const Color& sample = color[static_cast<size_t>(y * kSamples + sy) * width + x * kSamples + sx];
                    // Colours are weighted by alpha, so that clear samples do not tint the edges.
                    // With one sample of four covered, the sum is a quarter of the colour with
                    // alpha 0.25, and dividing by alpha below restores the full colour.
                    sum += Vec4(sample.r * sample.a, sample.g * sample.a, sample.b * sample.a, sample.a);
                }
            }
            sum /= static_cast<float>(kSamples * kSamples);
            const float alpha = sum.w;
            picture.Set(x, y, alpha > 0.0f ? Color{sum.x / alpha, sum.y / alpha, sum.z / alpha, alpha} : kClear);
        }
    }
    return picture;
}

}  // namespace

const Bitmap& KitPartPicture(CarShape shape, const CarFrame& frame, std::string_view partName, const Color& highlight) {
    // Neither the frame nor the highlight is in the key: whatever the first call passes is what
    // later calls for the same shape and part get back. A map keeps its entries in place, so
    // references handed out earlier survive new insertions.
    static PerRun<std::map<std::pair<CarShape, std::string>, Bitmap>> made;
    const std::pair key(shape, std::string(partName));
    if (const auto found = made->find(key); found != made->end()) return found->second;

    const std::span<const KitDesign> designs = KitDesigns();
    const auto named = std::ranges::find(designs, partName, &KitDesign::name);
    const KitDesign* shown = named != designs.end() ? &*named : nullptr;
    const Coachwork car(StyleOf(shape), frame, Detail::Fine);
    // Without a matching design, the car is seen from the front bumper's direction.
    const Vec3 eye = EyeFor(shown != nullptr ? shown->category : KitCategory::FrontBumper);
    return made->emplace(key, Draw(Model(car, shown), eye, highlight)).first->second;
}

}  // namespace art::car

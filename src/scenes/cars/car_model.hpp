#pragma once

#include "art/cars/car_shape.hpp"
#include "engine/render/material.hpp"
#include "engine/scene/component.hpp"

#include <array>
#include <optional>

class CarController;
class LodGroup;
enum class CarBodyType;
struct CarTuning;
struct Chassis;
namespace art::car {
struct CarFrame;
}

/// The colour and the lamps of one car model. Head and tail lamps come on by themselves at night. It lights only the
/// lenses and their glare: a template adds any `Light` that is to fall on the street.
class CarLook final : public Component {
public:
    CarLook(MaterialPtr paint, MaterialPtr trim, MaterialPtr glare);

    Ref<CarController> car;  ///< While set, it decides `braking` and `reversing`.
    bool braking = false;
    bool reversing = false;
    bool flashing = false;  ///< The light bar, where there is one.

    /// Has no effect on a part that has since been given a paint material of its own.
    void SetPaint(const Color& color) { paint->color = color; }
    /// How brightly the bar's red and blue halves shine now, 0..1, for lights that flash in time with it.
    Vec2 BarBrightness() const;

private:
    void LateUpdate() override;

    MaterialPtr paint;
    MaterialPtr trim;
    MaterialPtr glare;
};

enum class CarDetail {
    Hero,     ///< For the player and the showroom: the finest mesh, and the body kit with its stock parts showing.
    Traffic,  ///< A light mesh that gets lighter with distance and then fades out; no kit.
};

struct CarModelOptions {
    CarDetail detail = CarDetail::Hero;
    std::optional<Color> paint;   ///< Without one it wears its shape's own colour or livery.
    float fadeDistance = 260.0f;  ///< Traffic only: metres from the camera at which it has faded out.
};

/// The parts of a model. Points are in the space of `body`: on the road, midway between the axles.
struct CarModel {
    SceneObject& body;  ///< Holds the paint node, whose name has "paint" in it, and the kit roots.
    CarLook& look;
    Ref<LodGroup> lods;                      ///< Traffic only. Its opacity fades the whole car.
    std::array<Ref<SceneObject>, 4> wheels;  ///< Front left, front right, rear left, rear right.
    /// Hero only, by `ShowBodyCategoryPart`. Their children are the parts, each named "LOD0_" and its catalogue name.
    std::array<Ref<SceneObject>, 5> kitRoots;
    std::array<Vec3, 5> kitPivots;    ///< Where to look to see each category.
    List<Ref<SceneObject>> exhausts;  ///< Hero only: at the pipes' mouths, with z pointing out.
    Vec3 headLamp;                    ///< The right one; the left mirrors it.
    Vec3 tailLamp;                    ///< Likewise.
    Vec3 lightBar;                    ///< The middle of the roof.
    Vec3 size;                        ///< Width, height and length, without mirrors and spoilers.
};

art::CarShape ShapeOf(CarBodyType type);
/// The chassis that the shape is modelled around, for `BuildChassis`.
const CarTuning& TuningOf(art::CarShape shape);
/// The content path of that chassis.
std::string ChassisPath(art::CarShape shape);
/// The measures that the shape's meshes are drawn to.
art::car::CarFrame FrameOf(art::CarShape shape);

/// A car that stands still on its wheels, with the road at the origin of `parent`.
CarModel AddCarModel(SceneObject& parent, art::CarShape shape, const CarModelOptions& options = {});
/// Dresses a chassis: the wheels turn with its hubs and the lamps follow its controller.
CarModel AddCarModel(const Chassis& chassis, art::CarShape shape, const CarModelOptions& options = {});

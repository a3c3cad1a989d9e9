#pragma once

#include "art/cars/coachwork.hpp"

#include <span>

/// The makers of a car's pieces, which `CarMeshes` puts together.
namespace art::car {

/// The whole body but for its kit.
void DrawBody(MeshBuilder& mesh, const Coachwork& car);
/// The right half of the style's extras.
void DrawExtras(MeshBuilder& mesh, const Coachwork& car);
/// What cannot be mirrored: words on plates, signs and doors, and the two colours of a light bar.
void DrawMarkings(MeshBuilder& mesh, const Coachwork& car);
/// A right wheel around the origin, turning about x.
void DrawWheel(MeshBuilder& mesh, const Coachwork& car);

/// The middle of the right lamp of the nose or the tail.
Vec3 LampPlace(const Coachwork& car, View end);
/// The mouth of the exhaust pipe that far across.
Vec3 PipePlace(const Coachwork& car, float across);
/// The middle of the roof.
Vec3 RoofPlace(const Coachwork& car);

enum class KitCategory { FrontBumper, RearBumper, WideBody, SideSkirt, Spoiler };

struct KitDesign {
    KitCategory category;
    std::string_view name;  ///< As in the catalogue.
    void (*drawRightHalf)(MeshBuilder&, const Coachwork&);
    float wheelSpacer = 0.0f;  ///< Metres by which the wheels move out to fill it.

    bool IsStock() const { return name.ends_with("_Stock"); }
};

/// Each fits every style.
std::span<const KitDesign> KitDesigns();
/// Where the spoilers stand, that far across.
Vec3 SpoilerPlace(const Coachwork& car, float across);

}  // namespace art::car

#pragma once

#include "art/cars/car_shape.hpp"
#include "art/cars/coachwork.hpp"
#include "engine/render/bitmap.hpp"

#include <string_view>

namespace art::car {

inline constexpr int kKitPictureWidth = 240;
inline constexpr int kKitPictureHeight = 120;

/// A picture of one body-kit part fitted to its car, for the part's button: the car in pale grey with the part picked
/// out in `highlight`, seen from where that part shows best, on a clear ground. Made at the first call for each shape
/// and part and kept for the run, so a shape must always come with the same frame. A part that no design is named
/// after shows the car alone.
const Bitmap& KitPartPicture(CarShape shape, const CarFrame& frame, std::string_view partName, const Color& highlight);

}  // namespace art::car

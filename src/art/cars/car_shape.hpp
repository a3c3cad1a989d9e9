#pragma once

namespace art {

/// Every vehicle that can be modelled. The player's come first, in the order of the catalogue's body types.
enum class CarShape {
    Hatchback,
    Saloon,
    Coupe,
    Muscle,
    Suv,
    Pickup,
    Roadster,
    Supercar,
    Police,
    Taxi,
    Compact,
    Estate,
    Van,
    Lorry,
};

inline constexpr int kCarShapeCount = static_cast<int>(CarShape::Lorry) + 1;

}  // namespace art

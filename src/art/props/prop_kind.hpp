/*
 * Names the kinds of street prop and counts them for tables indexed by kind.
 */
#pragma once

enum class PropKind { Cone, Bin, Bench, Hydrant, Fence, Barrel, Crate, StreetLamp, Lantern };

// Right only while Lantern stays last.
inline constexpr int kPropKinds = static_cast<int>(PropKind::Lantern) + 1;

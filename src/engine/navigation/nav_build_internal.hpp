#pragma once

#include "engine/navigation/nav_mesh.hpp"

#include <DetourNavMesh.h>

#include <atomic>

/// Owns something that Recast or Detour allocated.
template <class T>
using NavOwner = std::unique_ptr<T, void (*)(T*)>;

/// Touches nothing but its arguments, so any thread may call it. Empty when there is no ground, or when `cancelled`
/// was set on the way. Throws when Recast fails.
NavOwner<dtNavMesh> BuildNavMesh(const NavGeometry& geometry, const NavSettings& settings,
                                 const std::atomic<bool>& cancelled);

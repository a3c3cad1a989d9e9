#pragma once

#include "engine/physics/physics.hpp"
#include "engine/physics/state_internal.hpp"

#include <array>
#include <bit>

/// Finds colliders by place. The solids and the triggers of each layer have a tree of their own, so that a wide search
/// for a few things does not wade through a whole city.
class ColliderIndex {
public:
    /// Adds it, or follows its bounds, layer and kind.
    void Update(ColliderState& collider);
    void Remove(ColliderState& collider);
    /// Rebuilds the trees that have grown much: one that is filled street by street ends up as deep as it is wide.
    void Balance();

    /// Calls `visit` for each collider that the filter lets through and whose bounds `reaches` accepts.
    void Search(const QueryFilter& filter, const auto& reaches, const auto& visit) const {
        const uint64_t layers = filter.layers.Bits();
        const uint64_t wanted = filter.triggers == Triggers::Hit ? layers | layers << kLayerCount : layers;
        WalkTrees(wanted, reaches, [&](ColliderState& collider) {
            const BodyState* const body = collider.body;
            if (body == nullptr || (!filter.sceneryOnly && &body->component != filter.ignoredBody)) visit(collider);
        });
    }

    void SearchIn(const Bounds& region, const QueryFilter& filter, const auto& visit) const {
        Search(
            filter, [&region](const Bounds& bounds) { return region.Overlaps(bounds); }, visit);
    }

    void SearchTriggersIn(const Bounds& region, LayerMask layers, const auto& visit) const {
        const auto reaches = [&region](const Bounds& bounds) { return region.Overlaps(bounds); };
        WalkTrees(uint64_t{layers.Bits()} << kLayerCount, reaches, visit);
    }

private:
    struct Tree {
        btDbvt nodes;
        int addedSinceBalance = 0;
    };

    void WalkTrees(uint64_t wanted, const auto& reaches, const auto& visit) const {
        for (uint64_t left = wanted & occupied; left != 0; left &= left - 1) {
            Walk(*trees[std::countr_zero(left)].nodes.m_root, reaches, visit);
        }
    }

    static void Walk(const btDbvtNode& node, const auto& reaches, const auto& visit) {
        if (!reaches(Bounds{physics::FromBullet(node.volume.Mins()), physics::FromBullet(node.volume.Maxs())})) return;
        if (node.isinternal()) {
            Walk(*node.childs[0], reaches, visit);
            Walk(*node.childs[1], reaches, visit);
            return;
        }
        auto& collider = *static_cast<ColliderState*>(node.data);
        if (reaches(collider.bounds)) visit(collider);
    }

    std::array<Tree, 2 * kLayerCount> trees;  ///< Solids by layer, then triggers by layer.
    uint64_t occupied = 0;                    ///< A bit for each tree that has leaves.
    bool hasGrown = false;
};

/*
 * Files each collider as a leaf in the tree for its layer and kind, and rebuilds trees that have
 * grown much. The collider remembers its own leaf and tree, which is how Remove finds it. The
 * `occupied` bits must match the trees that have leaves, because a search dereferences the root of
 * each tree whose bit is set.
 */
#include "engine/physics/collider_index_internal.hpp"

namespace {

/// Metres that a moving collider may go before its leaf has to follow.
constexpr float kMovingSlack = 1.0f;
constexpr int kLeastGrowthToBalance = 64;
/// The library pairs up groups of this size by a method of cubic cost.
constexpr int kBottomUpGroupSize = 4;

btDbvtVolume ToVolume(const Bounds& bounds) {
    return btDbvtVolume::FromMM(physics::ToBullet(bounds.min), physics::ToBullet(bounds.max));
}

}  // namespace

void ColliderIndex::Update(ColliderState& collider) {
    const int wanted = collider.layer + (collider.isTrigger ? kLayerCount : 0);
    // Clears the leaf too, so that the code below inserts it afresh.
    if (collider.tree != wanted) Remove(collider);

    Tree& tree = trees[wanted];
    btDbvtVolume volume = ToVolume(collider.bounds);
    if (collider.leaf != nullptr) {
        tree.nodes.update(collider.leaf, volume, kMovingSlack);
        return;
    }
    collider.tree = wanted;
    collider.leaf = tree.nodes.insert(volume, &collider);
    ++tree.addedSinceBalance;
    occupied |= uint64_t{1} << wanted;
    hasGrown = true;
}

void ColliderIndex::Remove(ColliderState& collider) {
    if (collider.leaf == nullptr) return;
    btDbvt& nodes = trees[collider.tree].nodes;
    nodes.remove(std::exchange(collider.leaf, nullptr));
    if (nodes.empty()) occupied &= ~(uint64_t{1} << collider.tree);
}

void ColliderIndex::Balance() {
    if (!std::exchange(hasGrown, false)) return;
    for (Tree& tree : trees) {
        // With 1000 leaves it takes 500 additions, with 100 leaves 64.
        if (tree.addedSinceBalance < std::max(kLeastGrowthToBalance, tree.nodes.m_leaves / 2)) continue;
        tree.nodes.optimizeTopDown(kBottomUpGroupSize);
        tree.addedSinceBalance = 0;
    }
}

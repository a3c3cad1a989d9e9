#pragma once

#include "engine/scene/component.hpp"

#include <vector>

/// A component that is listed while it is active and enabled, so that a frame need not search the scene for it.
/// `T` is the deriving class. An override of `OnEnable` or `OnDisable` must call this one's.
template <class T>
class Listed : public Component {
public:
    /// In the order they were enabled.
    static const std::vector<T*>& AllEnabled() { return *listed; }

protected:
    void OnEnable() override { listed->push_back(static_cast<T*>(this)); }
    void OnDisable() override { std::erase(*listed, static_cast<T*>(this)); }

private:
    static inline PerRun<std::vector<T*>> listed;
};

#pragma once

#include "engine/scene/component.hpp"

/// A component of which one exists at a time: `class Foo final : public ComponentSingleton<Foo>`.
/// A subclass that overrides OnCreate or OnDestroy calls `ComponentSingleton::OnCreate()` (or OnDestroy) first.
template <class T>
class ComponentSingleton : public Component {
public:
    /// Empty while there is none; it never makes one.
    static Ref<T> Instance() { return instance; }
    static bool IsInitialized() { return static_cast<bool>(instance); }

protected:
    /// A second one destroys its whole object at the end of the frame, so its subclass still wakes once.
    void OnCreate() override {
        if (instance) {
            Destroy(Owner());
        } else {
            instance = static_cast<T*>(this);
        }
    }

    void OnDestroy() override {
        if (instance.Get() == this) instance = nullptr;
    }

private:
    static inline Ref<T> instance;
};

/// Any component's fields can be of any type, so this needs no base of its own.
template <class T>
using SerializedComponentSingleton = ComponentSingleton<T>;

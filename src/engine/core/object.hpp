#pragma once

#include "engine/core/function_ref.hpp"

#include <cstdint>
#include <string>
#include <type_traits>
#include <typeinfo>

/// Tells whether one particular Object still exists, without touching it. Main thread only.
class Handle {
public:
    bool IsAlive() const { return generations[slot] == generation; }
    /// True once it has named an object, living or not.
    bool IsSet() const { return slot != 0; }
    bool operator==(const Handle&) const = default;

private:
    friend class Object;

    static const uint32_t* generations;  ///< By slot; a slot's number moves on when its object ends.

    uint32_t slot = 0;
    uint32_t generation = 0;
};

/// The base of everything that a Ref can point at.
class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    Handle GetHandle() const { return handle; }
    /// How the log names this object.
    virtual std::string Describe() const;

private:
    Handle handle;
};

/// The name of a class as the source spells it, with its namespace.
std::string TypeName(const std::type_info& type);

[[noreturn]] void ThrowEmptyRef(const std::type_info& pointerType);

/// The edge of a callback: runs it, and turns an exception into an error line that names `culprit` (may be null).
/// Returns whether the callback ran to its end.
bool Guard(const Object* culprit, FunctionRef<void()> callback);
/// The culprit of the innermost Guard that is running; unset outside callbacks.
Handle GuardedObject();

/// A weak handle that reads as empty once its target is destroyed. Going through an empty one throws.
/// T is an Object, or an interface that one implements; it may be incomplete wherever no Ref is made from a pointer.
template <class T>
class Ref {
public:
    constexpr Ref() = default;
    constexpr Ref(std::nullptr_t) {}

    template <class U>
        requires(std::is_convertible_v<U*, T*>)
    Ref(U* target) {
        const Object* object = nullptr;
        if constexpr (std::is_base_of_v<Object, U>) {
            object = target;
        } else {
            object = dynamic_cast<const Object*>(target);
        }
        if (object == nullptr) return;
        pointer = target;
        handle = object->GetHandle();
    }

    template <class U>
        requires(std::is_convertible_v<U*, T*>)
    Ref(U& target) : Ref(&target) {}

    template <class U>
        requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>)
    Ref(const Ref<U>& other) : pointer(other.Get()), handle(other.GetHandle()) {}

    /// Null when empty. The pointer is good until the end of the frame.
    T* Get() const { return handle.IsAlive() ? pointer : nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        T* target = Get();
        if (target == nullptr) ThrowEmptyRef(typeid(T*));
        return *target;
    }
    explicit operator bool() const { return handle.IsAlive(); }

    /// The same target as another class, or empty when it is not one.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }

    Handle GetHandle() const { return handle; }

    bool operator==(const Ref& other) const { return Get() == other.Get(); }

private:
    T* pointer = nullptr;
    Handle handle;
};

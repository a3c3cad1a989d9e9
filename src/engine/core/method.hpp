#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <type_traits>

/// Identifies a member function of any class, so that what was registered by method can be removed by method.
class MethodKey {
public:
    MethodKey() = default;

    template <class Method>
        requires(std::is_member_function_pointer_v<Method>)
    MethodKey(Method method) {
        static_assert(sizeof(method) <= sizeof(bits));
        std::memcpy(bits.data(), &method, sizeof(method));
    }

    /// The key of a method; for any other callable, the key that matches no method.
    template <class F>
    static MethodKey Of(const F& callable) {
        if constexpr (std::is_member_function_pointer_v<F>) {
            return callable;
        } else {
            return {};
        }
    }

    bool operator==(const MethodKey&) const = default;

private:
    std::array<uintptr_t, 2> bits{};
};

/// A callable that runs `method` on `self`, which must be of the method's class.
/// It drops its arguments when the method takes none.
template <class Self, class Class, class Signature>
auto BindMethod(Self* self, Signature Class::*method) {
    Class* target = nullptr;
    if constexpr (std::is_base_of_v<Class, Self>) {
        target = self;
    } else {
        target = &dynamic_cast<Class&>(*self);
    }
    return [target, method]([[maybe_unused]] auto&&... args) {
        if constexpr (std::is_invocable_v<decltype(method), Class*>) {
            (target->*method)();
        } else {
            (target->*method)(args...);
        }
    };
}

/// Binds a method to `self`, and passes any other callable through.
template <class Self, class F>
auto BindHandler([[maybe_unused]] Self* self, F handler) {
    if constexpr (std::is_member_function_pointer_v<F>) {
        return BindMethod(self, handler);
    } else {
        return handler;
    }
}

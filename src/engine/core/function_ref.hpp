#pragma once

#include <type_traits>
#include <utility>

template <class Signature>
class FunctionRef;

/// A borrowed callable, for parameters that are used only during the call. It never allocates.
template <class Result, class... Args>
class FunctionRef<Result(Args...)> {
public:
    template <class F>
        requires(std::is_invocable_r_v<Result, const F&, Args...> && !std::is_same_v<F, FunctionRef>)
    FunctionRef(const F& callable)
        : target(&callable), thunk([](const void* erased, Args... args) -> Result {
              return static_cast<Result>((*static_cast<const F*>(erased))(std::forward<Args>(args)...));
          }) {}

    Result operator()(Args... args) const { return thunk(target, std::forward<Args>(args)...); }

private:
    const void* target;
    Result (*thunk)(const void*, Args...);
};

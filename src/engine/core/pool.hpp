#pragma once

#include "engine/core/list.hpp"

#include <functional>
#include <stdexcept>

/// Keeps released items for reuse, the latest first. T is a small handle, usually a Ref.
template <class T>
class Pool {
public:
    std::function<T()> create;
    std::function<void(const T&)> onGet;
    std::function<void(const T&)> onRelease;
    std::function<void(const T&)> onDestroy;  ///< For an item that is released into a full pool, or cleared.
    int maxKept = 10000;

    T Get() {
        T item = idle.IsEmpty() ? create() : idle.TakeAt(idle.Count() - 1);
        ++countOut;
        if (onGet) onGet(item);
        return item;
    }

    /// Throws for an item that is in the pool already.
    void Release(T item) {
        if (idle.Contains(item)) throw std::logic_error("released an item that is already in its pool");
        --countOut;
        if (onRelease) onRelease(item);
        if (idle.Count() < maxKept) {
            idle.Add(std::move(item));
        } else if (onDestroy) {
            onDestroy(item);
        }
    }

    /// Drops the idle items.
    void Clear() {
        if (onDestroy) std::ranges::for_each(idle, onDestroy);
        idle.Clear();
    }

    int CountOut() const { return countOut; }
    int CountIdle() const { return idle.Count(); }

private:
    List<T> idle;
    int countOut = 0;
};

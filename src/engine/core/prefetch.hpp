#pragma once

#include <cstddef>

/// Asks the processor to bring that memory into its caches, without waiting for it. Worth it only in a loop that reads
/// a little of each of many scattered objects, some iterations before the read.
inline void PrefetchBytes(const void* start, size_t size) {
    constexpr size_t kCacheLine = 64;
    const auto* bytes = static_cast<const char*>(start);
    for (size_t offset = 0; offset < size; offset += kCacheLine) __builtin_prefetch(bytes + offset);
}

template <class T>
void PrefetchObject(const T& object) {
    PrefetchBytes(&object, sizeof(T));
}

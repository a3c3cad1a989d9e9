/*
 * Throws the out-of-range error for List, naming the index and count.
 */
#include "engine/core/list.hpp"

#include <fmt/core.h>

#include <stdexcept>

void ThrowBadIndex(int index, int count) {
    throw std::out_of_range(fmt::format("index {} is outside a list of {}", index, count));
}

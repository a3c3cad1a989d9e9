/*
 * Builds a random id by filling a pattern digit by digit; the 4 and the dashes stay.
 */
#include "engine/assets/guid.hpp"

#include <random>
#include <string_view>

std::string NewGuid() {
    constexpr std::string_view kAnyDigit = "0123456789abcdef";
    constexpr std::string_view kVariantDigit = "89ab";
    std::random_device entropy;
    std::string guid = "xxxxxxxx-xxxx-4xxx-vxxx-xxxxxxxxxxxx";
    for (char& digit : guid) {
        if (digit == 'x') digit = kAnyDigit[entropy() % kAnyDigit.size()];
        // No hex digit is a 'v', so a digit just written above stays.
        if (digit == 'v') digit = kVariantDigit[entropy() % kVariantDigit.size()];
    }
    return guid;
}

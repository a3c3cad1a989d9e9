/*
 * Converts between SDL's scan codes, its key names and Key values, letting through only codes
 * above SDL_SCANCODE_UNKNOWN and below kCodeCount.
 */
#include "engine/input/key.hpp"

#include <SDL_keyboard.h>
#include <fmt/core.h>

#include <stdexcept>
#include <string>

static_assert(Key::kCodeCount == SDL_NUM_SCANCODES);

Key::Key(const char* name) : code(SDL_GetScancodeFromName(name)) {
    if (code == SDL_SCANCODE_UNKNOWN) throw std::invalid_argument(fmt::format("No key is named \"{}\"", name));
}

std::optional<Key> Key::Named(std::string_view name) {
    // The copy adds the terminating zero that SDL needs. An unknown name becomes
    // SDL_SCANCODE_UNKNOWN, which FromCode turns into nullopt.
    return FromCode(SDL_GetScancodeFromName(std::string(name).c_str()));
}

std::optional<Key> Key::FromCode(int scanCode) {
    if (scanCode <= SDL_SCANCODE_UNKNOWN || scanCode >= kCodeCount) return std::nullopt;
    Key key;
    key.code = scanCode;
    return key;
}

std::string_view Key::Name() const { return SDL_GetScancodeName(static_cast<SDL_Scancode>(code)); }

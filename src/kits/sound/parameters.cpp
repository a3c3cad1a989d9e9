/*
 * Keeps two values for a parameter: the one that was set and the one that is heard. Set changes
 * the first, and Follow moves the second towards it over time, or Snap does so at once.
 */
#include "kits/sound/bank.hpp"
#include "kits/sound/sound.hpp"

namespace sound {

Parameters::Parameters(const std::vector<Parameter>& declared) {
    for (const Parameter& parameter : declared) entries.push_back({parameter, parameter.value});
}

float Parameters::operator[](std::string_view name) const {
    for (const Entry& entry : entries) {
        if (entry.set.name == name) return entry.heard;
    }
    // Reached only by undeclared names; a declared parameter hides a global of the same name.
    return GlobalParameter(name);
}

void Parameters::Set(std::string_view name, float value) {
    for (Entry& entry : entries) {
        if (entry.set.name == name && std::isfinite(value)) entry.set.value = value;
    }
}

float Parameters::Get(std::string_view name) const {
    for (const Entry& entry : entries) {
        if (entry.set.name == name) return entry.set.value;
    }
    return 0.0f;
}

void Parameters::Follow(float seconds) {
    for (auto& [set, heard] : entries) {
        heard = set.rate > 0.0f ? Lerp(heard, set.value, DampFactor(set.rate, seconds)) : set.value;
    }
}

void Parameters::Snap() {
    for (auto& [set, heard] : entries) heard = set.value;
}

}  // namespace sound

/*
 * Holds a table of text values that starts with built-in defaults and is overwritten in place
 * whenever the analytics service reports an update. Values stay text until a getter parses them,
 * so bad content shows up only as that getter's fallback.
 */
#include "game/services/config/remote_config_manager.hpp"

#include "engine/canvas/label.hpp"
#include "engine/core/text.hpp"
#include "engine/scene/scene_manager.hpp"
#include "kits/online/analytics.hpp"

#include <cctype>

void RemoteConfigManager::OnCreate() {
    ComponentSingleton::OnCreate();
    SceneManager::KeepAcrossScenes(Owner());
    // The flag is read just once, here, so it must be set before the object is created; setting it
    // later does not stop the updates.
    if (stopRemoteConfig) return;
    Refresh();
    online::analytics::OnRemoteConfigsUpdated.Subscribe(this, &RemoteConfigManager::Refresh);
}

void RemoteConfigManager::Refresh() {
    for (Entry& entry : configs) entry.value = online::analytics::RemoteConfigValue(entry.key, entry.value);
    Log::Info("Remote Configs List Updated.");
}

void RemoteConfigManager::Update() {
    if (!debugLabel) return;
    // This comes before the check of debug so that switching debug off also hides the label.
    debugLabel->Owner().SetActive(debug);
    if (!debug) return;
    std::string text = online::analytics::AreRemoteConfigsReady() ? "True" : "False";
    for (const Entry& entry : configs) text += fmt::format("\n{}: {}", entry.key, entry.value);
    debugLabel->text = text;
}

const RemoteConfigManager::Entry* RemoteConfigManager::Find(std::string_view key) const {
    const Entry* const found = configs.Find([key](const Entry& entry) { return entry.key == key; });
    if (found == nullptr) Log::Error("There is no remote config \"{}\"", key);
    return found;
}

int RemoteConfigManager::TryGetIntFromConfigs(std::string_view key) const {
    const Entry* const entry = Find(key);
    if (entry == nullptr) return -1;
    const int64_t value = ParseInteger(entry->value).value_or(0);
    // A number beyond the range of int counts as unusable: "3000000000" gives 0, not a wrapped
    // value.
    return std::in_range<int>(value) ? static_cast<int>(value) : 0;
}

bool RemoteConfigManager::TryGetBoolFromConfigs(std::string_view key) const {
    const Entry* const entry = Find(key);
    const auto lowerCase = [](unsigned char letter) { return std::tolower(letter); };
    // The null test must come first, as the rest reads the entry. " TRUE " passes after trimming
    // and lowering, while "1" and "yes" are false.
    return entry != nullptr && std::ranges::equal(Trim(entry->value), std::string_view("true"), {}, lowerCase);
}

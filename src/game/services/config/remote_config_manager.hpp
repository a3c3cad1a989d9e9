#pragma once

#include "game/core/singletons/component_singleton.hpp"

class Label;

/// The values that can be changed without a new build, with their defaults. GameStatesticsManager gives them meaning.
class RemoteConfigManager final : public ComponentSingleton<RemoteConfigManager> {
public:
    static constexpr char ad_show[] = "ad_show";
    static constexpr char ad_ftc[] = "ad_ftc";
    static constexpr char game_input[] = "game_input";
    static constexpr char g_l_t[] = "g_l_t";
    static constexpr char gp_t[] = "gp_t";

    bool stopRemoteConfig = false;  ///< Keeps the defaults.
    bool debug = false;             ///< Lists the values in `debugLabel`.
    Ref<Label> debugLabel;

    /// 0 for a value that is no integer; an error and -1 for an unknown key.
    int TryGetIntFromConfigs(std::string_view key) const;
    /// Only "true", in any letter case, is true; an error for an unknown key.
    bool TryGetBoolFromConfigs(std::string_view key) const;

private:
    struct Entry {
        std::string key;
        std::string value;
    };

    void OnCreate() override;
    void Update() override;
    void Refresh();
    const Entry* Find(std::string_view key) const;

    List<Entry> configs = {{ad_show, "true"}, {ad_ftc, "4"}, {game_input, "0"}, {g_l_t, "5"}, {gp_t, "true"}};
};

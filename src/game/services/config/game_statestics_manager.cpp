/*
 * Answers each question about the settings by looking its key up in RemoteConfigManager at that
 * moment. Nothing is cached here, so a refresh shows at the next call, and that manager must exist
 * before the first one.
 */
#include "game/services/config/game_statestics_manager.hpp"

#include "game/services/config/remote_config_manager.hpp"

namespace {

int RemoteInt(std::string_view key) { return RemoteConfigManager::Instance()->TryGetIntFromConfigs(key); }

bool RemoteBool(std::string_view key) { return RemoteConfigManager::Instance()->TryGetBoolFromConfigs(key); }

}  // namespace

// The local switch can only turn ads off: with testNoAds false, the remote value still decides.
bool GameStatesticsManager::ShowAds() const { return !testNoAds && RemoteBool(RemoteConfigManager::ad_show); }

int GameStatesticsManager::PlayerLives() const { return RemoteInt(RemoteConfigManager::g_l_t); }

bool GameStatesticsManager::UsingTimer() const { return RemoteBool(RemoteConfigManager::gp_t); }

int GameStatesticsManager::LevelIndexToShowAds() const { return RemoteInt(RemoteConfigManager::ad_ftc); }

int GameStatesticsManager::DefulteGameInputIndex() const { return RemoteInt(RemoteConfigManager::game_input); }

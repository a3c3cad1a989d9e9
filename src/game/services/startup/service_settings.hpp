#pragma once

#include "game/core/singletons/singleton_scriptable.hpp"

/// The keys and ids by which the online services know this game. None of the keys is ever logged.
class ServiceSettings final : public IO::Tarnwick::Library::Singleton::SingletonScriptable<ServiceSettings> {
public:
    std::string adKey;
    std::string interstitialUnitId;
    std::string rewardedUnitId;
    std::string bannerUnitId;
    std::string billboardKey;
    std::string attributionToken;
    std::string attributionSecret;

    FIELDS(adKey, interstitialUnitId, rewardedUnitId, bannerUnitId, billboardKey, attributionToken, attributionSecret)
};

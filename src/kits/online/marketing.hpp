#pragma once

#include "kits/online/task.hpp"

class Camera;

// Services that only listen. Each call is a row of the table `analytics`, of the kind that its namespace names.
// Tokens, secrets and keys are never stored.

/// Tells which campaign brought a player, and what their ads earn.
namespace online::attribution {

enum class LogLevel { Verbose, Info, Error, Suppress };

/// The source of revenue that the ad service reports.
inline constexpr std::string_view kAdServiceSource = "ad-mediation";

struct Config {
    std::string appToken;
    std::string appSecret;
    std::string environment = "production";
    LogLevel logLevel = LogLevel::Error;
    float startDelay = 0.0f;  ///< Real seconds.
};

struct AdRevenue {
    std::string_view source;
    float revenue = 0.0f;
    std::string_view currency;
    std::string network;
    std::string unit;
    std::string placement;
};

/// Throws without an app token.
void Start(const Config& config);
/// Dropped until the service has started.
void Track(const AdRevenue& revenue);

}  // namespace online::attribution

/// A social network's count of app launches.
namespace online::social {

bool IsInitialized();
Task<> Initialize();
void ActivateApp();

}  // namespace online::social

/// Adverts on boards in the world. The local service has none to show.
namespace online::billboards {

struct Config {
    std::string apiKey;  ///< Empty for the service's own settings.
    bool sandbox = false;
};

/// The camera is what decides whether a board was seen. Nothing about the player is passed on.
void Start(Ref<Camera> mainCamera, const Config& config);

}  // namespace online::billboards

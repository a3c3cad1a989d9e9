#pragma once

#include <array>
#include <string_view>

// The names that the game and its sound bank agree on.

namespace buses {

inline constexpr std::string_view kMusic = "bus:/music";
inline constexpr std::string_view kAmbience = "bus:/Ambiance";
inline constexpr std::string_view kCars = "bus:/RCC";
inline constexpr std::string_view kWorld = "bus:/SFX group";  ///< Silent while the game is paused.
inline constexpr std::string_view kInterface = "bus:/UI";
inline constexpr std::string_view kGameplay = "bus:/Gameplay group";
inline constexpr std::string_view kNitro = "bus:/N2O effect";

inline constexpr std::array kAll = {kMusic, kAmbience, kCars, kWorld, kInterface, kGameplay, kNitro};

}  // namespace buses

namespace sound_parameters {

inline constexpr std::string_view kRpm = "RPM";
inline constexpr std::string_view kLoad = "Load";    ///< -1..1, negative in reverse.
inline constexpr std::string_view kSpeed = "Speed";  ///< km/h.
inline constexpr std::string_view kSlip = "Slip";    ///< 0 when rolling, about 4 in a burnout.
inline constexpr std::string_view kNitro = "Nitro";  ///< 0..100: how much of the tank is spent.
inline constexpr std::string_view kNitroSwitch = "Nitro switch";
inline constexpr std::string_view kBackfire = "Backfire";          ///< Which of the takes.
inline constexpr std::string_view kWholeMultiplier = "MULTI_X";    ///< From 2.
inline constexpr std::string_view kMultiplierTenth = "MULTI_X.1";  ///< 0..8.
inline constexpr std::string_view kTunnel = "Tunnel Effect";       ///< Global; 0 outside.

inline constexpr int kBackfireTakes = 5;
inline constexpr float kInsideTunnel = 10.0f;

}  // namespace sound_parameters

#pragma once

#include "engine/core/color.hpp"
#include "engine/core/event.hpp"
#include "kits/online/task.hpp"

#include <optional>
#include <string>

/// The ad service. It decides what is loaded and showing; drawing the ad is left to whoever hears OnScreenChanged.
namespace online::ads {

enum class Format { Interstitial, Rewarded };

/// Real seconds that a rewarded ad must be watched.
inline constexpr float kRewardTime = 3.0f;

struct AdReport {
    std::string unitId;
    std::string network;
    std::string placement;
    float revenue = 0.0f;  ///< US dollars.
    std::string error;     ///< In the two failure reports.
};

/// Each comes in a later frame than the call that caused it.
struct ReportEvents {
    using Report = Event<const AdReport&>;

    Report OnLoaded;
    Report OnLoadFailed;
    Report OnDisplayed;
    Report OnDisplayFailed;
    Report OnClicked;
    Report OnRevenuePaid;
    Report OnRewardReceived;  ///< Just before OnHidden.
    Report OnHidden;
};

ReportEvents& Reports(Format format);

/// Succeeds even with an empty key, but no ad loads then.
Task<> Start(const std::string& key);
void SetVerboseLogging(bool verbose);
/// Writes the service's state to the log.
void ShowDebugger();

void Load(Format format, const std::string& unitId);
bool IsReady(Format format, const std::string& unitId);
/// Uses up the loaded ad.
void Show(Format format, const std::string& unitId);
/// At the top centre, hidden. The local service has none to fill it with.
void CreateBanner(const std::string& unitId, Color background);

// The side of the screen that draws the ad.

/// With the format that has come up, or nothing when it has gone.
inline Event<std::optional<Format>> OnScreenChanged;

/// Real seconds until the ad on screen has been watched; 0 for an interstitial.
float SecondsLeftToWatch();
void Click();
/// Closing a rewarded ad early forfeits the reward.
void Close();

}  // namespace online::ads

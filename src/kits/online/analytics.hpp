#pragma once

#include "engine/core/event.hpp"
#include "engine/core/list.hpp"

#include <string>
#include <string_view>

/// The analytics service and its remote configs. Each event is a row of the table `analytics` in online.db;
/// the comments give its kind, name and detail.
namespace online::analytics {

enum class Flow { Source, Sink };
enum class Progression { Start, Complete, Fail };
enum class AdAction { Request, Loaded, Show, FailedShow, Clicked, RewardReceived };
enum class AdType { Interstitial, RewardedVideo };
enum class Dimension { First, Second };

inline Event<> OnRemoteConfigsUpdated;

/// Begins the session and fetches the remote configs; only the first call of a run counts. Events sent earlier are
/// kept all the same.
void Start();
/// From now on each paid ad gives a row: "impression", the ad unit, the revenue.
void RecordAdImpressions();

/// "design", the text, the value if there is one.
void DesignEvent(std::string_view text);
void DesignEvent(std::string_view text, float value);
/// "resource", the currency, such as "Source:25:General:General".
void ResourceEvent(Flow flow, std::string_view currency, int amount, std::string_view itemType,
                   std::string_view itemId);
/// "progression", the name, such as "Complete".
void ProgressionEvent(Progression status, std::string_view name);
/// "ad", the type, such as "Show:Max:Default".
void AdEvent(AdAction action, AdType type, std::string_view sdkName, std::string_view placement);

void SetAllowedValues(Dimension dimension, List<std::string> values);
/// "dimension", "01" or "02", the value. One that is not allowed is refused with a warning.
void SetCustomDimension(Dimension dimension, const std::string& value);

bool AreRemoteConfigsReady();
std::string RemoteConfigValue(std::string_view key, std::string_view fallback);

}  // namespace online::analytics

/*
 * Turns analytics calls into rows through backend::Record, joining the extra fields of an event
 * with colons into one detail text. The rows are written during the call, while the remote configs
 * become readable only in a later frame after Start. Custom dimensions are checked against the
 * lists given to SetAllowedValues, so those must be set first.
 */
#include "kits/online/analytics.hpp"

#include "engine/assets/enum_name.hpp"
#include "engine/core/log.hpp"
#include "engine/core/per_run.hpp"
#include "engine/core/text.hpp"
#include "kits/online/ads.hpp"
#include "kits/online/backend_internal.hpp"

namespace online::analytics {
namespace {

struct State {
    bool started = false;
    bool remoteConfigsReady = false;
    // A dimension that was never given a list allows nothing, because looking it up makes an empty
    // one.
    std::map<Dimension, List<std::string>> allowedValues;
    std::vector<Subscription> impressions;
};

PerRun<State> state;

}  // namespace

void Start() {
    // The exchange reads and sets the flag in one step, so a repeated call leaves without a second
    // session row.
    if (std::exchange(state->started, true)) return;
    backend::Record("session", "start");
    backend::Later([] {
        // Set before the event is raised, so that listeners can read the fetched values at once.
        state->remoteConfigsReady = true;
        OnRemoteConfigsUpdated.Raise();
    });
}

// Call it once a run: each call adds another pair of subscriptions, and two pairs would give two
// rows for one paid ad.
void RecordAdImpressions() {
    for (const ads::Format format : {ads::Format::Interstitial, ads::Format::Rewarded}) {
        state->impressions.push_back(ads::Reports(format).OnRevenuePaid.Subscribe(
            [](const ads::AdReport& report) { backend::Record("impression", report.unitId, ToText(report.revenue)); }));
    }
}

void DesignEvent(std::string_view text) { backend::Record("design", text); }

void DesignEvent(std::string_view text, float value) { backend::Record("design", text, ToText(value)); }

void ResourceEvent(Flow flow, std::string_view currency, int amount, std::string_view itemType,
                   std::string_view itemId) {
    backend::Record("resource", currency, fmt::format("{}:{}:{}:{}", EnumName(flow), amount, itemType, itemId));
}

void ProgressionEvent(Progression status, std::string_view name) {
    backend::Record("progression", name, EnumName(status));
}

void AdEvent(AdAction action, AdType type, std::string_view sdkName, std::string_view placement) {
    const std::string detail = fmt::format("{}:{}:{}", EnumName(action), sdkName, placement);
    backend::Record("ad", EnumName(type), detail);
}

void SetAllowedValues(Dimension dimension, List<std::string> values) {
    state->allowedValues[dimension] = std::move(values);
}

void SetCustomDimension(Dimension dimension, const std::string& value) {
    const std::string_view name = dimension == Dimension::First ? "01" : "02";
    if (state->allowedValues[dimension].Contains(value)) {
        backend::Record("dimension", name, value);
    } else {
        Log::Warning("\"{}\" is not an allowed value of the analytics dimension {}", value, name);
    }
}

bool AreRemoteConfigsReady() { return state->remoteConfigsReady; }

std::string RemoteConfigValue(std::string_view key, std::string_view fallback) {
    const auto& values = backend::GetSettings().remoteConfig;
    const auto found = values.find(key);
    // Until the configs are ready the fallback wins even for a key that the settings hold. The end
    // check has to come before `found` is read.
    return state->remoteConfigsReady && found != values.end() ? found->second : std::string(fallback);
}

}  // namespace online::analytics

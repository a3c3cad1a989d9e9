#include "kits/online/analytics.hpp"

#include "engine/core/log.hpp"
#include "engine/core/per_run.hpp"
#include "engine/core/text.hpp"
#include "kits/online/ads.hpp"
#include "kits/online/backend_internal.hpp"

#include <array>

namespace online::analytics {
namespace {

constexpr std::array kFlowNames = {"Source", "Sink"};
constexpr std::array kProgressionNames = {"Start", "Complete", "Fail"};
constexpr std::array kAdActionNames = {"Request", "Loaded", "Show", "FailedShow", "Clicked", "RewardReceived"};
constexpr std::array kAdTypeNames = {"Interstitial", "RewardedVideo"};
constexpr std::array kDimensionNames = {"01", "02"};

struct State {
    bool remoteConfigsReady = false;
    std::map<Dimension, List<std::string>> allowedValues;
};

PerRun<State> state;

std::string_view NameIn(const auto& names, auto value) { return names.at(static_cast<size_t>(value)); }

}  // namespace

void Start() {
    backend::Record("session", "start");
    backend::Later([] {
        state->remoteConfigsReady = true;
        OnRemoteConfigsUpdated.Raise();
    });
}

void RecordAdImpressions() {
    for (const ads::Format format : {ads::Format::Interstitial, ads::Format::Rewarded}) {
        ads::Reports(format).OnRevenuePaid.Subscribe([](const ads::AdReport& report) {
            backend::Record("impression", report.unitId, ToText(report.revenue));
        });
    }
}

void DesignEvent(std::string_view text) { backend::Record("design", text); }

void DesignEvent(std::string_view text, float value) { backend::Record("design", text, ToText(value)); }

void ResourceEvent(Flow flow, std::string_view currency, int amount, std::string_view itemType,
                   std::string_view itemId) {
    backend::Record("resource", currency, fmt::format("{}:{}:{}:{}", NameIn(kFlowNames, flow), amount, itemType, itemId));
}

void ProgressionEvent(Progression status, std::string_view name) {
    backend::Record("progression", name, NameIn(kProgressionNames, status));
}

void AdEvent(AdAction action, AdType type, std::string_view sdkName, std::string_view placement) {
    const std::string detail = fmt::format("{}:{}:{}", NameIn(kAdActionNames, action), sdkName, placement);
    backend::Record("ad", NameIn(kAdTypeNames, type), detail);
}

void SetAllowedValues(Dimension dimension, List<std::string> values) {
    state->allowedValues[dimension] = std::move(values);
}

void SetCustomDimension(Dimension dimension, const std::string& value) {
    const std::string_view name = NameIn(kDimensionNames, dimension);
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
    return state->remoteConfigsReady && found != values.end() ? found->second : std::string(fallback);
}

}  // namespace online::analytics

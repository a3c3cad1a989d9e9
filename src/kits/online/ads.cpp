/*
 * Plays the part of an ad service in which each format holds at most one loaded ad and one ad at a
 * time is on screen. Load fills the format's slot, Show empties it at once and displays the ad in
 * a later frame, and Close takes the ad down and queues the closing reports. The state is shared
 * by both formats and lasts for one run.
 */
#include "kits/online/ads.hpp"

#include "engine/core/log.hpp"
#include "engine/core/per_run.hpp"
#include "engine/time/time.hpp"
#include "kits/online/backend_internal.hpp"

namespace online::ads {
namespace {

/// Callers ask again as soon as a load fails, so the wait keeps them from spinning.
constexpr float kLoadTimeout = 5.0f;

// It holds a single id, so loading a second unit of a format replaces the first.
struct Slot {
    ReportEvents reports;
    std::optional<std::string> loadedUnit;
};

struct Showing {
    Format format;
    std::string unitId;
    // The moment when the watching is done, not when it began: displayed at 100.0, a rewarded ad
    // has 103.0 here and an interstitial 100.0.
    double watchedAt;  ///< Real time.
};

struct State {
    bool hasKey = false;
    bool verbose = false;
    std::map<Format, Slot> slots;
    std::optional<Showing> showing;
};

PerRun<State> state;

AdReport ReportOn(const std::string& unitId, std::string error = {}) {
    return {.unitId = unitId, .network = "Local", .placement = "Default", .error = std::move(error)};
}

void Trace(std::string_view call, const std::string& unitId) {
    if (state->verbose) Log::Info("Ad service: {} {}", call, unitId);
}

// Empty means that the ad may be displayed. This is asked at display time, so of two loaded ads
// shown in the same frame the second finds the first on screen and fails.
std::string_view WhyNotDisplayed(bool wasReady) {
    if (!wasReady) return "the ad was not loaded";
    if (state->showing) return "another ad is on screen";
    return backend::IsFailing(backend::Call::AdShow) ? "the ad could not be played" : "";
}

void Display(Format format, const std::string& unitId, bool wasReady) {
    if (const std::string_view error = WhyNotDisplayed(wasReady); !error.empty()) {
        Reports(format).OnDisplayFailed.Raise(ReportOn(unitId, std::string(error)));
        return;
    }
    const float watchTime = format == Format::Rewarded ? kRewardTime : 0.0f;
    // Set before the events are raised, so a listener that asks SecondsLeftToWatch already gets
    // the answer for this ad.
    state->showing = Showing{format, unitId, Time::PreciseRealNow() + watchTime};
    OnScreenChanged.Raise(format);
    Reports(format).OnDisplayed.Raise(ReportOn(unitId));
    Reports(format).OnRevenuePaid.Raise(ReportOn(unitId));
}

}  // namespace

// The slot is made on first use. A map keeps its elements in place, so the reference stays valid
// when the other format is added.
ReportEvents& Reports(Format format) { return state->slots[format].reports; }

Task<> Start(const std::string& key) {
    return backend::Answer([hasKey = !key.empty()] { state->hasKey = hasKey; });
}

void SetVerboseLogging(bool verbose) { state->verbose = verbose; }

void ShowDebugger() {
    Log::Info("Ad service: key {}, loads {}, shows {}", state->hasKey ? "set" : "missing",
              backend::IsFailing(backend::Call::AdLoad) ? "failing" : "working",
              backend::IsFailing(backend::Call::AdShow) ? "failing" : "working");
}

void Load(Format format, const std::string& unitId) {
    Trace("load", unitId);
    if (!state->hasKey || backend::IsFailing(backend::Call::AdLoad)) {
        backend::Later([=] { Reports(format).OnLoadFailed.Raise(ReportOn(unitId, "NoFill")); }, kLoadTimeout);
        return;
    }
    backend::Later([=] {
        // Filled on delivery and not at the call, so a unit becomes ready just before its
        // OnLoaded.
        state->slots[format].loadedUnit = unitId;
        Reports(format).OnLoaded.Raise(ReportOn(unitId));
    });
}

bool IsReady(Format format, const std::string& unitId) { return state->slots[format].loadedUnit == unitId; }

void Show(Format format, const std::string& unitId) {
    Trace("show", unitId);
    const bool wasReady = IsReady(format, unitId);
    // The slot is emptied whether or not the display then succeeds. A second Show straight after
    // this one finds it empty and fails as not loaded.
    if (wasReady) state->slots[format].loadedUnit.reset();
    backend::Later([=] { Display(format, unitId, wasReady); });
}

void CreateBanner(const std::string& unitId, Color /*background*/) { Trace("create banner", unitId); }

float SecondsLeftToWatch() {
    if (!state->showing) return 0.0f;
    return std::max(0.0f, static_cast<float>(state->showing->watchedAt - Time::PreciseRealNow()));
}

void Click() {
    if (!state->showing) return;
    // The ad is copied because it may have been closed by the time this runs.
    backend::Later([ad = *state->showing] { Reports(ad.format).OnClicked.Raise(ReportOn(ad.unitId)); });
}

void Close() {
    if (!state->showing) return;
    // Worked out before `showing` is cleared, since SecondsLeftToWatch also gives 0 when there is
    // no ad. Closed with 1.2 seconds left, a rewarded ad gives only OnHidden.
    const bool rewarded = state->showing->format == Format::Rewarded && SecondsLeftToWatch() == 0.0f;
    backend::Later([ad = *state->showing, rewarded] {
        if (rewarded) Reports(ad.format).OnRewardReceived.Raise(ReportOn(ad.unitId));
        Reports(ad.format).OnHidden.Raise(ReportOn(ad.unitId));
    });
    state->showing.reset();
    OnScreenChanged.Raise(std::nullopt);
}

}  // namespace online::ads

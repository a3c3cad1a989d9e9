/*
 * Records what the attribution, social and billboard services are told as rows of the event table.
 * Attribution has an order to keep: its start takes effect in a later frame, after the configured
 * delay, and only then is revenue recorded. The social and billboard calls record without such a
 * check.
 */
#include "kits/online/marketing.hpp"

#include "engine/core/log.hpp"
#include "engine/core/per_run.hpp"
#include "kits/online/backend_internal.hpp"

namespace online {
namespace {

struct State {
    bool attributionStarted = false;
    bool socialInitialized = false;
};

PerRun<State> state;

}  // namespace

void attribution::Start(const Config& config) {
    // Checked during the call, so the exception reaches the caller and not the queued work.
    if (config.appToken.empty()) throw std::invalid_argument("the attribution service needs an app token");
    backend::Later(
        [config] {
            state->attributionStarted = true;
            backend::Record("attribution", "start", config.environment);
            // The levels rise from Verbose to Suppress, so Verbose and Info log this line and the
            // default, Error, does not.
            if (config.logLevel <= LogLevel::Info) Log::Info("Attribution has started in {}", config.environment);
        },
        config.startDelay);
}

void attribution::Track(const AdRevenue& revenue) {
    if (!state->attributionStarted) return;
    backend::Record("attribution", "ad-revenue",
                    fmt::format("{}:{}:{}:{}:{}:{}", revenue.source, revenue.revenue, revenue.currency, revenue.network,
                                revenue.unit, revenue.placement));
}

bool social::IsInitialized() { return state->socialInitialized; }

Task<> social::Initialize() {
    return backend::Answer([] { state->socialInitialized = true; });
}

void social::ActivateApp() { backend::Record("social", "activate"); }

void billboards::Start(Ref<Camera> mainCamera, const Config& config) {
    if (!mainCamera) Log::Warning("The billboard service has no camera");
    backend::Record("billboards", "start", config.sandbox ? "sandbox" : "live");
}

}  // namespace online

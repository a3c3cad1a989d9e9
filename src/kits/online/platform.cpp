/*
 * Keeps one flag for the platform sign-in and makes the server code and the achievements depend on
 * it. The flag is set and checked when the answers are delivered, not when the calls are made.
 */
#include "kits/online/platform.hpp"

#include "engine/core/per_run.hpp"
#include "kits/online/backend_internal.hpp"

#include <fmt/core.h>

namespace online::platform {
namespace {

PerRun<bool> authenticated;

void RequireSignIn() {
    if (!*authenticated) throw std::runtime_error("nobody is signed in to the platform");
}

}  // namespace

Task<SignInStatus> Authenticate() {
    return backend::Answer<SignInStatus>([] {
        *authenticated = !backend::IsFailing(backend::Call::PlatformSignIn);
        // A refused sign-in completes the task with InternalError and does not fail it, so callers
        // must look at the status.
        return *authenticated ? SignInStatus::Success : SignInStatus::InternalError;
    });
}

bool IsAuthenticated() { return *authenticated; }

Task<std::string> RequestServerAccess() {
    return backend::Answer<std::string>([] {
        RequireSignIn();
        return fmt::format("auth-code-for-{}", backend::kPlayerId);
    });
}

Task<> ReportProgress(const std::string& achievementId, double progress) {
    return backend::Answer([=] {
        RequireSignIn();
        // A later report replaces the stored progress, even with a lower value.
        backend::Store().Run("INSERT OR REPLACE INTO achievements(player, id, progress) VALUES(?, ?, ?)",
                             {backend::kPlayerId, achievementId, fmt::format("{}", progress)});
    });
}

}  // namespace online::platform

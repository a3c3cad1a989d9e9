/*
 * Signs in to the platform in two steps, first the player and then a server auth code, and reports
 * the result by events. GoogleGameCenterSignInManager repeats those events as its own, so its
 * listeners need not know the component that does the work.
 */
#include "game/services/account/platform_sign_in.hpp"

#include "engine/assets/enum_name.hpp"

using online::platform::SignInStatus;

void GoogleGameCenterSignIn::Authenticate() {
    online::platform::Authenticate().ContinueWith(this, &GoogleGameCenterSignIn::HandleStatus);
}

void GoogleGameCenterSignIn::HandleStatus(const Task<SignInStatus>& signIn) {
    // A task that failed has no status to read, so it is treated as an internal error and takes
    // the same failure path.
    const SignInStatus status = signIn.Succeeded() ? signIn.Result() : SignInStatus::InternalError;
    Log::Info("{}", EnumName(status));
    if (status != SignInStatus::Success) {
        OnGoogleOrGameCenterSignInFuiler.Raise();
        return;
    }
    Log::Info("OnSocialCallBack");
    online::platform::RequestServerAccess().ContinueWith(this, &GoogleGameCenterSignIn::HandleAuthCode);
}

// The token is stored before the event is raised, so a listener can read it at once.
void GoogleGameCenterSignIn::HandleAuthCode(const Task<std::string>& request) {
    *Token = request.Result();
    (request.Succeeded() ? OnGoogleOrGameCenterSignInSecessus : OnGoogleOrGameCenterSignInFuiler).Raise();
}

void GoogleGameCenterSignInManager::OnEnable() {
    Listen(GoogleGameCenterSignIn::OnGoogleOrGameCenterSignInSecessus,
           [] { OnSignInToGooglePlayGameCenterSecssuse.Raise(); });
    Listen(GoogleGameCenterSignIn::OnGoogleOrGameCenterSignInFuiler,
           [] { OnSignInToGooglePlayGameCenterFailer.Raise(); });
}

Task<> AppleAchievementsManager::ReportProgress(const std::string& /*achievementId*/, float /*progressPercentage*/,
                                                bool /*showCompletionBanner*/) {
    // The task is completed before it is returned, so nobody waits on it.
    Task<> report;
    report.Complete();
    return report;
}

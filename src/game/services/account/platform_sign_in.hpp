#pragma once

#include "game/core/singletons/component_singleton.hpp"
#include "kits/online/platform.hpp"

/// Signs in to the platform's game services. Every attempt ends in one of the two events.
class GoogleGameCenterSignIn final : public Component {
public:
    static inline Event<> OnGoogleOrGameCenterSignInSecessus;
    static inline Event<> OnGoogleOrGameCenterSignInFuiler;
    /// The server auth code of the last sign-in. Never logged.
    static inline PerRun<std::string> Token;

    void Authenticate();

private:
    void HandleStatus(const Task<online::platform::SignInStatus>& signIn);
    void HandleAuthCode(const Task<std::string>& request);
};

/// The start-up queue's way to the GoogleGameCenterSignIn on the same object.
class GoogleGameCenterSignInManager final : public ComponentSingleton<GoogleGameCenterSignInManager> {
public:
    static inline Event<> OnSignInToGooglePlayGameCenterSecssuse;
    static inline Event<> OnSignInToGooglePlayGameCenterFailer;

    static bool Authenticated() { return online::platform::IsAuthenticated(); }
    void InitGoogleGameCenterLogin() { Get<GoogleGameCenterSignIn>()->Authenticate(); }

private:
    void OnEnable() override;
};

/// Achievements for a platform that the game does not report to: both operations succeed and change nothing.
class AppleAchievementsManager final : public ComponentSingleton<AppleAchievementsManager> {
public:
    static Task<> ReportProgress(const std::string& achievementId, float progressPercentage, bool showCompletionBanner);
    static void ResetAppleAchievements() {}
};

#pragma once

#include "game/core/singletons/component_singleton.hpp"
#include "kits/online/task.hpp"

/// Signs the player in to the player services. Every attempt ends in one of the two events.
class AuthSignInManager final : public ComponentSingleton<AuthSignInManager> {
public:
    static inline Event<> OnAuthSignInSucceeded;
    static inline Event<> OnAuthSignInFalier;

    /// With the platform's auth code if the player is signed in there, and anonymously if not.
    void HandleAllInitialied();

    Task<> SignInWithGooglePlayGamesAsync(const std::string& authCode) { return SignInWithProof(authCode); }
    Task<> SignInWithAppleGameCenterAsync(const std::string& signature, const std::string& teamPlayerId,
                                          const std::string& publicKeyURL, const std::string& salt, uint64_t timestamp);
    Task<> SignInAnonymouslyAsync();

private:
    Task<> SignInWithProof(const std::string& proof);
    Task<> Announce(Task<> attempt, std::function<void()> logSuccess);
};

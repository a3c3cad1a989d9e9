/*
 * Signs the player in to the online account, either with a proof from the platform or anonymously.
 * Each route starts a task and hands it to Announce, which raises the success or failure event
 * when the task ends.
 */
#include "game/services/account/auth_sign_in_manager.hpp"

#include "game/services/account/platform_sign_in.hpp"
#include "kits/online/account.hpp"

void AuthSignInManager::HandleAllInitialied() {
    if (GoogleGameCenterSignInManager::Authenticated()) {
        SignInWithGooglePlayGamesAsync(*GoogleGameCenterSignIn::Token);
    } else {
        SignInAnonymouslyAsync();
    }
}

Task<> AuthSignInManager::SignInWithAppleGameCenterAsync(const std::string& signature, const std::string& teamPlayerId,
                                                         const std::string& publicKeyURL, const std::string& salt,
                                                         uint64_t timestamp) {
    // The order of the five parts is part of the proof, which is a single string with spaces
    // between them.
    return SignInWithProof(fmt::format("{} {} {} {} {}", signature, teamPlayerId, publicKeyURL, salt, timestamp));
}

Task<> AuthSignInManager::SignInWithProof(const std::string& proof) {
    return Announce(online::account::SignInWithProof(proof), [] { Log::Info("SignIn is successful."); });
}

Task<> AuthSignInManager::SignInAnonymouslyAsync() {
    return Announce(online::account::SignInAnonymously(), [] {
        Log::Info("Sign in anonymously succeeded!");
        // The id is read in here because it belongs to a sign-in that has succeeded.
        Log::Info("PlayerID: {}", online::account::PlayerId());
    });
}

Task<> AuthSignInManager::Announce(Task<> attempt, std::function<void()> logSuccess) {
    attempt.ContinueWith(this, [logSuccess = std::move(logSuccess)](const Task<>& outcome) {
        if (outcome.Succeeded()) {
            OnAuthSignInSucceeded.Raise();
            logSuccess();
        } else {
            OnAuthSignInFalier.Raise();
            Log::Error("The sign-in failed: {}", outcome.Error());
        }
    });
    // The caller gets the same task and may wait for it as well; HandleAllInitialied drops it and
    // leaves the outcome to the events.
    return attempt;
}

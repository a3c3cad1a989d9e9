/*
 * Keeps the account state of one run and hands out each step as a task whose work runs in a later
 * frame. The steps check each other through that state: initializing sets a flag that signing in
 * requires, and signing in sets the player id that both cloud calls require. Cloud rows are found
 * by that id together with the caller's key.
 */
#include "kits/online/account.hpp"

#include "engine/core/per_run.hpp"
#include "kits/online/backend_internal.hpp"

namespace online::account {
namespace {

struct State {
    bool initialized = false;
    std::string playerId;
};

PerRun<State> state;

void Require(bool condition, const char* otherwise) {
    if (!condition) throw std::runtime_error(otherwise);
}

// The id is written last, so a sign-in that cannot connect leaves it as it was.
void SignIn() {
    Require(state->initialized, "the services core is not initialised");
    backend::Connect(backend::Call::SignIn);
    state->playerId = backend::kPlayerId;
}

void ConnectToCloud(backend::Call call) {
    Require(!state->playerId.empty(), "nobody is signed in");
    backend::Connect(call);
}

}  // namespace

Task<> Initialize(const std::string& environment) {
    return backend::Answer([=] {
        Require(!environment.empty(), "the environment has no name");
        state->initialized = true;
    });
}

Task<> SignInAnonymously() { return backend::Answer(SignIn); }

Task<> SignInWithProof(const std::string& proof) {
    // Only whether a proof exists is captured, so the waiting work holds no copy of its text.
    return backend::Answer([hasProof = !proof.empty()] {
        Require(hasProof, "the platform gave no proof of the player");
        SignIn();
    });
}

std::string PlayerId() { return state->playerId; }

Task<std::optional<std::string>> LoadFromCloud(const std::string& key) {
    return backend::Answer<std::optional<std::string>>([=]() -> std::optional<std::string> {
        ConnectToCloud(backend::Call::CloudFetch);
        const auto rows =
            backend::Store().Run("SELECT value FROM cloud WHERE player = ? AND key = ?", {state->playerId, key});
        if (rows.empty()) return std::nullopt;
        return rows.front().front();
    });
}

Task<> SaveToCloud(const std::string& key, const std::string& value) {
    return backend::Answer([=] {
        ConnectToCloud(backend::Call::CloudUpload);
        backend::Store().Run("INSERT OR REPLACE INTO cloud(player, key, value) VALUES(?, ?, ?)",
                             {state->playerId, key, value});
    });
}

}  // namespace online::account

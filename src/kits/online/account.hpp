#pragma once

#include "kits/online/task.hpp"

#include <optional>

/// The player's account: the services core, the sign-in, and the key-value store in the cloud.
/// Each of the three needs the one before it.
namespace online::account {

Task<> Initialize(const std::string& environment);

Task<> SignInAnonymously();
/// With a platform's proof of who the player is.
Task<> SignInWithProof(const std::string& proof);
/// Empty until a sign-in has succeeded.
std::string PlayerId();

/// Gives nothing when the cloud lacks the key.
Task<std::optional<std::string>> LoadFromCloud(const std::string& key);
/// Overwrites whatever is there.
Task<> SaveToCloud(const std::string& key, const std::string& value);

}  // namespace online::account

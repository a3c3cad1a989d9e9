#pragma once

#include "kits/online/task.hpp"

/// The game services of the device's platform: its own sign-in, and achievements.
namespace online::platform {

enum class SignInStatus { Success, InternalError, Canceled };

Task<SignInStatus> Authenticate();
bool IsAuthenticated();
/// A code with which another service can trust this sign-in. It is a secret: never log it.
Task<std::string> RequestServerAccess();

/// Stores the progress in the table `achievements`. It fails for a player who is not signed in.
Task<> ReportProgress(const std::string& achievementId, double progress);

}  // namespace online::platform

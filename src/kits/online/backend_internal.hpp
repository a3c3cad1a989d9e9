#pragma once

#include "engine/storage/database.hpp"
#include "kits/online/task.hpp"

#include <map>
#include <set>

/// What stands in for the far side of every service: online.json, online.db, and the answers on their way.
namespace online::backend {

/// The one player that this device knows, by whichever road they sign in.
inline constexpr std::string_view kPlayerId = "local-player";

/// The calls that online.json can make fail.
enum class Call { PlatformSignIn, SignIn, CloudFetch, CloudUpload, AdLoad, AdShow, Database, Preload };

struct Settings {
    std::map<std::string, std::string, std::less<>> remoteConfig;
    std::set<Call> failing;
    int64_t preloadBytes = 0;
};

/// Read once a run. A malformed file logs an error and counts as absent.
const Settings& GetSettings();
inline bool IsFailing(Call call) { return GetSettings().failing.contains(call); }
/// Throws if that call is set to fail.
void Connect(Call call);

/// Throws a StorageError when the file cannot be opened.
Database& Store();
/// Appends to the capped event table. An event that cannot be stored is lost, as one that cannot be sent would be.
void Record(std::string_view kind, std::string_view name, std::string_view detail = {});

/// Runs `work` in a later frame, after that much real time, in the order of the calls.
void Later(std::function<void()> work, float delay = 0.0f);

/// A task that ends in a later frame with what `work` returns then, or fails with what it throws.
template <class T = std::monostate, class Work>
Task<T> Answer(Work work) {
    Task<T> task;
    Later([task, work = std::move(work)] {
        T result{};
        try {
            if constexpr (std::is_void_v<decltype(work())>) {
                work();
            } else {
                result = work();
            }
        } catch (const std::exception& failure) {
            task.Fail(failure.what());
            return;
        }
        task.Complete(std::move(result));
    });
    return task;
}

}  // namespace online::backend

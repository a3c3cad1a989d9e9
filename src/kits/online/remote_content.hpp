#pragma once

#include "kits/online/task.hpp"

#include <cstdint>

/// Content that is fetched after the game is installed. All of it ships with the game, so a download only takes time:
/// `preloadBytes` in online.json says how much there is to fetch.
namespace online::content {

struct Download {
    int64_t totalBytes = 0;
    int64_t downloadedBytes = 0;
    bool isDone = false;  ///< Also when it broke off.

    /// From 0 to 1.
    float Percent() const;
};

using DownloadHandle = std::shared_ptr<const Download>;

Task<> Initialize();
/// Bytes still to fetch. Throws unless Initialize has succeeded.
Task<int64_t> GetDownloadSize(const std::string& label);
DownloadHandle DownloadDependencies(const std::string& label);

}  // namespace online::content

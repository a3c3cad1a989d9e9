/*
 * Initializes the content system, measures what the preload label still needs and downloads it if
 * that is more than zero bytes. Listeners follow the progress through the handle they are sent.
 */
#include "game/services/preload/content_preload_manager.hpp"

namespace {

constexpr char kLabel[] = "preload";

}  // namespace

void ContentPreloadManager::InitAddressable() {
    online::content::Initialize().ContinueWith(this, &ContentPreloadManager::HandleInitialized);
}

void ContentPreloadManager::HandleInitialized() {
    try {
        StartRoutine(Download(online::content::GetDownloadSize(kLabel)));
    } catch (const std::exception& failure) {
        Log::Warning("{}", failure.what());
        OnPreLoadAddressableFaild.Raise();
    }
}

// The task is taken by value so that the coroutine owns it while suspended.
Routine ContentPreloadManager::Download(Task<int64_t> measuring) {
    while (!measuring.IsDone()) co_await NextFrame();
    DownloadSize = measuring.Result();
    Log::Info("Download Size : {}", DownloadSize);

    if (DownloadSize > 0) {
        const online::content::DownloadHandle download = online::content::DownloadDependencies(kLabel);
        // DownloadSize is already set at this point, because the loading bar shows it as the
        // total.
        OnPreLoadAsysncOperation.Raise(download);
        while (!download->isDone) co_await NextFrame();
        // A broken download is only logged, and completion is still announced.
        if (download->downloadedBytes < download->totalBytes) Log::Warning("The preload broke off");
    }
    OnPreLoadAddressableCompleat.Raise();
}

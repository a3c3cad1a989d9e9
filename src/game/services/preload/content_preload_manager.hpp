#pragma once

#include "game/core/singletons/component_singleton.hpp"
#include "kits/online/remote_content.hpp"

/// Fetches the remote content that must be there before the first scene.
class ContentPreloadManager final : public ComponentSingleton<ContentPreloadManager> {
public:
    /// A download has begun.
    static inline Event<online::content::DownloadHandle> OnPreLoadAsysncOperation;
    /// Also when there was nothing to fetch, or the download broke off.
    static inline Event<> OnPreLoadAddressableCompleat;
    /// The preload could not even begin.
    static inline Event<> OnPreLoadAddressableFaild;

    int64_t DownloadSize = 0;  ///< Bytes.

    void InitAddressable();

private:
    void HandleInitialized();
    Routine Download(Task<int64_t> measuring);
};

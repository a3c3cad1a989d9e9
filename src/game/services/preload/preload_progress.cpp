/*
 * Shows the progress of the preload as a bar or as text. The base class receives the download
 * handle from ContentPreloadManager's event and polls it each frame until it is done. Subclasses
 * extend the start, update and finish hooks, and call the base version first because it keeps the
 * handle and byte count they display.
 */
#include "game/services/preload/preload_progress.hpp"

#include "engine/canvas/graphic.hpp"
#include "engine/canvas/label.hpp"
#include "game/services/preload/content_preload_manager.hpp"

using online::content::DownloadHandle;

std::string PreLoadAddressableProgress::FormatFileSize(int64_t bytes) {
    constexpr double kStep = 1024.0;
    constexpr std::string_view kPrefixes = "KMGTPE";

    double value = static_cast<double>(bytes);
    if (value < kStep) return fmt::format("{} B", bytes);
    size_t order = 0;
    // 1536 is divided once, giving 1.5, order 1 and "1.50 KB"; 5242880 is divided twice and gives
    // "5.00 MB". The largest int64_t needs six divisions, which is the last prefix, so the index
    // stays in range.
    for (; value >= kStep; value /= kStep) ++order;
    return fmt::format("{:.2f} {}B", value, kPrefixes[order - 1]);
}

void PreLoadAddressableProgress::OnEnable() {
    // The hook is virtual, so the pointer to the base member still reaches the subclass's
    // override.
    Listen(ContentPreloadManager::OnPreLoadAsysncOperation, &PreLoadAddressableProgress::HandlePreLoadAssync);
}

void PreLoadAddressableProgress::Update() {
    if (!weHaveOpreation) return;
    if (preLoadAddressableAsync->isDone) {
        OnProgressFinish();
    } else {
        UpdateProgressElement();
    }
}

void PreLoadAddressableProgress::HandlePreLoadAssync(DownloadHandle download) {
    preLoadAddressableAsync = std::move(download);
    weHaveOpreation = true;
}

void PreLoadAddressableProgress::OnProgressFinish() {
    // Clearing the flag ends the polling, so the finish runs once per download. The update after
    // it shows the final byte count, which the last polled frame may have missed.
    weHaveOpreation = false;
    UpdateProgressElement();
}

void PreLoadAddressableLoadingBarProgress::SetElementEnableState(bool value) {
    loadingBar->Owner().SetActive(value);
    loadingBarBackground->SetActive(value);
    loadingText->Owner().SetActive(value);
}

void PreLoadAddressableLoadingBarProgress::HandlePreLoadAssync(DownloadHandle download) {
    PreLoadAddressableProgress::HandlePreLoadAssync(std::move(download));
    FlipObjects();
}

void PreLoadAddressableLoadingBarProgress::UpdateProgressElement() {
    PreLoadAddressableProgress::UpdateProgressElement();
    loadingBar->fillAmount = preLoadAddressableAsync->Percent();
    // The total is the size measured before the download, not the handle's own totalBytes.
    const int64_t total = ContentPreloadManager::Instance()->DownloadSize;
    loadingText->text = FormatFileSize(downloadedBytes) + " / " + FormatFileSize(total);
}

void PreLoadAddressableLoadingBarProgress::OnProgressFinish() {
    PreLoadAddressableProgress::OnProgressFinish();
    FlipObjects();
}

void PreLoadAddressableLoadingBarProgress::FlipObjects() {
    // Each object is inverted rather than set, so one list can hold things to show and things to
    // hide. The flip at the finish restores what the flip at the start changed, which works only
    // while the two calls stay paired.
    for (const Ref<SceneObject>& object : toggleableObjects) object->SetActive(!object->IsActiveSelf());
}

void PreLoadAddressableTextProgress::HandlePreLoadAssync(DownloadHandle download) {
    PreLoadAddressableProgress::HandlePreLoadAssync(std::move(download));
    downloadingSize->Owner().SetActive(true);
}

void PreLoadAddressableTextProgress::UpdateProgressElement() {
    PreLoadAddressableProgress::UpdateProgressElement();
    downloadingSize->text = FormatFileSize(downloadedBytes);
}

void PreLoadAddressableTextProgress::OnProgressFinish() {
    // The base call writes the final size into the label, which is then hidden.
    PreLoadAddressableProgress::OnProgressFinish();
    downloadingSize->Owner().SetActive(false);
}

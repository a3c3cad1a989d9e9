#pragma once

#include "engine/scene/component.hpp"
#include "kits/online/remote_content.hpp"

class Image;
class Label;

/// The base of the widgets that follow the preload's download.
class PreLoadAddressableProgress : public Component {
public:
    /// Such as "1023 B" or "1.50 KB".
    static std::string FormatFileSize(int64_t bytes);

protected:
    virtual void OnProgressFinish();
    virtual void UpdateProgressElement() { downloadedBytes = preLoadAddressableAsync->downloadedBytes; }
    virtual void HandlePreLoadAssync(online::content::DownloadHandle download);

    online::content::DownloadHandle preLoadAddressableAsync;
    int64_t downloadedBytes = 0;

private:
    void OnEnable() override;
    void Update() override;

    bool weHaveOpreation = false;
};

/// A bar, with the bytes so far and in all.
class PreLoadAddressableLoadingBarProgress final : public PreLoadAddressableProgress {
public:
    Ref<Image> loadingBar;
    Ref<SceneObject> loadingBarBackground;
    Ref<Label> loadingText;
    List<Ref<SceneObject>> toggleableObjects;  ///< Flipped for the time of the download.

    void SetElementEnableState(bool value);

private:
    void OnProgressFinish() override;
    void UpdateProgressElement() override;
    void HandlePreLoadAssync(online::content::DownloadHandle download) override;
    void FlipObjects();
};

/// The bytes so far, shown for the time of the download.
class PreLoadAddressableTextProgress final : public PreLoadAddressableProgress {
public:
    Ref<Label> downloadingSize;

private:
    void OnProgressFinish() override;
    void UpdateProgressElement() override;
    void HandlePreLoadAssync(online::content::DownloadHandle download) override;
};

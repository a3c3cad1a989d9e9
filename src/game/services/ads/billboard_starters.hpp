#pragma once

#include "engine/render/camera.hpp"
#include "kits/online/marketing.hpp"

/// Starts the billboard service, from its own settings, as its scene starts.
class InitializeAdvertySDK : public Component {
public:
    Ref<Camera> GameCamera;  ///< The main camera when it is not set.

private:
    virtual online::billboards::Config MakeConfig() const { return {}; }

    void Start() override {
        if (!GameCamera) GameCamera = Camera::Main();
        online::billboards::Start(GameCamera, MakeConfig());
    }
};

/// Starts it with a key, in the sandbox.
class AdvertySDKInitializer final : public InitializeAdvertySDK {
public:
    std::string APIKey;  ///< Never logged.

private:
    online::billboards::Config MakeConfig() const override { return {.apiKey = APIKey, .sandbox = true}; }
};

#pragma once

#include "game/services/startup/sdks_initializer.hpp"
#include "kits/online/marketing.hpp"

// The steps, in the order in which they depend on one another.

/// Attribution.
class AdjustQueue final : public IQeueable {
public:
    online::attribution::Config adjust;

    void Init() override;
};

/// Ads.
class ApplovinQueue final : public IQeueable {
public:
    void Init() override;

private:
    void HandleInitialized();
};

/// The social network's app events.
class FacebookQueue final : public IQeueable {
public:
    void Init() override;

private:
    void HandleInitialized();
};

/// The realtime database.
class FirebaseInitializerQueue final : public IQeueable {
public:
    void Init() override;

private:
    void OnEnable() override;
};

class GameAnalyticsInitializerQueue final : public IQeueable {
public:
    void Init() override;
};

/// The platform's sign-in.
class GoogleGameCenterSignInQueue final : public IQeueable {
public:
    void Init() override;

private:
    void OnEnable() override;
};

/// The core of the player services.
class ServicesInitializerQueue final : public IQeueable {
public:
    std::string environment = "production";

    void Init() override;
};

class AuthQueue final : public IQeueable {
public:
    void Init() override;

private:
    void OnEnable() override;
};

class CloudSaveDataQueue final : public IQeueable {
public:
    void Init() override;

private:
    void OnEnable() override;
};

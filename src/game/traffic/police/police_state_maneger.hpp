#pragma once

#include "game/traffic/police/police_states.hpp"

/// Switches a police car between patrol and pursuit. All cars go by the AIManager's one escape timer, so they change
/// together.
class PoliceStateManeger final : public Component {
public:
    static inline Event<> onGettingHit;  ///< The player has rammed a patrol car.
    static inline Event<> onChaseEnd;
    static inline Event<> onCheckingDest;  ///< Every car is to renew its `myDest`.
    static inline Event<> OnAgro;          ///< The police are close to the player.
    static inline Event<> onSearching;     ///< They have fallen back.

    /// Seconds that the player must keep away before a pursuit ends.
    static inline PerRun<float> cooldown{5.0f};

    float timerWeSend = kInfinity;  ///< The escape timer as of the last frame.
    float myDest = 0.0f;            ///< Metres to the player, as its last pursuit measured them.
    bool isArgo = false;
    bool busted = false;

    PoliceIdelState idelState;
    PoliceChaseState chaseState;
    PoliceAgroState agroState;
    PoliceStateBase* currentState = &idelState;

    void SwitchState(PoliceStateBase& state);
    bool IsPursuing() const { return currentState != &idelState; }

    void GoAgro() { isArgo = true; }
    void GoSearching() { isArgo = false; }
    void SetTimer();
    void GetTimer();
    void MyDest();
    void OnBustedChange(bool isBusted, float policeDest);

    void OnCollisionEnter(const Collision& collision) override;

private:
    void OnEnable() override;
    void Start() override { SwitchState(idelState); }
    void Update() override;
    void CheckState();
    void SirensOnMap();

    float SirenTimer = 0.0f;
};

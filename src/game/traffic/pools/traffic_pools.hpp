#pragma once

#include "game/traffic/pools/ai_controller_base.hpp"

/// A pool that the manager's sweep keeps around the player. The three share their reservations, and close while an
/// encounter runs.
class TrafficPoolBase : public AIControllerBase {
public:
    static constexpr float kTrafficRange = 100.0f;  ///< Metres from the player within which traffic exists.

    float maxDistnace = kTrafficRange;  ///< Metres from the player beyond which a car is taken back.
    bool encounterStarted = false;

    void HandleRetarningCarsToThePool() override;
    void ForcingAllCarsWhenEncounterStarts();
    void WhenEncounterEnds() { encounterStarted = false; }

protected:
    Ref<ICarPathController> callPool() override { return encounterStarted ? nullptr : AIControllerBase::callPool(); }
    virtual void ClearTheRoad() { ReturnAll(); }

private:
    void OnEnable() override;
    SpawnReservations& Reservations() override;
};

class AITrafficController final : public TrafficPoolBase {
    const List<Template>& Templates() const override;
};

/// Patrol cars. Its range and its cap grow during a pursuit.
class AIPoliceTrafficController final : public TrafficPoolBase {
    const List<Template>& Templates() const override;
};

/// Racers that cruise as traffic.
class AIRaceTrafficController final : public TrafficPoolBase {
    const List<Template>& Templates() const override;
    void PlaceCar(SceneObject& car, const Transform& place) override;
    /// They are only hidden, and stay out until the player has left them behind.
    void ClearTheRoad() override;
};

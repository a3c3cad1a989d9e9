#pragma once

#include "engine/scene/template.hpp"
#include "game/core/layers.hpp"
#include "game/core/singletons/component_singleton.hpp"
#include "game/traffic/pools/ai_car_pool.hpp"
#include "game/traffic/roads/minimap_routes.hpp"

class AIChasingController;
class AIPoliceTrafficController;
class AIRaceTrafficController;
class AIRacingController;
class AITrafficController;
class Camera;
class ChaseEncounterInteractionPoint;
class EncounterDataTypeBase;
class Frustum;
class RaceEncounterDataType;
class RaceEncounterInteractionPoint;
enum class RaceDifficultly;

/// Spawns the AI cars around the player, and keeps the police heat. It shares its object with the five pools, and
/// rests while the player is on foot.
class AIManager final : public ComponentSingleton<AIManager> {
public:
    /// A police chase is to start; raised with no definition.
    static inline Event<Ref<EncounterDataTypeBase>> OnDyanimcChaseStart;
    static inline Event<> OnDynamicChaseClose;  ///< The player has got away.

    List<Template> botPathOrignalpreFabs;  ///< City traffic.
    List<Template> PoliceTraffic;
    List<Template> raceTraffic;
    List<Template> botChasingPreFabs;  ///< The police of a chase encounter.
    List<Template> botRasingPreFabs;   ///< The rivals of a race.
    Ref<MinimapRoutes> trafficRoutes;

    float sphereRadius = 80.0f;     ///< Metres within which a place is looked for,
    float sphereDirection = 20.0f;  ///< around a point this far ahead of the player.
    LayerMask sphereLayerMask{layers::kTrafficCell};
    LayerMask trafficMask{layers::kVehicle};
    float trafficSaperation = 8.0f;  ///< Metres that a new car keeps from any other.
    /// Metres from the camera beyond which traffic has faded from sight, so that a car may appear there in view.
    float unseenBeyond = kInfinity;
    LayerMask sightBlockers{layers::kDefault};  ///< What hides a place from the camera: buildings and walls.
    float agroHeat = 30.0f;                     ///< Metres within which the police close in.
    float coolingDownHeat = 80.0f;              ///< Metres beyond which the escape timer runs.
    float halfMin = 30.0f;                      ///< The `howLongChase` at which the next police car joins.

    Ref<AITrafficController> aiTrafficController;
    Ref<AIPoliceTrafficController> aIPoliceTrafficController;
    Ref<AIRaceTrafficController> aIRaceTrafficController;
    Ref<AIChasingController> aIChasingController;
    Ref<AIRacingController> aIRacingController;
    SpawnReservations closedRods;  ///< Of the three traffic pools.

    Ref<Transform> m_PlayerTransform;  ///< The car that the player is in.
    float mySpeed = 0.0f;              ///< Its top speed and its engine, for the rivals to match.
    float myMaxTourq = 0.0f;
    float myMaxToirqAtRpm = 0.0f;

    float nearestCop = kInfinity;    ///< Metres.
    float timerToState = kInfinity;  ///< Seconds that the player has kept away since ramming the police.
    float howLongChase = kInfinity;  ///< Seconds since then.
    bool dynamicEncounterStarted = false;
    bool dynamicEncounterCanStart = true;

    void InitiManager();
    /// One police car at each of the point's cells, as far as the cap allows.
    void StartChase(int numberOfCars, float policeStars, Ref<ChaseEncounterInteractionPoint> point);
    /// One racer at each start place that has a difficulty.
    void StartRace(const RaceEncounterDataType& data, const RaceEncounterInteractionPoint& point,
                   const List<RaceDifficultly>& difficulties);
    /// Takes a car of the city traffic back.
    void HardRest(ICarPathController& car) const;
    /// The same for a car that has lost its way, in a scene that may have no manager.
    static void GiveUp(ICarPathController& car);

private:
    void OnEnable() override;
    void Start() override { FindPools(); }
    void LateUpdate() override { HandlePlayerPosition(); }

    template <class Mode>
    void ListenToMode();
    void FindPools();
    void HandleModeStart();
    void HandleModeRest() {}
    void OnPoliceReturns();
    void OnDynamicChaseStarted(bool value) { dynamicEncounterStarted = value; }
    void OnDynamicChaseCanStart(bool value) { dynamicEncounterCanStart = value; }

    void HandlePlayerPosition();
    void HandleCastingSphire();
    bool IsGoodPlace(const Collider& candidate, const Camera& camera, const Frustum& view);
    /// Out of the camera's view, beyond where traffic has faded, or behind buildings.
    bool IsOutOfSight(const Collider& candidate, const Camera& camera, const Frustum& view) const;
    void CalculateTrafficPoliceHeat();
    void HandleDynamicChase();
    /// False when the player has no car to read, which ends the heat step.
    bool CopyPlayerFigures();

    /// The sweep's buffers, made as a mode starts: places, and the cars around one. Before that the sweep rests.
    std::optional<List<Ref<Collider>>> tempCollider;
    std::optional<List<Ref<Collider>>> carsColider;
};

#pragma once

#include "engine/core/per_run.hpp"
#include "engine/render/material.hpp"
#include "engine/scene/template.hpp"
#include "game/core/singletons/component_singleton.hpp"

class CarController;
class EnterableVehicle;
class EnterExitCharacter;
class ParticleSystem;

/// One marked place, a trigger of the set piece, which judges how well its own car stands in it: near its middle and,
/// if it asks for one, facing its way. A car belongs to the spot whose `parkId` is the car's CarId.
class ParkSpot final : public Component {
public:
    static inline Event<bool> onParkStateChange;  ///< A parking was scored: whether it counts as parked.
    static inline Event<> ChangeToParked;         ///< In each physics step in which the spot's car stands well.
    static inline Event<> ChangeToNotParked;
    static inline Event<bool> ChangeDir;                    ///< Whether to hint that the car faces the wrong way.
    static inline Event<bool> isItDependsOnDiractionEvent;  ///< As a spot is enabled: whether it asks for a direction.
    static inline Event<> ChangeCar;                        ///< A timed parking has filled a spot, and more remain.
    static inline Event<bool> StartScaling;                 ///< True with ChangeToParked, false with ChangeToNotParked.
    static inline Event<float, float, bool> OnParkingTimer;  ///< Seconds gone, seconds needed, and whether it runs.

    static constexpr float kCaptureRadius = 2.5f;  ///< Metres.
    static constexpr float kHoldTime = 3.0f;       ///< Seconds that a parking level's car must stand well.

    int parkId = 0;
    bool isItDependsOnDiraction = false;
    Ref<ParticleSystem> goodParkingParticals;
    Ref<ParticleSystem> arrowDirection;

    float destanceFromCenter = kCaptureRadius;
    int parkScore = 0;  ///< Of the last parking that counted.
    float timerToGetOut = kHoldTime;
    float parkTime = 0.0f;
    bool parkingByTimer = false;
    Ref<CarController> thisParkSpotCar;

    bool thisParkSpotGotParked() const { return m_thisParkSpotGotParked; }
    float Accuracy() const { return _Accuracy; }
    float DirectionAccuracy() const { return _DotProductAccuracy; }

    /// Planar; height is ignored.
    static float distance(const Vec3& a, const Vec3& b);
    /// 100 within 1.65 m, falling to 0 at the capture radius.
    static float Accuracy(const Vec3& a, const Vec3& b);
    /// 100 times the dot product of the two rotations.
    static float DotProductAccuracy(const Quat& a, const Quat& b);

    /// Scores the parking from the last measurement.
    void OnCarParkedHere(EnterableVehicle& vehicle);
    /// A parking level's car has stood well for long enough.
    void GetOutByTime();
    /// Slows a well-placed car whose driver is off the throttle.
    void Helper(CarController& car) const;

    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    void OnVehicleExited(EnterExitCharacter& character, EnterableVehicle& vehicle);
    void ArmTimer();
    void NotParked(bool clearAccuracies);
    /// False when the hold timer has just scored, which ends the step.
    bool RunHoldTimer();
    void Parked(CarController& car);
    void PlayGoodParking();

    bool m_thisParkSpotGotParked = false;
    float _Accuracy = 0.0f;
    bool _ParticlesPlayed = false;
    float _DotProductAccuracy = 0.0f;
    Subscription exitScoring;
};

/// Shows only the spot of the car being driven, and counts the filled spots.
class ParkSpotsManager final : public ComponentSingleton<ParkSpotsManager> {
public:
    /// Whether the spot of the car entered last asks for a direction.
    static inline PerRun<bool> isTheParkDependsOnDir{false};

    List<Ref<ParkSpot>> parkSpots;  ///< The level's, by parkId.
    int howManyParkSpotsGotFilled = 0;
    bool parkSpotsAreFull = false;
    bool allParkSpotParked = false;
    bool playerInside = false;
    bool withOutCharacter = false;  ///< A parking level, where the driver never gets out.

    void TurnOffParkSpots();
    void TurnOnParkSpot(int carID);
    void CheckAllParks();

private:
    void OnEnable() override;
    void Update() override;

    void OnInit();
    void OnInitPark();
    void OnReset();
};

/// The trigger over the hotel's car park, which says whether the car that the mission waits for is inside.
class ParkEntered final : public ComponentSingleton<ParkEntered> {
public:
    static inline Event<bool> Entered;  ///< Whether the awaited car is inside.

    int carIDToGetIN = 0;
    std::string nameOfTheCarToGetIN;
    int carID = 0;

    bool entered() const { return m_Entered; }
    void OnReset();

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    void OnEnable() override;

    void SetEntered(bool value);
    void GetNameOfTheCar(const std::string& name, int id);
    void GetOldInfoOfTheCar(const std::string& name, int id) { GetNameOfTheCar(name, id); }
    bool IsAwaitedCar(const Collider& other) const;

    bool m_Entered = false;
};

/// The look of a spot: walls that turn green, and a marker over it while it is empty. It follows whichever spot speaks.
class WallParkSpot final : public Component {
public:
    MaterialPtr beforeGettingParkedIn;
    MaterialPtr afterGettingParkedIn;
    Ref<SceneObject> pointer;
    List<Ref<SceneObject>> walls;
    Ref<SceneObject> GlowZoneGreen;
    Ref<SceneObject> EnergyNovaGreen;

    void ChangeToParked();
    void ChangeToNotParked();

private:
    void OnEnable() override;
    void Start() override { ChangeToNotParked(); }
};

/// The hint that the car faces the wrong way: a sign that throbs while it shows.
class ChangeDirection final : public Component {
public:
    Ref<SceneObject> text;
    Ref<SceneObject> Image;
    Vec3 toV3{0.2f};
    float duration = 0.6f;
    float elasticty = 0.5f;
    int virbrato = 4;

    void ChangeDir(bool show);

private:
    void OnEnable() override;
    void Start() override;
};

/// An authoring tool that fills a car park with a grid of parked cars, each picked at random.
class CarsParkingSpawner final : public Component {
public:
    List<Template> cars;
    int raw = 0;                      ///< Rows.
    int colme = 0;                    ///< Columns.
    Ref<Transform> SpawnPos;          ///< The grid's origin.
    Ref<Transform> parkingTransfrom;  ///< The car park's middle.

    void GeneratGarsInThePark() const;
};

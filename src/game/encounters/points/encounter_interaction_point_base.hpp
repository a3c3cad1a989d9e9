#pragma once

#include "engine/core/color.hpp"
#include "engine/core/math.hpp"
#include "engine/render/color_gradient.hpp"
#include "engine/scene/component.hpp"

class CarController;
class EncounterDataTypeBase;
class Image;
class Label;
class ParticleSystem;
class UiGroup;
class UiRect;
enum class EncounterState;
enum class GameState;

/// A place in the city that offers an encounter: a box trigger, a floating label with the distance, and effects that
/// wait while the player's car is near and greet it when it drives in. It hides itself while any encounter runs;
/// EncountersPointsManager shows it while it is in view and its rules hold.
class EncounterInteractionPointBase : public Component {
public:
    static inline Event<Ref<EncounterDataTypeBase>, Ref<EncounterInteractionPointBase>> OnEnter;
    static inline Event<> OnExist;  ///< The player's car has left a point.
    /// The start place and the car that entered; raised by the chase, checkpoint and race points.
    static inline Event<Ref<Transform>, Ref<CarController>> OnStartPlayerStartPosition;

    Ref<EncounterDataTypeBase> encounterBaseType;
    Ref<UiGroup> topCanvasGroup;  ///< The label; fades with distance.
    Ref<Label> distanceTextTMP;
    Ref<SceneObject> lineImage;  ///< Under the label, while the car is farther than 50 m.
    Ref<CarController> currentPlayerCar;
    Ref<Transform> topCanvasRectTransform;   ///< The label's holder: raised, turned and sized with distance.
    float currentDistance = 0.0f;            ///< Metres to the player's car.
    float labelScale = 1.0f;                 ///< What the label's size would be, were it the nearest.
    float particleStarterDistance = 100.0f;  ///< Metres within which the effects run.
    Bounds bounds;                           ///< Of the trigger, taken at creation: points never move.
    bool isThisTheClosest = false;           ///< Kept by the car's EncounterChecker.
    bool ShowThis = true;                    ///< The map shows this kind.
    bool isParticlesPlaying = false;
    float particleTimer = 2.0f;  ///< Seconds before the effects stop once the car is out of range.

    virtual void SetEncounterBaseType(Ref<EncounterDataTypeBase> definition) { encounterBaseType = definition; }
    /// Grows the label of the nearest point toward `s`.
    void IncreaseScale(float s);
    /// Shrinks the label toward the smaller size of a point that is not the nearest, still legible.
    void DecreaseScale();
    /// The distance as text, the whole metres less one; also places, fades and sizes the label.
    virtual const std::string& Distance(const Transform& from, const Transform& target);
    virtual void ControllerChecker(bool show) { Owner().SetActive(show); }
    virtual void OnEnterChangeColors() {}
    virtual void OnExistChangeColors() {}
    virtual void PlayerManager_GameStateChanged(GameState state, GameState old);
    virtual void PlayParticles() {}
    virtual void StopParticles() { isParticlesPlaying = false; }
    virtual void OnReset() {}
    void EncounterGamePlayManager_EncounterStateChanged(EncounterState state, EncounterState old);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;

    /// Its own definition field, handed to SetEncounterBaseType at each enabling.
    virtual Ref<EncounterDataTypeBase> OwnDefinition() const { return encounterBaseType; }
    /// Labels of the camera and checkpoint points read at most this far.
    virtual float DistanceCap() const { return kInfinity; }
    /// Whether the player's body collider is what touched it.
    static bool IsPlayerCar(const Collider& other);
    static Ref<CarController> CarOf(const Collider& other);
    /// The label, the effects and their timer, in the order that every kind shares.
    void StepLabelAndEffects(bool scaleBeforeParticles);
};

/// The points whose effects fade between waiting and greeting: all but the speed camera.
class FadingEncounterPoint : public EncounterInteractionPointBase {
public:
    Ref<ParticleSystem> preEffect;    ///< Waits while the car approaches.
    Ref<ParticleSystem> afterEffect;  ///< These four greet it in the point.
    Ref<ParticleSystem> afterXEffect;
    Ref<ParticleSystem> afterYEffect;
    Ref<ParticleSystem> afterZEffect;
    bool cached = false;

    void OnEnterChangeColors() override;
    void OnExistChangeColors() override;
    void PlayParticles() override;
    void StopParticles() override;
    void OnReset() override;

protected:
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    /// The kind's own events, after OnEnter.
    virtual void RaiseEntry(Ref<CarController> car) = 0;
    virtual bool ScalesBeforeParticles() const { return false; }

private:
    bool HasEffects() const;
    List<Ref<ParticleSystem>> AfterEffects() const;
    /// The pre effect's gradient from one animated value; `oneKey` takes the whole effect to that alpha.
    void WriteGradient(float x, bool oneKey);
    void FadePreIn();
    void FadeAfterTo(bool authored);
    void MakeAfterTransparent();

    Color cacheAlphaPreEffect;
    List<Color> authoredAfter;  ///< The start colours of the four after effects as authored.
    List<Color> workingAfter;
    Color casheColorOverTime1;
    Color casheColorOverTime2;
    float casheAlpha2 = 1.0f;
    float currentAlpha1 = 0.0f;
    float currentAlpha2 = 0.0f;
    float currentAlpha3 = 0.0f;
    ColorGradient grad;
};

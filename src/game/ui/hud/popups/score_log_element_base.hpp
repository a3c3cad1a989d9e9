#pragma once

#include "engine/scene/component.hpp"
#include "kits/tween/tween.hpp"

class Image;
class Label;
class UiGroup;
class UiRect;
class ScoreCollectorBase;

/// Places just off each side of the screen, worked out from the popup's parent and its own size.
struct PanlePosisionsData {
    Vec3 leftScreenPosition;
    Vec3 rightScreenPosition;
    Vec3 topScreenPosition;
    Vec3 bottomScreenPosition;
    Vec3 leftOffSetScreenPosition;
    Vec3 rightOffSetScreenPosition;
    Vec3 topOffSetScreenPosition;
    Vec3 bottomOffSetScreenPosition;
};

/// A score popup: it pops in where it rests, stays for `timeToDisolve` seconds of game time, then drops and fades,
/// goes inactive and says so through OnKill.
class ScoreLogElementBase : public Component {
public:
    static inline Event<> OnKillPlaySound;  ///< A popup begins to leave.
    static constexpr float kShownScale = 0.7f;

    Event<ScoreLogElementBase&> OnKill;
    Event<ScoreCollectorBase&> OnElementKill;  ///< Nothing raises it.

    Ref<Label> text;
    float timeToDisolve = 1.0f;  ///< Seconds.

    virtual void SetText(float value);
    /// For the live displays; a popup shows one amount.
    virtual void UpdateText(float) {}
    virtual void HandleTimer();

    void OnFinishMove();
    void SetOffScreenPosition();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void Start() override;
    void Update() override { HandleTimer(); }
    void OnDisable() override;

    float timeofCreation = 0.0f;
    bool startKill = false;
    Ref<UiGroup> canvasGroup;
    Ref<UiRect> m_RectTransform;
    PanlePosisionsData m_PanlePosisionsData;
    Vec3 oldPos;
    bool started = false;
};

// One class for each kind of stunt: the class picks the pool.
class DountScoreLogElement final : public ScoreLogElementBase {};
class DriftScoreLogElement final : public ScoreLogElementBase {};
class PaintScoreLogElement final : public ScoreLogElementBase {};
class ZigZagScoreLogElement final : public ScoreLogElementBase {};
class OverTakeScoreLogElement final : public ScoreLogElementBase {};
class KissScoreLogElement final : public ScoreLogElementBase {};
class CollectablesScoreLogElement final : public ScoreLogElementBase {};
class NearHitScoreLogElement final : public ScoreLogElementBase {};

/// The combo: the level's running score easing toward its total, the multiplier and its fill. It leaves a second
/// after the combo stops changing, while no popup waits.
class CurrentScoreLogElement final : public ScoreLogElementBase {
public:
    Ref<Label> multiplierValueText;
    Ref<Image> multiplierFilling;
    float speedOfLerp = 10.0f;  ///< A second's share of the way to the total.

    void SetText(float value) override;
    void UpdateText(float value) override { m_TotalScore = std::trunc(value); }
    void HandleTimer() override;
    void FillingMultiplier(float value);
    void DeFillingMulitplier(float value);
    void ChangeMultiplierValueText(float newIndex, float oldIndex);
    void CanKill(bool kill) { canKill = kill; }
    void KillThis() {}

private:
    void OnEnable() override;
    void Start() override;
    void Update() override;

    float m_TotalScore = 0.0f;
    float m_CurrentScore = 0.0f;
    bool decreasing = false;
    bool canKill = false;
    float tempCurrent = 0.0f;
};

/// The combo as a circle that fills toward the next step, with the multiplier in it.
class MaxScoreLogElement final : public ScoreLogElementBase {
public:
    Ref<Image> multiplierCircle;
    Ref<Label> multiplierText;
    float timeToDesovle = 0.5f;  ///< Seconds that the circle stays empty before it leaves.

    void SetText(float) override {}
    void UpdateText(float value) override;
    void HandleTimer() override;
    void FillingCircle(float value);
    void DeFillingCircle(float value);
    void ChangeMultiplierText(float newIndex, float oldIndex);
    void UpdateAllSideScreenPositions() { SetOffScreenPosition(); }

private:
    void OnEnable() override;
    void Start() override;

    bool decreasing = false;
    Tween punchScleTween;
};

/// "1,234": whole digits in groups of three.
std::string GroupedDigits(float value);

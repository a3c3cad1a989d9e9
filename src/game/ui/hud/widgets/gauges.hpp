#pragma once

#include "engine/scene/component.hpp"
#include "kits/tween/tween.hpp"

class CarController;
class EncounterInGamePanel;
class Image;
class Label;
class Nitro;

/// The speedometer, with a rev gauge in two halves.
class CarSpeedHandler final : public Component {
public:
    Ref<Label> speedCounter;
    Ref<Image> leftCounter;  ///< The lower half of the revs.
    Ref<Image> rightCounter;

private:
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void ShowSpeed() const;

    Ref<CarController> currentCar;
    bool inCar = false;
};

/// The nitro tank as two bars, and a ring that turns while it is more than half full.
class NitroUiController final : public Component {
public:
    Ref<Image> LeftFillbar;  ///< The first half of the tank.
    Ref<Image> rightFillBar;
    Ref<Image> nitroRing;
    Ref<Image> glowNitro;
    Ref<Transform> NitroImage;

private:
    void OnEnable() override;
    void Start() override { MakeLoops(); }
    void Update() override;
    void MakeLoops();
    void ShowRing();
    void HideRing();

    Ref<Nitro> nitro;
    Tween m_RotationTween;
    Tween m_PicScale;
    Tween m_Glow;
};

/// Two bars that fill as the nearest police car closes in.
class UiHeatController final : public Component {
public:
    Ref<Image> heatBarRight;
    Ref<Image> heatBarLeft;
    Ref<EncounterInGamePanel> policeHeatPanel;  ///< Its opening starts the bars.

private:
    void OnEnable() override;
    void Update() override;
    void Bloom();
    void Fill(float amount) const;

    bool active = false;  ///< The opening bloom is over.
};

/// Fills one image a little ahead of another.
class CopyUIImageFill final : public Component {
public:
    Ref<Image> imageToCopy;  ///< May be empty.
    Ref<Image> myImage;
    float fillamoutOffcet = 0.05f;

private:
    void Update() override;
};

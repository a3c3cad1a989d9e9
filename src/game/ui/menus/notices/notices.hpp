#pragma once

#include "engine/canvas/label.hpp"

class ParticleSystem;
class UiGroup;

/// Says why the car on show is locked. Its object has a UiGroup, by whose alpha the garage shows it.
class MainMenu_LockedUIELement final : public Component {
public:
    Ref<Label> reasonText;
    Ref<UiGroup> canvasGroup;

    void ChangeText(std::string reason) const { reasonText->text = std::move(reason); }

private:
    void OnCreate() override;
};

/// A toast: activate its object, and it pops up, stays a moment, fades and deactivates itself. The object has a
/// UiGroup, and rests at its parent's origin.
class upgradedLogElement final : public Component {
public:
    static inline Event<> OnDeath;  ///< It has faded out.

    float timeToDisolve = 1.0f;  ///< Seconds of game time that it stays.

    void OnResetValues() const { GetTransform().SetPosition(oldPos); }

private:
    void OnCreate() override;
    void OnEnable() override;
    void Update() override { HandleTimer(); }
    void HandleTimer();

    Ref<UiGroup> canvasGroup;
    Vec3 oldPos;
    float timeofCreation = 0.0f;
    bool startKill = false;  ///< It is on its way out.
};

/// Celebrates a new car or an upgrade with a toast and a glow.
class EffectsMainMenuController final : public Component {
public:
    Ref<ParticleSystem> glowEffectParticle;
    Ref<upgradedLogElement> upgradedElement;
    Ref<upgradedLogElement> purchasedElement;

    void ShowPurchasedElement() const { Show(*purchasedElement); }
    void ShowUpgradedElement() const { Show(*upgradedElement); }

private:
    void OnEnable() override;
    void Show(const upgradedLogElement& notice) const;
};

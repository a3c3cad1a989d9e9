#pragma once

#include "game/core/quality/performance_manager.hpp"

/// Makes the Button on its object choose a level. The button of the current level cannot be pressed.
class ButtonSetQualitySettings final : public Component {
public:
    PerformanceManager::QualityLevel quality = PerformanceManager::QualityLevel::Ultra;

private:
    void OnEnable() override;
    void Choose() const;
    void Refresh(int level) const;
};

/// The two looks of one button.
class ButtonUiHandler final : public Component {
public:
    Ref<SceneObject> selected;
    Ref<SceneObject> notSelected;

    void Show(bool isSelected);
};

/// Shows the current level's button as selected.
class PreformanceUiController final : public Component {
public:
    Ref<ButtonUiHandler> low;
    Ref<ButtonUiHandler> medium;
    Ref<ButtonUiHandler> high;

private:
    void OnEnable() override;
    void HandleQualityChanged(int level);
};

/// Raises the event of the level as it is enabled and at every change, for a scene to wire.
class OnQualitySettingsChangeEvent final : public Component {
public:
    Event<> OnQualityChangedLow;
    Event<> OnQualityChangedHigh;
    Event<> OnQualityChangedUltra;

private:
    void OnEnable() override;
    void HandleQualityChanged(int level);
};

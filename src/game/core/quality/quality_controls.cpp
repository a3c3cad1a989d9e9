/*
 * Connects buttons and scene events to the quality level. The components that follow the level
 * register in OnEnable, which calls their handler at once, so they are right before any change
 * occurs. A press goes to PerformanceManager, whose event then comes back to refresh the buttons;
 * no control stores the current level itself.
 */
#include "game/core/quality/quality_controls.hpp"

#include "engine/canvas/controls/button.hpp"

using QualityLevel = PerformanceManager::QualityLevel;

void ButtonSetQualitySettings::OnEnable() {
    Listen(Get<Button>()->OnClick, &ButtonSetQualitySettings::Choose);
    PerformanceManager::RegisterQualityChangeEvent(this, &ButtonSetQualitySettings::Refresh);
}

void ButtonSetQualitySettings::Choose() const {
    PerformanceManager::SetQualityLevel(static_cast<int>(quality));
    // The player's choice ends the automatic check, or a slow stretch could lower the chosen level
    // again.
    PerformanceManager::Instance()->DisableAutoGraphics();
}

void ButtonSetQualitySettings::Refresh(int level) const {
    Get<Button>()->interactable = static_cast<QualityLevel>(level) != quality;
}

void ButtonUiHandler::Show(bool isSelected) {
    selected->SetActive(isSelected);
    notSelected->SetActive(!isSelected);
}

void PreformanceUiController::OnEnable() {
    PerformanceManager::RegisterQualityChangeEvent(this, &PreformanceUiController::HandleQualityChanged);
}

void PreformanceUiController::HandleQualityChanged(int level) {
    const List<Ref<ButtonUiHandler>> byLevel = {low, medium, high};
    // A number without a button leaves the looks as they were.
    if (!byLevel.HasIndex(level)) return;
    for (int i = 0; i < byLevel.Count(); ++i) byLevel[i]->Show(i == level);
}

void OnQualitySettingsChangeEvent::OnEnable() {
    PerformanceManager::RegisterQualityChangeEvent(this, &OnQualitySettingsChangeEvent::HandleQualityChanged);
}

void OnQualitySettingsChangeEvent::HandleQualityChanged(int level) {
    switch (static_cast<QualityLevel>(level)) {
        case QualityLevel::Low: OnQualityChangedLow.Raise(); break;
        case QualityLevel::High: OnQualityChangedHigh.Raise(); break;
        case QualityLevel::Ultra: OnQualityChangedUltra.Raise(); break;
    }
}

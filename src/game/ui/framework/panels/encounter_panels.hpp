#pragma once

#include "game/ui/framework/panle_base.hpp"

class Label;

/// The offer of an encounter, and the flash of a speed camera's result.
class EncounterPopUpPanel final : public PanleBase {
public:
    Ref<Label> topPanelText;
    Ref<Label> middlePanelText;
    Ref<Label> valueText;

    EncounterPopUpPanel() : PanleBase({.resetBy = Replays::LevelsAndFreeRoaming}) {}

    void UpdateTopPanelText(const std::string& value) const;
    void UpdateMiddlePanelText(const std::string& value) const;
    /// Green when `finished`, red when not.
    void UpdateValuePanelText(const std::string& value, bool finished) const;
};

class EncounterPanel final : public PanleBase {
public:
    EncounterPanel() : PanleBase({.resetBy = Replays::LevelsAndFreeRoaming}) {}
};

/// A panel that deactivates itself when it has closed; whoever opens it activates it first.
class SelfHidingEncounterPanel : public PanleBase {
public:
    SelfHidingEncounterPanel()
        : PanleBase({.afterClose = AfterClose::AnnounceThenHide, .resetBy = Replays::LevelsAndFreeRoaming}) {}
};

/// The gauges of a running encounter.
class EncounterInGamePanel final : public SelfHidingEncounterPanel {};
class EncounterGoalTimerPanel final : public SelfHidingEncounterPanel {};
class EncounterRaceGamePlayPanel final : public SelfHidingEncounterPanel {};
class DynamicGoalTimerPanel final : public SelfHidingEncounterPanel {};

/// The main panel of an encounter's result. It also closes with the garage's car selection.
class EncounterFinishedPanels : public PanleBase {
private:
    void OnEnable() override;
};

class EncounterBottomFinishedPanel final : public EncounterFinishedPanels {};
class EncounterMiddleFinishedPanel final : public PanleBase {};

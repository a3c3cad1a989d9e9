#pragma once

#include "engine/scene/component.hpp"

class CarController;

/// Navigation for a menu of two plain panels that need no staged opening.
class ButtonsHandler final : public Component {
public:
    static inline Event<> OnStartLevelsMenu;
    static inline Event<> OnFreeRoamSelect;
    static inline Event<> OnBuy;
    static inline Event<> OnHomeSelect;
    static inline Event<> OnEnterFreeRoaming;
    static inline Event<Ref<CarController>> OnGarageSpawnCar;  ///< With no car: the player's own.

    Ref<SceneObject> levelsPanel;
    Ref<SceneObject> settingsPanel;

    void HomeHandler() const;
    void SettingsHandler() const { settingsPanel->SetActive(true); }
    void ValetHandler() const;
    void GarageViewInit() const;
    void Buy() const { OnBuy.Raise(); }
    void EnterFreeRoaming() const { OnEnterFreeRoaming.Raise(); }

private:
    void HidePanels() const;
};

#pragma once

#include "engine/scene/component.hpp"

class CarController;
class CommandManager;
class LevelsManager;
class VehicleRegistry;

/// Holds the cars that a developer swaps between by hand in a test scene; it does nothing by itself.
class CarChangerForTesting final : public Component {
public:
    VehicleRegistry* _SceneManager = nullptr;
    List<Ref<CarController>> carsList;
    Ref<CarController> newCar;
    int index = 0;
};

/// Steps through the levels while L (forward) or K (back) is held, wrapping round at both ends.
class ChangeLevelsForTesting final : public Component {
public:
    Ref<CommandManager> commandManager;  ///< From its own object.
    Ref<LevelsManager> levelsManager;
    int index = 0;

    void NextLevel();
    void PreviousLevel();

private:
    void OnCreate() override;
    void Update() override;
    int LevelCount() const;
};

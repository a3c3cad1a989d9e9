#pragma once

#include "engine/scene/component.hpp"

/// Brings the save's cars into line with the catalogue, on its first frame and whenever the record is replaced.
/// Records are matched by the car's name, so a car keeps its progress when its id changes. Nothing is written.
class CarsInit final : public Component {
private:
    void OnCreate() override;
    void OnEnable() override;
    void Start() override;
    void SyncWithCatalogue();
};

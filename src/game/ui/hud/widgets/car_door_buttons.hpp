#pragma once

#include "engine/scene/component.hpp"

class GamePlayButton;

/// Shows the buttons for getting in and out while they would work. It announces their actions whenever the driver has
/// really changed places, also when a mission seats them, so that the controls on screen always fit.
class CarDoorButtons final : public Component {
public:
    Ref<GamePlayButton> enter;
    Ref<GamePlayButton> exit;  ///< Offered only in the valet mode.

private:
    void OnEnable() override;
    void Announce(const GamePlayButton& action) const;
    void HideBoth() const;
};

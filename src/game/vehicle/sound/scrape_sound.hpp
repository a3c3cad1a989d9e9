#pragma once

#include "engine/scene/component.hpp"
#include "kits/sound/sound.hpp"

/// Grinds while the body on its object slides along a wall or another car.
class ScrapeSound final : public Component {
public:
    sound::EventReference event;
    float quietestSpeed = 1.5f;  ///< Metres a second along the obstacle.
    float loudestSpeed = 15.0f;  ///< Metres a second.

    void OnCollisionStay(const Collision& collision) override;

private:
    void OnCreate() override;
    void Update() override;
    void OnDisable() override { grind.Stop(); }

    sound::Instance grind;
    float lastTouchTime = 0.0f;  ///< Real seconds, so that it also ends when the game freezes in mid-scrape.
};

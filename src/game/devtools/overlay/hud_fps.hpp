#pragma once

#include "engine/core/color.hpp"
#include "engine/time/routine.hpp"
#include "game/devtools/overlay/overlay_window.hpp"

#include <array>

class Image;
class Label;

/// The frame rate in two digits, green from 30 a second, red above 10 and yellow below, read every `frequency`
/// seconds.
class HUDFPS final : public OverlayWindow {
public:
    bool updateColor = true;  ///< Tints the window with the reading's colour.
    float frequency = 0.5f;   ///< Seconds between readings.
    float accum = 0.0f;       ///< The sum of the frame rates since the last reading.
    int frames = 0;
    Color color = kWhite;
    std::string sFPS;
    Ref<Label> text;
    Ref<Image> window;

    static const std::array<std::string, 100>& stringsFrom00To99();

private:
    void Start() override;
    void Update() override;
    Routine FPS();
    void Read();
};

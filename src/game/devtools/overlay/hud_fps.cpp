#include "game/devtools/overlay/hud_fps.hpp"

#include "engine/canvas/graphic.hpp"
#include "engine/canvas/label.hpp"
#include "engine/time/time.hpp"

const std::array<std::string, 100>& HUDFPS::stringsFrom00To99() {
    static const std::array<std::string, 100> texts = [] {
        std::array<std::string, 100> made;
        for (int i = 0; i < 100; ++i) made[i] = (i < 10 ? "0" : "") + std::to_string(i);
        return made;
    }();
    return texts;
}

void HUDFPS::Start() {
    OverlayWindow::Start();
    StartRoutine(FPS());
}

void HUDFPS::Update() {
    ++frames;
    // The frame time in game seconds, so that the scale cancels out and slow motion reads the real rate.
    const float frameTime = Time::Delta();
    if (frameTime > 0.0f) accum += Time::Scale() / frameTime;
}

void HUDFPS::Read() {
    // Before any frame is counted the reading is 0, not a division by nothing.
    const float fps = frames > 0 ? accum / static_cast<float>(frames) : 0.0f;
    const int index = std::clamp(static_cast<int>(fps), 0, 99);
    sFPS = stringsFrom00To99()[index];
    if (fps >= 30.0f) {
        color = {0.0f, 1.0f, 0.0f, 1.0f};
    } else if (fps > 10.0f) {
        color = {1.0f, 0.0f, 0.0f, 1.0f};
    } else {
        color = {1.0f, 0.92156863f, 0.015686275f, 1.0f};
    }
    accum = 0.0f;
    frames = 0;
    text->text = sFPS + " FPS";
    const Color shown = updateColor ? color : kWhite;
    text->color = shown;
    window->borderColor = shown;
}

Routine HUDFPS::FPS() {
    for (;;) {
        Read();
        co_await Seconds(frequency);
    }
}

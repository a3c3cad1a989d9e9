#pragma once

#include "game/modes/levels/levels_viedos_manager.hpp"

class Drawing;
class Label;

/// Plays a level's tutorial clip as a moving drawing seen from above: the car, its bay and what stands beside it.
/// The clips are "valet", "reverse", "angled", "parallel" and "hold". It runs on the wall clock.
class DrawnTutorialClip final : public TutorialClipPlayer {
public:
    Ref<Drawing> picture;
    Ref<Label> words;  ///< Optional: given the clip's lesson as it starts.

    void Play(const std::string& clip) override;
    void Stop() override;

    static bool Knows(std::string_view clip);

private:
    void Update() override;
    void Draw();

    std::string playing;
    float startedAt = 0.0f;
};

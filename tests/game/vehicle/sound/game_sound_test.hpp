#pragma once

#include "game/vehicle/sound/sound_names.hpp"
#include "kits/sound/sound.hpp"
#include "scenes/sound/scene_sound.hpp"
#include "scenes/sound/sound_bank.hpp"
#include "support/engine_test.hpp"

/// An empty world with the game's real sound bank.
class GameSoundTest : public EngineTest {
protected:
    GameSoundTest() { bank::Register(); }

    /// Runs one of the scenes' builders, and then the frame in which what it made starts.
    SceneObject& Started(SceneObject& (*builder)()) {
        SceneObject* made = nullptr;
        Build([&] { made = &builder(); });
        Step();
        return *made;
    }

    static bool IsPlaying(sound::EventReference event) { return sound::PlayingCount(event) > 0; }
};

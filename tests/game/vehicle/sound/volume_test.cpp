/*
 * Checks how sliders, a mute switch and a mute button set volumes and what they store in the save
 * data. The slider test reads the volume of every bus in buses::kAll, across a pause and a
 * restart, while the mute tests read decibels from a mixer. Controls take their first state from
 * the save when they start, so saved values must be set before that frame.
 */
#include "engine/canvas/controls/slider.hpp"
#include "engine/canvas/controls/toggle.hpp"
#include "game/core/save/save_data_manager.hpp"
#include "game/ui/hud/game_play_ui_handler.hpp"
#include "game/vehicle/sound/game_sound_test.hpp"
#include "game/vehicle/sound/mute_controls.hpp"

namespace {

using testing::FloatNear;
using testing::Pointwise;

class VolumeTest : public GameSoundTest {
protected:
    static std::vector<float> BusVolumes() {
        std::vector<float> volumes;
        volumes.reserve(buses::kAll.size());
        for (const std::string_view path : buses::kAll) volumes.push_back(sound::Bus(path).Volume());
        return volumes;
    }

    // Spreads three levels over the seven buses in the order of buses::kAll: two for music, one
    // for effects, one for the world, then three more for effects. Pointwise also fails if the
    // number of buses differs.
    static auto Are(float music, float effects, float world) {
        return Pointwise(FloatNear(1e-4f), std::vector{music, music, effects, world, effects, effects, effects});
    }

    template <class T>
    static T& AddControl() {
        SceneObject& object = SceneObject::Create("Control");
        object.Add<UiRect>();
        return object.Add<T>();
    }
};

TEST_F(VolumeTest, SlidersDriveTheirBusesSurviveAPauseAndAreStored) {
    auto& music = AddControl<Slider>();
    auto& effects = AddControl<Slider>();
    Build([&] { AddPlayVolumeControl(SceneObject::Create("Settings"), music, effects); });
    Step();
    EXPECT_THAT(BusVolumes(), Are(0.5f, 0.5f, 0.5f));

    music.SetValue(0.0f);
    effects.SetValue(0.8f);
    GamePlayUIHandler::PauseRccSFX.Raise();
    // The pause silences the world bus and leaves the others at their sliders' levels. Resuming
    // must give it the slider's 0.8, not the 0.5 it began with.
    EXPECT_THAT(BusVolumes(), Are(0.0f, 0.8f, 0.0f));
    GamePlayUIHandler::ResumeRccSFX.Raise();
    EXPECT_THAT(BusVolumes(), Are(0.0f, 0.8f, 0.8f));

    Restart();
    // The fixture's constructor registered the bank before the restart, so it is done again here.
    // The levels then come back from the save without any slider.
    bank::Register();
    Started(AddSoundHub);
    EXPECT_THAT(BusVolumes(), Are(0.0f, 0.8f, 0.8f));
}

TEST_F(VolumeTest, TheMuteSwitchStoresOnlyItsFlag) {
    auto& switcher = Spawn<MuteSoundsSwitcher>([](MuteSoundsSwitcher& made) {
        made.background = true;
        made.switcher = AddControl<Toggle>();
    });
    Step();
    const SaveData& save = SaveDataManager::SaveData();
    // The flag is on at first, so the first switch turns it off at -80 dB and the second turns it
    // on at 20 dB. The stored music volume and the effects flag must not move.
    for (const auto& [isOn, decibels] : {std::pair{false, -80.0f}, {true, 20.0f}}) {
        switcher.SwitchNow();
        EXPECT_EQ(save.backGroundIsPlaying, isOn);
        EXPECT_EQ(switcher.switcher->IsOn(), isOn);
        EXPECT_EQ(switcher.audioMixer->GetFloat("volume"), decibels);
        EXPECT_EQ(save.musicVolume, 0.5f);
        EXPECT_TRUE(save.sfxIsPlaying);
    }
}

TEST_F(VolumeTest, TheMuteButtonStartsAsSavedAndUnmutesToItsSlider) {
    // Set before the button is spawned, because it takes its first state from here.
    SaveDataManager::SaveData().sfxIsPlaying = false;
    auto& button = Spawn<MuteHandler>([](MuteHandler& made) {
        made.slider = AddControl<Slider>();
        made.soundsOn = AddControl<Image>();
        made.soundsOff = AddControl<Image>();
    });
    Step();
    // A level of 0.1 is 20 * log10(0.1) = -20 dB. Zero has no logarithm and gets the floor of -80.
    // The second press mutes again, so each turn begins muted.
    for (const auto& [level, decibels] : {std::pair{0.1f, -20.0f}, {0.0f, -80.0f}}) {
        EXPECT_EQ(button.audioMixer->Gain(), 0.0f);
        EXPECT_FALSE(button.soundsOn->IsEnabled());
        button.slider->SetValue(level);
        button.ButtonPressed();
        EXPECT_NEAR(*button.audioMixer->GetFloat("volume"), decibels, 1e-3f);
        EXPECT_TRUE(SaveDataManager::SaveData().sfxIsPlaying);
        button.ButtonPressed();
    }
}

}  // namespace

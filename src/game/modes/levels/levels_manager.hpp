#pragma once

#include "game/core/singletons/component_singleton.hpp"
#include "game/modes/levels/level_data.hpp"

struct ValetParkingLevel;

/// Knows the level of the running mode.
class LevelsManager final : public ComponentSingleton<LevelsManager> {
public:
    static constexpr int kLevelScene = 2;  ///< Among the gameplay scenes.

    List<Ref<LevelsScriptableObjects>> Levels;  ///< By the save's `levelIndex`.
    Ref<LevelsScriptableObjects> freeRoaming;

    Ref<LevelsScriptableObjects> currentLevel;  ///< The highway leaves it empty.

    /// The one that the save points at; the first when it points outside the list.
    LevelsScriptableObjects& GetCurrentLevel() const;
    /// The save's record of the level that it points at. Throws when it points outside the records.
    static ValetParkingLevel& CurrentRecord();
    /// Also records the level's mode, for the next scene.
    void ChangeLevelTemplate(int index);

private:
    void OnEnable() override;
    int CurrentIndex() const;
};

/// The operations of a result screen's buttons. Those that choose a level load nothing: it runs at the next replay.
class SwitchBetweenScenes final : public Component {
public:
    static void ReturnToMainMenu();
    /// After the last comes the first.
    static void GoToNextLevel();
    static void Button_GoToLevel(int index);
};

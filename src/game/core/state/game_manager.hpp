#pragma once

#include "game/core/singletons/component_singleton.hpp"
#include "game/core/state/game_state.hpp"

class CarContainerScriptableObject;
class CarController;
class CarUpgradesScriptableObjects;
class LevelsRewardScriptableObject;
struct CarData;

/// Holds the state of the game and the data assets that everybody shares, for the whole run.
class GameManager final : public ComponentSingleton<GameManager> {
public:
    static inline GameStateEvent GameStateChanged;
    static inline Event<GameModeEnum> GameModeChange;
    /// A mode has been chosen, so the menu is about to go.
    static inline Event<> OnChangeSceneStopSounds;

    Ref<CarContainerScriptableObject> carContainer;
    Ref<CarUpgradesScriptableObjects> orgCarUpgrades;  ///< For a car that has no table of its own.
    Ref<LevelsRewardScriptableObject> levelsRewardScriptableObject;
    bool Debug = false;  ///< Turns on the keys P (play) and Escape (reload the level scene).

    GameModeEnum currentGameMode = GameModeEnum::FreeRoaming;  ///< The mode at the last Play or RePlay.
    bool showInterAds = true;
    List<std::string> number_String;  ///< "0" to "99".
    // The garage's notes on the car that it shows.
    std::string currentGUID;
    Ref<CarController> playerCurrentCar;

    GameState GetGameState() const { return gameState; }
    void SetGameState(GameState value) { ChangeGameState(gameState, value, GameStateChanged); }

    void Play() { Begin(GameState::Playing); }
    void RePlay() { Begin(GameState::RePlaying); }
    /// Ends a level: PreGameOver, the report and the save, then GameOver.
    void PreGameEnd(bool win);
    void Prepare() { SetGameState(GameState::Prepare); }
    void PreGameOver() { SetGameState(GameState::PreGameOver); }
    void Finish(bool /*win*/) { SetGameState(GameState::GameOver); }
    /// Loads the level's scene anew, in place of all others.
    void RetryLevel();

    /// Records and announces the mode; the caller loads its scene.
    void SetGameMode(GameModeEnum mode);
    static GameModeEnum GetCurruntGameMode();

    static void MuteAll(bool mute);
    /// Over `duration` real seconds. The physics step follows the scale, so that slow motion stays smooth.
    static void AnimateTimeScale(float toTimeScale, float duration);
    /// Back to full speed and the full physics step, ending any AnimateTimeScale. Use this wherever time runs again.
    static void RestoreTimeScale();

    /// These two answer at once and show nothing; the game's ads are MaxAdsManager's.
    static void ShowInterstitial(const std::function<void(bool)>& callback) { callback(false); }
    void ShowRewarded(const std::function<void(bool)>& callback);

    static CarData& GetCurrentCar();
    /// Neither saves.
    static void UnlockCar(CarData& car);
    static void UnlockAllCars();

private:
    void OnCreate() override;
    void Start() override;
    void Update() override;
    void Begin(GameState state);

    GameState gameState = GameState::Prepare;
};

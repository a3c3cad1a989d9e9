#pragma once

#include "game/core/singletons/component_singleton.hpp"
#include "game/core/state/game_state.hpp"

class CarController;

/// A gameplay scene's view of the game: GameManager's state with the pause added, the lives, and the player's car.
/// Build it last in its scene, since it raises Init as it is created.
class PlayerManager final : public ComponentSingleton<PlayerManager> {
public:
    static constexpr int kDefaultHits = 5;

    static inline Event<> ChangeCurrentGameMode;
    static inline Event<> Init;
    static inline GameStateEvent GameStateChanged;
    static inline Event<> OnReset;
    /// The player has entered `currentPlayerCar`.
    static inline Event<> OnCarSpawned;

    bool infinitHelath = false;  ///< Hits cost no life.

    bool usingTimer = false;
    Ref<CarController> currentPlayerCar;  ///< The car that the player entered last.
    Ref<Transform> curruntEnterdCar;      ///< Its transform.
    List<std::string> numberTextArray;    ///< "0" to "29999", from Start on.

    GameState GetGameState() const { return gameState; }
    void SetGameState(GameState value) { ChangeGameState(gameState, value, GameStateChanged); }

    /// Hits that the car may still take in a level.
    int TotalHitsLeft() const { return totalHitsLeft; }
    void SetTotalHitsLeft(int value) { totalHitsLeft = infinitHelath ? kDefaultHits : value; }

    static GameModeEnum GetGameMode();
    static void SetGameMode(GameModeEnum mode);

    // Requests to GameManager.
    static void PlayerWin();
    static void PlayerLose();
    static void Replay();
    static void GamePrepare();
    /// Lets time run again.
    static void ResetCommands();

    // These change only the state held here.
    void PauseGamePlay() { SetGameState(GameState::Paused); }
    void PlayingGamePlay() { SetGameState(GameState::Playing); }
    void GameOver() { SetGameState(GameState::GameOver); }
    void WinGame() { SetGameState(GameState::PreGameOver); }

private:
    void OnCreate() override;
    void OnEnable() override;
    void Start() override;
    void HandleGameStateChanged(GameState state, GameState oldState);
    void HandleSceneLoaded(Scene& scene);
    void HandleCarEntered(CarController& car);
    void ResetSystems();

    GameState gameState = GameState::Prepare;
    int totalHitsLeft = kDefaultHits;
};

/*
 * Follows a level through its states and checks what each change leaves behind in the record, the
 * stored text, the analytics events and the time scale. StartLevel launches with a save, spawns
 * the managers and lists state changes as "old>new". Other tests cover the limits applied to a
 * save, the unlocking of cars and the spread of pause calls to registered objects.
 */
#include "engine/assets/enum_name.hpp"
#include "game/core/pause/pause_manager.hpp"
#include "game/core/state/player_manager.hpp"
#include "game/player_data_test.hpp"
#include "game/services/config/game_statestics_manager.hpp"
#include "game/services/config/remote_config_manager.hpp"
#include "support/online_files.hpp"

using testing::ElementsAre;

namespace {

class GameStateTest : public PlayerDataTest {
protected:
    void StartLevel(std::string_view save = "{}") {
        LaunchWith(save);
        Spawn<RemoteConfigManager>();
        Spawn<GameStatesticsManager>();
        game = GameManager::Instance();
        player = Spawn<PlayerManager>();
        // Subscribed before the first Step, so that a change made during start-up would be listed
        // too.
        Keep(PlayerManager::GameStateChanged.Subscribe([this](GameState state, GameState old) {
            changes.push_back(fmt::format("{}>{}", EnumName(old), EnumName(state)));
        }));
        Step();
    }

    Ref<GameManager> game;
    Ref<PlayerManager> player;
    std::vector<std::string> changes;
};

TEST_F(GameStateTest, ALevelIsPlayedPausedLostAndReplayed) {
    StartLevel(R"({"levelIndex": 3})");
    EXPECT_EQ(Record().levels[3]->attemptsInlevel, 1);
    EXPECT_EQ(Record().lastLevelOpened, 3);

    game->Play();
    // The repeated call must be ignored: the list holds "Prepare>Playing" once, and one Start
    // event comes before the Fail.
    game->Play();
    player->PauseGamePlay();
    // The pause is announced by the PlayerManager as "Playing>Paused", yet the GameManager still
    // answers Playing, so the two states are not interchangeable.
    EXPECT_EQ(game->GetGameState(), GameState::Playing);
    player->SetTotalHitsLeft(0);
    // The listener changes the record during PreGameOver. Finding "Scored" in the stored text
    // shows that losing saves after these listeners have run, so their changes are not lost.
    const Subscription hearingGameStateChanged2 =
        PlayerManager::GameStateChanged.Subscribe([](GameState state, GameState) {
            if (state == GameState::PreGameOver) Record().playerName = "Scored";
        });
    PlayerManager::PlayerLose();
    EXPECT_THAT(StoredText(), testing::HasSubstr("Scored"));

    PlayerManager::Replay();
    EXPECT_EQ(player->TotalHitsLeft(), 5);
    EXPECT_THAT(changes, ElementsAre("Prepare>Playing", "Playing>Paused", "Paused>PreGameOver", "PreGameOver>GameOver",
                                     "GameOver>RePlaying"));
    EXPECT_THAT(AnalyticsEvents(dataFolder, "progression"),
                ElementsAre("ValetParkingLevel3 Start", "ValetParkingLevel3 Fail", "ValetParkingLevel3 Start"));
}

TEST_F(GameStateTest, PhysicsRunsAgainHoweverTimeComesBackAfterASlowDown) {
    StartLevel();
    // The last entry sets the scale directly, without a manager, so the physics step has to follow
    // the scale itself and not just the two manager calls.
    const std::function<void()> waysBack[] = {PlayerManager::Replay, PlayerManager::ResetCommands,
                                              [] { Time::SetScale(1.0f); }};
    for (const auto& wayBack : waysBack) {
        GameManager::AnimateTimeScale(0.0f, 1.0f);
        Run(1.1f);
        EXPECT_EQ(Time::Scale(), 0.0f);
        EXPECT_EQ(Time::PhysicsStep(), 0.0f);
        wayBack();
        Step();
        EXPECT_EQ(Time::PhysicsStep(), Time::kDefaultPhysicsStep);
    }

    // Resetting 0.3 s into a one-second slow-down must also stop the animation; otherwise the
    // remaining 0.7 s would pull the scale back to 0.
    GameManager::AnimateTimeScale(0.0f, 1.0f);
    Run(0.3f);
    PlayerManager::ResetCommands();
    Run(1.0f);
    EXPECT_EQ(Time::Scale(), 1.0f);
}

TEST_F(GameStateTest, TheStartBringsTheSaveWithinItsBounds) {
    // A sound volume of 0.8 is cut to 0.5 while a music volume of 0.3 stays. Level index 99 falls
    // back to 0, which is why the attempt is counted in the first level.
    StartLevel(
        R"({"sfxVolume": 0.8, "musicVolume": 0.3, "reputationLevel": 50, "reputationScore": 70, "levelIndex": 99})");
    EXPECT_EQ(Record().sfxVolume, 0.5f);
    EXPECT_EQ(Record().musicVolume, 0.3f);
    EXPECT_EQ(Record().reputationScore, 0.0f);
    EXPECT_EQ(Record().levels[0]->attemptsInlevel, 1);
}

TEST_F(GameStateTest, AnUnlockedCarJoinsTheOwnedOnesAtTheFront) {
    Launch();
    CarData& last = *Record().cars.Last();
    GameManager::UnlockCar(last);
    // The car moves to slot 1, behind the first car, and its owned index counts from one, giving
    // 2. Comparing addresses shows that the same record was moved, not copied.
    EXPECT_EQ(Record().cars[1].Get(), &last);
    EXPECT_EQ(last.indexWhenCarIsOwned, 2);

    GameManager::UnlockAllCars();
    EXPECT_EQ(Record().cars.CountBy(&CarData::isPurchased, false), 0);
}

template <class Kind>
struct Pausable : Component, Kind {
    std::string calls;

    void Pause() override { calls += 'P'; }
    void Resume() override { calls += 'R'; }
};

/// A vehicle's controls pause too, noted in lower case.
template <class Kind>
struct PausableVehicle final : Pausable<Kind> {
    void PauseControls() override { this->calls += 'p'; }
    void ResumeControls() override { this->calls += 'r'; }
};

TEST_F(GameStateTest, APauseReachesEveryRegisteredObjectOncePerKindNamed) {
    auto& manager = Spawn<PauseManager>();
    Step();
    auto& car = Spawn<PausableVehicle<IAIVehiclePause>>();
    auto& music = Spawn<Pausable<IMusicPause>>();
    auto& wreck = Spawn<PausableVehicle<IPlayerVehiclePause>>();
    // The car is handed in twice but must be kept once; a second entry would double its letters.
    for (const Ref<IPause>& pausable : {Ref<IPause>(car), Ref<IPause>(wreck), Ref<IPause>(music), Ref<IPause>(car)}) {
        manager.AddingObject(pausable);
    }
    // The wreck is destroyed while still registered, so the calls below have to pass over it.
    Destroy(wreck.Owner());
    Step();

    manager.OnMiniMapPause();
    manager.OnPlayerVehicleResume();
    manager.RemoveObject(music);
    manager.OnEncounterResume();
    // The mini map pause reaches an object twice ("PpPp" and "PP") and each resume once. Music is
    // removed between the two resumes, so it hears one R where the car hears "RrRr".
    EXPECT_EQ(car.calls, "PpPpRrRr");
    EXPECT_EQ(music.calls, "PPR");
}

}  // namespace

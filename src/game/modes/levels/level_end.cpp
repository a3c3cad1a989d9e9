/*
 * Runs a level from its clock to its result. The clock counts down between a mode's start and the
 * end of the run, which comes either from the finished commands or from too many hits. The first
 * of these to arrive closes the run: a win turns the parked bays into a mean score and stars, a
 * loss puts the old best score back. The money is added up separately, when the game state reaches
 * PreGameOver, from the time left and the driving amounts.
 */
#include "engine/canvas/label.hpp"
#include "engine/time/time.hpp"
#include "game/core/loading/progress_bar_controller.hpp"
#include "game/core/save/save_data_manager.hpp"
#include "game/core/state/game_manager.hpp"
#include "game/core/state/player_manager.hpp"
#include "game/modes/levels/levels_manager.hpp"
#include "game/modes/levels/levels_viedos_manager.hpp"
#include "game/modes/levels/timer.hpp"
#include "game/modes/levels/win_game_over_test.hpp"
#include "game/modes/missions/command_manager.hpp"
#include "game/modes/modes.hpp"
#include "game/modes/parking/park_spot.hpp"
#include "game/services/config/game_statestics_manager.hpp"
#include "game/vehicle/hits/damage_counter.hpp"
#include "game/vehicle/sound/sounds_manager.hpp"

#include <fmt/format.h>

namespace {

ValetParkingLevel& CurrentRecord() { return LevelsManager::CurrentRecord(); }

constexpr int kScoreForAStar = 59;  ///< A star above it.
constexpr float kLivesStarWeight = 0.35f;
constexpr float kTimeForAStar = 50.0f;  ///< Per cent of the level's time, a star above it.
constexpr float kTimeStopsIn = 1.0f;    ///< Real seconds, after a loss.

}  // namespace

// The clock.

void Timer::OnEnable() {
    // Init only releases the clock; the level's time is loaded at the start.
    Listen(QuaystrideMode::OnModeInit, [this] { stopTimer = false; });
    Listen(ParkingMode::OnModeInit, [this] { stopTimer = false; });
    Listen(QuaystrideMode::OnModeStart, &Timer::OnStart);
    Listen(ParkingMode::OnModeStart, &Timer::OnStart);
    Listen(QuaystrideMode::OnModeReset, &Timer::OnReset);
    Listen(ParkingMode::OnModeReset, &Timer::OnReset);
    Listen(FreeRoamingMode::OnModeStart, [this] { ShowDisplay(false); });
    Listen(FreeRoamingMode::OnModeReset, [this] { ShowDisplay(false); });
    // These stay over a replay, so that every run's end stops its clock.
    Listen(CommandManager::OnCommandFinish, &Timer::StopTimerNow);
    Listen(DamageCounter::onCarOverHits, &Timer::StopTimerNow);
}

float Timer::LevelTime() const { return LevelsManager::Instance()->GetCurrentLevel().levelTimer; }

void Timer::OnStart() {
    ShowDisplay(PlayerManager::Instance() && PlayerManager::Instance()->usingTimer);
    timer = LevelTime();
    ShowTime();
}

// Unlike a plain start, a replay must also release the clock that the last run's end stopped, and
// turn its text white again.
void Timer::OnReset() {
    stopTimer = false;
    OnStart();
    if (timerText) timerText->color = kWhite;
}

void Timer::ShowDisplay(bool show) const {
    if (timerDisplay) timerDisplay->SetActive(show);
}

void Timer::Update() {
    // Once the clock stands at 0 it returns here, so the run-out is raised once in a run.
    if (stopTimer || timer <= 0.0f) return;
    if (const Ref<LevelsViedosManager> tutorial = LevelsViedosManager::Instance(); tutorial && tutorial->IsShowing()) {
        return;
    }
    // Nor while the loading screen still hides the level from the player.
    if (const Ref<ProgressBarController> loading = ProgressBarController::Instance();
        loading && loading->TitleLoadingScreen && loading->TitleLoadingScreen->IsActive()) {
        return;
    }
    // The clamp lands on exactly 0, which makes the comparison below reliable.
    timer = std::max(timer - Time::Delta(), 0.0f);
    ShowTime();
    if (timer == 0.0f) onTimerRunOut.Raise();
}

void Timer::ShowTime() const {
    if (timerText) timerText->text = GetTimerInMins();
}

// The time left stays in `timer`, because the stars and the money read it after the clock has
// stopped.
void Timer::StopTimerNow() {
    stopTimer = true;
    OnFinishTime.Raise(timer);
}

// One unit of money for each second left.
void Timer::CalculateBounceMoney() const { CurrentRecord().currentMoneyInLevel += timer; }

std::string Timer::GetTimerInMins() const { return GetTimerInMins(timer); }

// Both parts are rounded down: 125.7 seconds give "02:05", and the last fraction of a second
// already reads "00:00" while the clock still runs.
std::string Timer::GetTimerInMins(float seconds) {
    const auto minutes = static_cast<int>(std::floor(seconds / 60.0f));
    const auto rest = static_cast<int>(std::floor(std::fmod(seconds, 60.0f)));
    return fmt::format("{:02}:{:02}", minutes, rest);
}

// The end.

void WinGameOverTest::OnEnable() {
    Listen(CommandManager::OnCommandFinish, &WinGameOverTest::HandleCommandFinishMissions);
    Listen(DamageCounter::onCarOverHits, &WinGameOverTest::HandleLoseCondtion);
    Listen(QuaystrideMode::OnModeStart, &WinGameOverTest::OnReset);
    Listen(ParkingMode::OnModeStart, &WinGameOverTest::OnReset);
    Listen(QuaystrideMode::OnModeReset, &WinGameOverTest::OnReset);
    Listen(ParkingMode::OnModeReset, &WinGameOverTest::OnReset);
}

// Takes the best score before any bay of this run is parked, because parking raises the record
// during the run. A level without a record yet counts as 0.
void WinGameOverTest::OnReset() {
    finish = false;
    const SaveData& save = SaveDataManager::SaveData();
    bestBefore = save.levels.HasIndex(save.levelIndex) ? CurrentRecord().highestScoreLevel : 0;
}

void WinGameOverTest::OnDestroy() {
    ComponentSingleton::OnDestroy();
    SaveData& save = SaveDataManager::SaveData();
    // The record is looked up only when the index is valid, since CurrentRecord throws otherwise.
    if (save.levels.HasIndex(save.levelIndex)) CurrentRecord().isThisLevelOpen = false;
}

void WinGameOverTest::HandleCommandFinishMissions() {
    if (finish) return;
    // Set before anything is raised, so that a listener leading back here, or to the loss, finds
    // the run already ended.
    finish = true;
    OnPanelsShowCalculateScores.Raise();
    PlayerManager::PlayerWin();
    CurrentRecord().isThisLevelCompleted = true;
    WinHandler();
    // The end's own save came before the completion and the stars; once the result shows them they are stored.
    SaveDataManager::Save();
}

void WinGameOverTest::WinHandler() {
    SoundsManager::OnWinSound.Raise();
    const List<Ref<ParkSpot>>& spots = ParkSpotsManager::Instance()->parkSpots;
    int total = 0;
    // An empty entry adds nothing but still counts in the mean.
    for (const Ref<ParkSpot>& spot : spots) total += spot ? spot->parkScore : 0;
    ValetParkingLevel& record = CurrentRecord();
    // Whole-number division: bays of 80 and 45 make 125, and a score of 62. Without bays the score
    // is 0, which also avoids dividing by zero.
    record.currentScoreLevel = spots.Count() > 0 ? total / spots.Count() : 0;
    // The score system raised the best with the sum of the bays as they were parked: of several cars that is no
    // level's score, and the best is the best mean.
    record.highestScoreLevel = std::max(bestBefore, record.currentScoreLevel);
    // Needs the mean stored above, and comes before the panel is announced so that its listeners
    // find the final score and stars.
    GiveStarsOnWin();
    ShowFinishedPanel.Raise();
}

// Each star is earned on its own. A score of 62 with 2 of 3 lives and 70 of 120 seconds left gives
// two: 62 is above 59, the lives weigh about 0.23 and miss 0.35, and 58 per cent of the time is
// above 50. Exactly half the time earns none.
int WinGameOverTest::StarsFor(int score, int livesLeft, int lives, float timeLeft, float levelTime) {
    int stars = 0;
    if (score > kScoreForAStar) ++stars;
    // In single precision, so that every life left gives exactly the weight.
    const float livesShare = static_cast<float>(livesLeft) / static_cast<float>(lives) * kLivesStarWeight;
    if (livesShare >= kLivesStarWeight) ++stars;
    if (timeLeft / levelTime * 100.0f > kTimeForAStar) ++stars;
    return stars;
}

void WinGameOverTest::GiveStarsOnWin() {
    ValetParkingLevel& record = CurrentRecord();
    const Ref<Timer> clock = Timer::Instance();
    // Without a clock the time left counts as 0, so the time star is lost.
    record.currentStarsInLevel = StarsFor(record.currentScoreLevel, PlayerManager::Instance()->TotalHitsLeft(),
                                          GameStatesticsManager::Instance()->PlayerLives(), clock ? clock->timer : 0.0f,
                                          LevelsManager::Instance()->GetCurrentLevel().levelTimer);
    // The best stars are kept apart from this run's, so a weaker replay does not lower them.
    record.highestStarsInLevel = std::max(record.highestStarsInLevel, record.currentStarsInLevel);
}

// Shares `finish` with the win, so hits after a win cannot turn it into a loss.
void WinGameOverTest::HandleLoseCondtion() {
    if (finish) return;
    finish = true;
    OnPanelsShowCalculateScores.Raise();
    LoseHandler();
}

void WinGameOverTest::LoseHandler() {
    // A lost run scores nothing, whatever its parked bays added up to.
    CurrentRecord().highestScoreLevel = bestBefore;
    ShowLostPanel.Raise();
    PlayerManager::PlayerLose();
    SoundsManager::OnLoseSound.Raise();
    GameManager::AnimateTimeScale(0.0f, kTimeStopsIn);
}

// The money.

void ValetModeGamePlayStatistic::OnEnable() {
    // Each mode's start and reset clear the amounts, so nothing carries over into the next run.
    for (Event<>* event : {&QuaystrideMode::OnModeStart, &QuaystrideMode::OnModeReset, &ParkingMode::OnModeStart,
                           &ParkingMode::OnModeReset, &FreeRoamingMode::OnModeStart, &FreeRoamingMode::OnModeReset}) {
        Listen(*event, &ValetModeGamePlayStatistic::Zero);
    }
    Listen(PlayerManager::GameStateChanged, [this](GameState state, GameState) {
        if (state == GameState::PreGameOver) HandleFinalScore();
    });
}

void ValetModeGamePlayStatistic::Zero() { nearHitAmount = driftAmount = fullDountDriftAmount = 0.0f; }

// The time bonus and the driving amounts are both added to the record before the event goes out.
// With 30 seconds left and amounts of 10, 5 and 0, the level's money grows by 45.
void ValetModeGamePlayStatistic::HandleFinalScore() {
    if (const Ref<Timer> clock = Timer::Instance()) clock->CalculateBounceMoney();
    CurrentRecord().currentMoneyInLevel += nearHitAmount + driftAmount + fullDountDriftAmount;
    OnStatisticsReady.Raise();
}

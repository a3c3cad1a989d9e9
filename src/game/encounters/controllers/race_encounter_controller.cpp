/*
 * Runs a race from the offer to the result. Accept and retry find the course, rebuild the field
 * with the player first, and hold the car on the line until the count-down ends. While the race is
 * set up, each frame ranks the racers by their progress along the course. The finish line reports
 * arrivals and the player's place, which goes out as a win or a loss and returns through the
 * manager as the step that fills the lists, opens the menu and empties the field. The list of
 * progress counters is the shared state behind ranking, line-up and results.
 */
#include "game/encounters/controllers/race_encounter_controller.hpp"

#include "engine/canvas/label.hpp"
#include "game/encounters/courses/course_routes.hpp"
#include "game/encounters/courses/race_encounter_cont.hpp"
#include "game/encounters/courses/race_encounter_pointers.hpp"
#include "game/encounters/definitions/race_encounter_data_type.hpp"
#include "game/encounters/points/interaction_points.hpp"
#include "game/traffic/pools/ai_racing_controller.hpp"
#include "game/traffic/racers/path_complete_counter.hpp"
#include "game/ui/framework/panels/encounter_panels.hpp"
#include "game/ui/hud/encounters/encounter_elements.hpp"
#include "game/ui/hud/results/encounter_reward_elements.hpp"
#include "game/ui/hud/widgets/race_count_down.hpp"
#include "game/vehicle/nitro/nitro.hpp"
#include "kits/car/car_controller.hpp"

#include <algorithm>

namespace {

constexpr const char* kRivalOnTheWay = "Rival";

}  // namespace

void RaceEncounterController::OnEnable() {
    EncounterControllerBase::OnEnable();
    using Self = RaceEncounterController;
    Listen(EncounterInteractionPointBase::OnStartPlayerStartPosition, &Self::SetPlayerPosition);
    // Cleared first because enabling can happen more than once. The 101 entries make the index
    // equal to the percentage, so entry 57 reads "57 %".
    percents.Clear();
    for (int i = 0; i <= 100; ++i) percents.Add(std::to_string(i) + " %");
    Listen(AIRacingController::OnAddRaceCars, &Self::AddBotsToPathList);
    Listen(RaceEncounterPointers::OnEnterFinishLine, &Self::AddTo);
    Listen(popUpEncounterElement->OnCloseFinished, &Self::OnPopUpClose);
    Listen(RaceEncounterPointers::OnEnterFirst, &Self::OnWinEncounter);
    Listen(RaceEncounterPointers::OnEnterAfterFirst, &Self::OnFailEncounter);
    Listen(RaceCountDown::OnCountDownEnd, &Self::StartMoving);
}

void RaceEncounterController::Start() {
    EncounterControllerBase::Start();
    allCarspathComplete.Clear();
    raceCarsPercent.Clear();
}

// Rivals are appended behind the player, whom PlaceRacers has put at index 0.
void RaceEncounterController::AddBotsToPathList(PathCompleteCounter& counter) { allCarspathComplete.Add(&counter); }

void RaceEncounterController::SetPlayerPosition(Ref<Transform> start, Ref<CarController> car) {
    currentPlayerCar = car;
    currentPlayerStartPosition = start;
    playerPathComplete = car ? car->Get<PathCompleteCounter>() : nullptr;
    // PlaceRacers rebuilds the list at accept, with one entry for the player.
    if (playerPathComplete) allCarspathComplete.Add(playerPathComplete);
}

void RaceEncounterController::SetEncounterData(Ref<EncounterDataTypeBase> data,
                                               Ref<EncounterInteractionPointBase> point) {
    // Every controller hears every offer. Leaving before the base call keeps the button and the
    // stored definition untouched by offers of another kind.
    RaceEncounterDataType* race = As(data);
    if (!race) return;
    EncounterControllerBase::SetEncounterData(data, point);
    m_TimerForStartEncounterButton = timerForStartEncounterButton;
    currentEncounterData = race;
    currentRaceEncounterInteractionPoint = dynamic_cast<RaceEncounterInteractionPoint*>(point.Get());
}

void RaceEncounterController::ClearFinishLists() {
    // Reset together with the rows, or ListRivalsStillRacing would skip rivals on account of
    // arrivals from the previous try.
    rowsListed = 0;
    for (const Ref<RaceEncounterLIstOfFinishedNames>& list : {failPanelNames, finishedPanelNames}) {
        if (!list) continue;
        for (const Ref<Label>& name : list->names) name->text = "";
        for (const Ref<Label>& time : list->times) time->text = "";
        for (const Ref<SceneObject>& row : list->rows) row->SetActive(false);
    }
}

// Reuses a course that was already made for the same guid, switching it back on since
// HandleOnResume switches it off. Otherwise it makes one and keeps it in the list for later tries.
void RaceEncounterController::FindCourse(RaceEncounterDataType& race) {
    for (const Ref<RaceEncounterCont>& course : encounterRacePointersControllers) {
        if (course->guid != race.course.guid) continue;
        currentRaceElements = course;
        course->Owner().SetActive(true);
        return;
    }
    SceneObject& made = race.raceEncounterCont.Instantiate();
    currentRaceElements = made.Get<RaceEncounterCont>();
    encounterRacePointersControllers.Add(currentRaceElements);
    made.SetActive(true);
}

void RaceEncounterController::PlaceRacers() {
    // Has to run before LineUp, so that rivals added from there on are not wiped. The player goes
    // in first because ListRivalsStillRacing takes index 0 to be the player and starts from 1.
    allCarspathComplete.Clear();
    raceCarsPercent.Clear();
    if (playerPathComplete) allCarspathComplete.Add(playerPathComplete);
}

void RaceEncounterController::HandleOnAccept(Ref<EncounterDataTypeBase> data) {
    RaceEncounterDataType* race = As(data);
    if (!race) return;
    EncounterControllerBase::HandleOnAccept(data);
    // Read before the race can burn any, as HandleOnRetry puts this amount back.
    if (const Ref<Nitro> nitro = currentPlayerCar ? currentPlayerCar->Get<Nitro>() : nullptr) nitroAtStart = nitro->nos;
    OnDisableTrafficBotsArounds.Raise();
    ClearFinishLists();
    FindCourse(*race);
    PlaceRacers();
    for (const Ref<PathCompleteCounter>& counter : allCarspathComplete) counter->percent = 0.0;
    ClearList.Raise();
    countDown->Owner().SetActive(true);
    LineUp(*race);
    if (currentRaceElements) {
        encounters::RouteToGate(currentRaceElements->finishLineMiniMapItem, currentRaceElements->routes);
    }
}

void RaceEncounterController::LineUp(RaceEncounterDataType& race) {
    // Holds the car until StartMoving, or HandleOnResume if the race is left before that.
    if (currentPlayerCar) currentPlayerCar->move = false;
    if (currentRaceEncounterInteractionPoint) OnRaceEncounterStart.Raise(race, *currentRaceEncounterInteractionPoint);
    race.Starting();
    if (currentPlayerStartPosition) PlaceCar(*currentPlayerStartPosition, true);
    OnRaceEncounterStopMoving.Raise();
    // Done last, so that counters added by listeners during the calls above also get the course.
    for (const Ref<PathCompleteCounter>& counter : allCarspathComplete) counter->splineComputer = race.Course();
}

void RaceEncounterController::HandleOnRetry(Ref<EncounterDataTypeBase> data) {
    RaceEncounterDataType* race = As(data);
    if (!race) return;
    EncounterControllerBase::HandleOnRetry(data);
    // A new try, not the rest of the last one: what that burnt is back in the tank.
    if (const Ref<Nitro> nitro = currentPlayerCar ? currentPlayerCar->Get<Nitro>() : nullptr) nitro->nos = nitroAtStart;
    FindCourse(*race);
    ClearFinishLists();
    PlaceRacers();
    countDown->Owner().SetActive(true);
    ClearList.Raise();
    LineUp(*race);
}

void RaceEncounterController::StartMoving() {
    // After HandleOnResume there is no current course, so a count-down that ends late does not
    // start a race.
    if (!currentEncounterData || !currentRaceElements) return;
    if (currentPlayerCar) currentPlayerCar->move = true;
    countDown->Owner().SetActive(false);
    starting = true;
}

void RaceEncounterController::Update() {
    CloseCountDown();
    CloseCountDown();
    // From the line-up to the result, so that the grid shows its places too. Only the cars that race are ranked:
    // a place is never beyond the field, whatever its size.
    if (!currentPlayerCar || !playerPathComplete || !currentRaceElements || allCarspathComplete.IsEmpty()) return;
    // Truncated and clamped, so it is a valid index into the texts: 57.9 shows as "57 %", and 100
    // appears only when the course is complete.
    percentOfCompletion = std::clamp(static_cast<int>(playerPathComplete->percent), 0, 100);
    if (raceCompleteEncounterElement)
        raceCompleteEncounterElement->completeValueText->text = percents[percentOfCompletion];
    const int racers = allCarspathComplete.Count();
    // Resized only when the field changes. The values are refilled each frame, so sorting them in
    // place loses nothing.
    if (raceCarsPercent.Count() != racers) raceCarsPercent = List<float>(std::vector<float>(racers, 0.0f));
    for (int i = 0; i < racers; ++i) raceCarsPercent[i] = static_cast<float>(allCarspathComplete[i]->percent);
    // Highest progress first.
    raceCarsPercent.Sort([](float a, float b) { return a > b; });
    const float mine = static_cast<float>(playerPathComplete->percent);
    for (int i = 0; i < raceCarsPercent.Count(); ++i) {
        // The exact comparison works because both values are the same counter's number cast the
        // same way. On a tie the last match wins: with 80, 60 and 60, a player at 60 is shown
        // third, and on the grid, where all stand at 0, last.
        if (raceCarsPercent[i] == mine) playerPathComplete->carIndexInRace = i + 1;
    }
    if (!playerPos) return;
    playerPos->playerPosValue = playerPathComplete->carIndexInRace;
    playerPos->racers = racers;
}

void RaceEncounterController::AddTo(const std::string& name, const std::string& time, int index) {
    // Index counts from zero, so an arrival at index 2 means three rows. Taking the maximum keeps
    // a repeated or lower index from reducing the count.
    rowsListed = std::max(rowsListed, index + 1);
    if (failPanelNames) failPanelNames->AddTo(name, time, index);
    if (finishedPanelNames) finishedPanelNames->AddTo(name, time, index);
}

// Only a race under way is decided: the line of a course left standing after a race never reports a second result.
void RaceEncounterController::OnWinEncounter() {
    if (starting) ReportWin(currentEncounterData);
}

void RaceEncounterController::OnFailEncounter() {
    if (starting) ReportLoss(currentEncounterData);
}

void RaceEncounterController::ListRivalsStillRacing() {
    // The player's own row follows the result at once, in the place after the rivals that are in.
    if (allCarspathComplete.Count() < 2) return;
    List<Ref<PathCompleteCounter>> rivals;
    for (int i = 1; i < allCarspathComplete.Count(); ++i) rivals.Add(allCarspathComplete[i]);
    rivals.Sort(
        [](const Ref<PathCompleteCounter>& a, const Ref<PathCompleteCounter>& b) { return a->percent > b->percent; });
    // Those in are the furthest along, stopped on the line. The rest drive on, and are listed by how far they have
    // come until they cross it and write their row under the name that the line gives them.
    int row = rowsListed + 1;
    // Row rowsListed is left free for the player. With three rivals and one already in, the player
    // takes row 1, and the other two go to rows 2 and 3.
    for (int i = rowsListed; i < rivals.Count(); ++i, ++row) {
        const int done = std::clamp(static_cast<int>(rivals[i]->percent), 0, 100);
        for (const Ref<RaceEncounterLIstOfFinishedNames>& list : {failPanelNames, finishedPanelNames}) {
            if (list) list->AddTo(kRivalOnTheWay, percents[done], row);
        }
    }
}

void RaceEncounterController::Finish(Ref<EncounterDataTypeBase> data, bool won) {
    // Must come before the counters are zeroed and the list is emptied below, since it reads both.
    ListRivalsStillRacing();
    if (won) {
        EncounterControllerBase::HandleHittingGoal(data);
    } else {
        EncounterControllerBase::HandleFail(data);
    }
    // From here OnWinEncounter and OnFailEncounter report nothing until the next count-down ends.
    starting = false;
    StopCar(true);
    for (const Ref<PathCompleteCounter>& counter : allCarspathComplete) counter->percent = 0.0;
    raceCarsPercent.Clear();
    // An empty field also makes Update return early, so the ranking stops with the result.
    allCarspathComplete.Clear();
}

void RaceEncounterController::HandleHittingGoal(Ref<EncounterDataTypeBase> data) {
    if (As(data)) Finish(data, true);
}

void RaceEncounterController::HandleFail(Ref<EncounterDataTypeBase> data) {
    if (As(data)) Finish(data, false);
}

void RaceEncounterController::HandleOnResume(Ref<EncounterDataTypeBase> data) {
    if (!As(data)) return;
    EncounterControllerBase::HandleOnResume(data);
    OnEnableTrafficBotsArounds.Raise();
    OnRaceEncounterEnd.Raise();
    if (currentRaceElements) currentRaceElements->Owner().SetActive(false);
    ClearList.Raise();
    // Ends the ranking in Update and blocks StartMoving until FindCourse sets a course again.
    currentRaceElements = nullptr;
    // A race left in its count-down, by a replay, must not leave the car held.
    if (currentPlayerCar) currentPlayerCar->move = true;
    if (countDown) countDown->Owner().SetActive(false);
    starting = false;
    data->CloseThis();
    // Dropped only after the car is released above. SetPlayerPosition supplies the car and the
    // start for the next race.
    currentPlayerCar = nullptr;
    currentPlayerStartPosition = nullptr;
}

void RaceEncounterController::OnReset() {
    if (currentEncounterData) currentEncounterData->CloseThis();
    ClosePopUpIfOpen();
}

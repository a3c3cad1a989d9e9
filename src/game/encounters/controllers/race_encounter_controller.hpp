#pragma once

#include "game/encounters/controllers/kind_encounter_controller.hpp"

class PathCompleteCounter;
class RaceCompleteEncounterElement;
class RaceCountDown;
class RaceEncounterCont;
class RaceEncounterDataType;
class RaceEncounterInteractionPoint;
class RaceEncounterLIstOfFinishedNames;
class RaceEncounterPlayerPos;

/// Racing rivals to a finish line after a count-down; the first across wins.
class RaceEncounterController final : public KindEncounterController<RaceEncounterDataType> {
public:
    static inline Event<RaceEncounterDataType&, RaceEncounterInteractionPoint&> OnRaceEncounterStart;
    static inline Event<> OnRaceEncounterStopMoving;  ///< The racers are to wait for the count-down.
    static inline Event<> ClearList;                  ///< The finish line is to forget its arrivals.
    static inline Event<> OnRaceEncounterEnd;

    Ref<RaceEncounterDataType> currentEncounterData;
    Ref<RaceCountDown> countDown;
    Ref<RaceEncounterInteractionPoint> currentRaceEncounterInteractionPoint;
    Ref<RaceEncounterCont> currentRaceElements;
    Ref<Transform> currentPlayerStartPosition;
    bool starting = false;  ///< From the end of the count-down to the result.
    int percentOfCompletion = 0;
    List<std::string> percents;
    Ref<RaceCompleteEncounterElement> raceCompleteEncounterElement;
    List<Ref<RaceEncounterCont>> encounterRacePointersControllers;
    Ref<RaceEncounterPlayerPos> playerPos;
    Ref<PathCompleteCounter> playerPathComplete;
    List<Ref<PathCompleteCounter>> allCarspathComplete;
    List<float> raceCarsPercent;
    Ref<RaceEncounterLIstOfFinishedNames> failPanelNames;
    Ref<RaceEncounterLIstOfFinishedNames> finishedPanelNames;

    void SetEncounterData(Ref<EncounterDataTypeBase> data, Ref<EncounterInteractionPointBase> point) override;
    void HandleOnAccept(Ref<EncounterDataTypeBase> data) override;
    void HandleOnRetry(Ref<EncounterDataTypeBase> data) override;
    void HandleHittingGoal(Ref<EncounterDataTypeBase> data) override;
    void HandleFail(Ref<EncounterDataTypeBase> data) override;
    void HandleOnResume(Ref<EncounterDataTypeBase> data) override;
    void OnWinEncounter() override;
    void OnFailEncounter() override;
    void OnReset() override;

    void SetPlayerPosition(Ref<Transform> start, Ref<CarController> car);
    void AddBotsToPathList(PathCompleteCounter& counter);
    void AddTo(const std::string& name, const std::string& time, int index);
    void StartMoving();

private:
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void FindCourse(RaceEncounterDataType& race);
    void ClearFinishLists();
    void ListRivalsStillRacing();
    void PlaceRacers();
    /// Holds the player at the start of `race`'s course, with every racer set on it, until the count down ends.
    void LineUp(RaceEncounterDataType& race);
    void Finish(Ref<EncounterDataTypeBase> data, bool won);

    int rowsListed = 0;         ///< Arrivals written into the finish lists since they were last cleared.
    float nitroAtStart = 0.0f;  ///< In the player's tank as the race was taken on: each retry starts with it again.
};

#pragma once

#include "game/garage/cars/car_data.hpp"
#include "game/progression/achievements/achievements_save_data.hpp"
#include "game/progression/daily/daily_reward_save_data.hpp"
#include "game/progression/reputation/level_element.hpp"
#include "game/progression/statistics/statistics_save_data.hpp"
#include "game/progression/tiers/tier_save_data.hpp"
#include "game/progression/weekly/weekly_save_data.hpp"

class EncounterDataTypeBase;

/// The player's results in one valet or parking level.
struct ValetParkingLevel {
    static constexpr int kMaxStars = 3;

    int currentScoreLevel = 0;  ///< Of the last win.
    int highestScoreLevel = 0;
    int currentStarsInLevel = 0;
    bool isThisLevelCompleted = false;
    bool isThisLevelOpen = false;
    int attemptsInlevel = 0;
    int highestStarsInLevel = 0;
    float parkingReputationCounter = 0.0f;
    float reputationCounter = 0.0f;
    float currentMoneyInLevel = 0.0f;

    FIELDS(currentScoreLevel, highestScoreLevel, InRange(currentStarsInLevel, 0, kMaxStars), isThisLevelCompleted,
           isThisLevelOpen, attemptsInlevel, InRange(highestStarsInLevel, 0, kMaxStars), parkingReputationCounter,
           reputationCounter, currentMoneyInLevel)
};

/// Whether the encounter with that id has been won.
struct EncounterData {
    bool isItFinished = false;
    std::string encounterName;  ///< Only stored.
    std::string guid;

    FIELDS(isItFinished, encounterName, guid)
};

/// One balance. The balance of an id is that of the first entry with that id in the current record.
class ResourcesDataSaveData {
public:
    static constexpr int kNoBalance = -1;

    explicit ResourcesDataSaveData(std::string id = {}, int balance = 0) : ID(std::move(id)), _Value(balance) {}

    std::string ID;

    /// kNoBalance when the current record has no entry with this id.
    int GetData() const;
    void SetData(int value) const;

    FIELDS(ID, AtLeast(_Value, 0))

private:
    int _Value;
};

/// Everything that is kept about the player. The field list is the stored format: never rename or reorder it.
/// Fields marked "only stored" belong to that format and to nothing else.
struct SaveData {
    static constexpr int kLevelCount = 30;  ///< The level records of a new record.
    static constexpr int kMaxReputationLevel = 50;
    static constexpr int kHighestQuality = 2;

    SaveData();

    /// A key that the text lacks keeps its new-record value, and numbers are brought into range.
    /// Throws a DataError when the text is malformed or a value has the wrong type.
    static SaveData Parse(std::string_view json);
    std::string Serialise() const;

    /// Appends new level records until there is one for each of the first `count` levels.
    void KeepRecordsForLevels(int count);

    std::string timestamp = "0";       ///< Unix seconds of the last stamped save; the newer copy wins a cloud merge.
    List<std::string> carsGUID;        ///< Only stored.
    int coins = 0;                     ///< Only stored; the balance is in resourcesData.
    int coinsGainedAndNotClaimed = 0;  ///< Only stored.
    int watchAdSkips = 0;              ///< Only stored.
    bool noAds = false;                ///< Only stored.

    bool vibrations = true;
    float sfxVolume = 0.5f;
    float musicVolume = 0.5f;
    bool sfxIsPlaying = true;
    bool backGroundIsPlaying = true;    ///< Music is switched on.
    bool isUsingSteeringWheel = false;  ///< Instead of the arrows.

    int lastLevelOpened = 0;
    int levelIndex = 0;
    RecordList<ValetParkingLevel> levels;  ///< At least kLevelCount; one a level of the catalogue.
    RecordList<CarData> cars;              ///< Owned cars first; see SaveDataManager::SortMyList.
    RecordList<EncounterData> encounterDatas;
    RecordList<LevelElement> levelElements;  ///< Which reputation levels have paid.

    bool firstLevelTimeExp = false;  ///< The first level's camera blend has been shown.
    bool firstTimeTwoCars = false;   ///< The parking camera blend has been shown.
    float playerCash = 0.0f;         ///< Only stored.
    bool firstTimeControlChoice = true;
    bool hasPlayedHisFirstLevel = false;
    int currentSelectedCarIndex = 0;  ///< Into `cars`.
    std::string currentCarGUID;

    float reputationScore = 0.0f;     ///< Points towards the next level.
    float reputationLevel = 1.0f;     ///< A whole number.
    float oldReputationLevel = 1.0f;  ///< The highest level whose panel has been queued.
    float reputationFillBar = 0.0f;
    std::string playerName = "Quaystride";
    bool firstTimeEnterFreeRoam = true;
    int highestScoreInFreeRoam = 0;
    float oldReputationScore = 0.0f;
    float oldReputationFilling = 0.0f;
    int timesEnteredMainMenu = 0;
    int currentIndexPlayerTier = 0;

    int tickets = 5;          ///< Only stored; the balance is in resourcesData.
    int streetCredit = 0;     ///< From tier challenges; apart from the resource that encounters pay.
    float playerGems = 0.0f;  ///< Only stored.
    int numberOfOwnedCars = 0;
    DailyRewardSaveData m_dailyRewarddata;
    WeeklySaveData weeklySaveData;
    int adsPlayed = 0;

    int qualityLevel = kHighestQuality;
    bool finishedAutoGraphics = false;
    bool lowQuality = false;  ///< Switches traffic off.

    int64_t TicketTimer = 0;  ///< The next ticket grant, in 100 ns steps since 1601 (UTC); 0 when none is set.
    RecordList<ResourcesDataSaveData> resourcesData;
    CameraStatisticsElementSaveData cameraStatistics;
    ChaseStatisticsElementSaveData chaseStatistics;
    CheckPointStatisticsElementSaveData checkPointStatistics;
    CoinsElementSaveData coinsStatistics;
    DriftStatisticsElementSaveData driftStatistics;
    RaceStatisticsElementSaveData raceStatistics;
    RecordList<TierDataInfoSaveData> tierDataBase;
    AchievementsSaveData Achievements;

    FIELDS(timestamp, carsGUID, coins, coinsGainedAndNotClaimed, watchAdSkips, noAds, vibrations,
           InRange(sfxVolume, 0, 1), InRange(musicVolume, 0, 1), sfxIsPlaying, backGroundIsPlaying,
           isUsingSteeringWheel, lastLevelOpened, levelIndex, levels, cars, encounterDatas, levelElements,
           firstLevelTimeExp, firstTimeTwoCars, playerCash, firstTimeControlChoice, hasPlayedHisFirstLevel,
           currentSelectedCarIndex, currentCarGUID, reputationScore, InRange(reputationLevel, 1, kMaxReputationLevel),
           InRange(oldReputationLevel, 1, kMaxReputationLevel), reputationFillBar, playerName, firstTimeEnterFreeRoam,
           highestScoreInFreeRoam, oldReputationScore, oldReputationFilling, timesEnteredMainMenu,
           AtLeast(currentIndexPlayerTier, 0), tickets, streetCredit, playerGems, numberOfOwnedCars, m_dailyRewarddata,
           weeklySaveData, adsPlayed, InRange(qualityLevel, 0, kHighestQuality), finishedAutoGraphics, lowQuality,
           TicketTimer, resourcesData, cameraStatistics, chaseStatistics, checkPointStatistics, coinsStatistics,
           driftStatistics, raceStatistics, tierDataBase, Achievements)

    float PlayerCash() const { return playerCash; }
    /// Reports the change to analytics first.
    void SetPlayerCash(float value);

    /// The record of the car with that id, or an empty handle.
    Shared<CarData> FindCar(std::string_view carId) const { return cars.FindBy(&CarData::GUIDID, carId); }

    /// Notes whether the encounter is finished, in its own entry or a new one.
    void SaveEncounterData(const EncounterDataTypeBase& data);
    /// Its entry, or an unfinished one that is in no list.
    Shared<EncounterData> LoadEncounterData(std::string_view guid) const;
};

#include "bench/bench.hpp"
#include "engine/assets/guid.hpp"
#include "engine/storage/database.hpp"
#include "game/core/resources/player_data_manager.hpp"
#include "game/core/save/save_data_manager.hpp"
#include "game/garage/upgrades/car_upgrades.hpp"

#include <thread>

namespace {

constexpr int kSaves = 400;
/// The game saves twice a second at most. With no pause at all, the disk's speed would be measured and not the frame's.
constexpr std::chrono::milliseconds kPause{20};

template <class T>
void Fill(RecordList<T>& list, int count, const T& entry) {
    while (list.Count() < count) list.AddNew(entry);
}

/// At least as much as a player who has done everything.
void FillRecord(SaveData& record) {
    const std::string id = NewGuid();
    SaveDataManager::FillData(SaveData::kLevelCount);
    for (const auto& car : record.cars) {
        for (const CarPartTable* part : car->carUpgrades->Tables()) car->IncreaseThisPart(part->PartName());
    }
    Fill(record.encounterDatas, 30, {.guid = id});
    Fill(record.levelElements, 51, {});
    Fill(record.m_dailyRewarddata.rewardsTaken, 28, {.guid = id});
    Fill(record.weeklySaveData.challangeWeeklyRewards, 32, {id});
    Fill(record.weeklySaveData.PrizeWeeklyRewards, 8, {id});
    Fill(record.Achievements.AchievementEntries, 20, {id});
    TierDataInfoSaveData tier{id};
    Fill(tier.tierChallenges, 5, {id, id, id});
    Fill(tier.tierRewards, 4, {id});
    Fill(record.tierDataBase, 4, tier);
}

}  // namespace

void MeasureSave(DriverSettings settings, Report& report) {
    const std::string store = settings.engine.dataFolder + "/game.db";
    Driver game(std::move(settings));
    SaveData& record = SaveDataManager::SaveData();
    if (!game.RunUntil([&] { return !record.cars.IsEmpty(); }, 30.0f)) throw DriverError("the game did not start");
    FillRecord(record);

    Timings saves;
    for (int i = 0; i < kSaves; ++i) {
        // A change of length near the start of the text moves all the rest, which is the most that a save can write.
        record.vibrations = !record.vibrations;
        saves.Measure([] { PlayerDataManager::AddResources(PlayerResourcesName::Coins, 1); });
        std::this_thread::sleep_for(kPause);
    }
    report.Add("save_ms", saves.Mean());
    report.Add("save_p99_ms", saves.Percentile(0.99));
    report.Add("save_kib", static_cast<double>(record.Serialise().size()) / 1024.0);

    // The same while another program holds the store: the saves wait for it, and no frame does.
    Timings busy;
    {
        Database other(store, "");
        other.Run("BEGIN IMMEDIATE");
        for (int i = 0; i < kSaves / 4; ++i) {
            record.vibrations = !record.vibrations;
            busy.Measure([&] {
                PlayerDataManager::AddResources(PlayerResourcesName::Coins, 1);
                game.Step();
            });
            std::this_thread::sleep_for(kPause);
        }
        other.Run("ROLLBACK");
    }
    report.Add("save_busy_p99_ms", busy.Percentile(0.99));
}

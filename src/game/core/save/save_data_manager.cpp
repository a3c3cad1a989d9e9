/*
 * Keeps the player's record in memory behind one component and moves it to and from the key-value
 * store as JSON. SaveData is the way in: its first call runs Load, which reads the stored text or
 * falls back to a new record. Save goes on to Write unless a SaveBatch is open, in which case the
 * batch's destructor calls it later. Write leaves waitingForTheStore set when the store is busy,
 * and Update, or the loop at quit, then tries again. The methods that change cars or replace the
 * record touch memory alone, so the caller has to save.
 */
#include "game/core/save/save_data_manager.hpp"

#include "engine/assets/json.hpp"
#include "engine/core/text.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/storage/database.hpp"
#include "engine/storage/preferences.hpp"
#include "engine/time/time.hpp"
#include "engine/time/wall_clock.hpp"

#include <chrono>
#include <thread>

namespace {

constexpr double kRetryInterval = 0.25;  ///< Real seconds between tries while the store is busy.
constexpr std::chrono::seconds kLongestWaitAtQuit{3};

SaveData NewRecord() {
    SaveData record;
    // Analytics knows a new player by this change of nothing.
    record.SetPlayerCash(0.0f);
    return record;
}

/// `where` tells the player's log which copy could not be read.
std::optional<SaveData> TryParse(std::string_view json, std::string_view where) {
    try {
        return SaveData::Parse(json);
    } catch (const DataError& error) {
        Log::Warning("The {} cannot be read, and is not used: {}", where, error.what());
        return std::nullopt;
    }
}

}  // namespace

Ref<SaveDataManager> SaveDataManager::Instance() {
    if (!instance) {
        SceneObject& object = SceneObject::Create("SaveDataManager");
        SceneManager::KeepAcrossScenes(object);
        // Inside a build the component wakes later, but it is needed at once.
        instance = object.Add<SaveDataManager>();
    }
    return instance;
}

void SaveDataManager::OnCreate() {
    if (instance && instance.Get() != this) {
        Destroy(Owner());
        return;
    }
    instance = this;
    SceneManager::KeepAcrossScenes(Owner());
}

SaveData& SaveDataManager::SaveData() {
    SaveDataManager& manager = *Instance();
    if (!std::exchange(manager.dataLoaded, true)) manager.Load();
    return manager.saveData;
}

void SaveDataManager::Load() {
    // Set before the read, because a read that throws leaves it set: play then starts on a new
    // record, and Write must first copy the old text aside.
    storeHasUnreadText = true;
    try {
        const std::optional<std::string> text = preferences::Get(kKey);
        if (auto record = text ? TryParse(*text, "stored save") : std::nullopt) {
            saveData = std::move(*record);
            storeHasUnreadText = false;
            return;
        }
        if (text) Log::Warning("The game starts over; the old save is kept as {}", kUnreadableKey);
        KeepUnreadText();
    } catch (const StorageError& error) {
        Log::Error("SaveData -> Load : {}", error.what());
    }
    saveData = NewRecord();
}

void SaveDataManager::KeepUnreadText() {
    if (!storeHasUnreadText) return;
    // The flag drops only after this line has succeeded; if Get or Set throws, it stays up and the
    // next Write tries the copy again.
    if (const auto text = preferences::Get(kKey)) preferences::Set(kUnreadableKey, *text);
    storeHasUnreadText = false;
}

void SaveDataManager::Save() {
    SaveDataManager& manager = *Instance();
    manager.savePending = manager.openBatches > 0;
    if (!manager.savePending) manager.Write();
}

void SaveDataManager::Write() {
    try {
        ::SaveData& record = SaveData();
        if (canRefreshTheSaveDataTimeStamp) record.timestamp = NextStamp(record.timestamp);
        // Comes before the write to kKey, which would otherwise replace the one copy of a text
        // that could not be read. A throw here skips that write.
        KeepUnreadText();
        preferences::Set(kKey, record.Serialise());
        if (std::exchange(waitingForTheStore, false)) Log::Info("The save is written, now that the store is free");
    } catch (const StorageError& error) {
        // Update tries again only for a busy store; after another storage error the next attempt
        // comes with the next Save.
        if (!error.fileBusy) {
            waitingForTheStore = false;
            Log::Error("SaveData -> Save : {}", error.what());
        } else if (!std::exchange(waitingForTheStore, true)) {
            Log::Warning("The save waits while another program holds the store: {}", error.what());
        }
        nextTry = Time::PreciseRealNow() + kRetryInterval;
    } catch (const std::exception& error) {
        Log::Error("SaveData -> Save : {}", error.what());
    }
}

void SaveDataManager::Update() {
    if (waitingForTheStore && Time::PreciseRealNow() >= nextTry) Write();
}

void SaveDataManager::OnApplicationQuit() {
    Save();
    // No frame follows to try again, so the last write may wait a little.
    const auto giveUp = std::chrono::steady_clock::now() + kLongestWaitAtQuit;
    // At a quarter of a second a turn, three seconds allow at most 12 more tries.
    while (waitingForTheStore && std::chrono::steady_clock::now() < giveUp) {
        std::this_thread::sleep_for(std::chrono::duration<double>(kRetryInterval));
        Write();
    }
    if (waitingForTheStore) Log::Error("SaveData -> Save : the store stayed busy, and the last changes are lost");
}

std::string SaveDataManager::NextStamp(const std::string& current) {
    const int64_t now = WallClock::UnixSeconds();
    // Takes the later of the two, since a replaced record may carry an older stamp, such as the
    // "0" of a new one. Text that is no number counts as 0. With a last stamp of 1000, a clock at
    // 990 gives 1001 and a clock at 1000 gives 1000.
    const int64_t last = std::max(lastStamp, ParseInteger(current).value_or(0));
    // Equal to the last is enough, as only a newer copy replaces the record: moving on by one for each save made
    // within a second would carry the stamp ahead of a clock that is right.
    lastStamp = now >= last ? now : last + 1;
    return std::to_string(lastStamp);
}

void SaveDataManager::SetSaveData(::SaveData record) {
    SaveData() = std::move(record);
    OnRecordReplaced.Raise();
}

void SaveDataManager::SetSaveData(std::string_view json) {
    if (auto record = TryParse(json, "save that was handed over")) SetSaveData(std::move(*record));
}

std::string SaveDataManager::GetNewSerilizedSaveData() {
    ::SaveData record = NewRecord();
    std::string json = record.Serialise();
    SetSaveData(std::move(record));
    return json;
}

void SaveDataManager::SortMyList() {
    const auto rank = [](const CarData& car) {
        // False sorts before true, so owned cars lead: one gained second gives (false, 2, ...) and
        // comes before every (true, ...).
        return std::tuple(!car.isPurchased, car.indexWhenCarIsOwned, car.indexCar);
    };
    SaveData().cars.Sort([&](const Shared<CarData>& a, const Shared<CarData>& b) { return rank(*a) < rank(*b); });
}

Shared<CarData> SaveDataManager::GrantCar(std::string_view carId) {
    Shared<CarData> car = SaveData().FindCar(carId);
    if (!car || car->isPurchased) return nullptr;
    car->isPurchased = true;
    car->indexWhenCarIsOwned = ++SaveData().numberOfOwnedCars;
    SortMyList();
    return car;
}

void SaveDataManager::FillData(int levels) {
    constexpr int kAttempts = 3;
    constexpr int kScore = 100;
    for (int i = 0; i < std::min(levels, SaveData().levels.Count()); ++i) {
        ValetParkingLevel& level = *SaveData().levels[i];
        level.attemptsInlevel = kAttempts;
        level.currentScoreLevel = level.highestScoreLevel = kScore;
        level.currentStarsInLevel = level.highestStarsInLevel = ValetParkingLevel::kMaxStars;
        level.isThisLevelCompleted = true;
    }
}

SaveBatch::~SaveBatch() {
    // The count drops before Save looks at it; otherwise Save would see an open batch and merely
    // note the request again. The inner of two batches leaves the count at 1 and writes nothing.
    if (manager && --manager->openBatches == 0 && manager->savePending) SaveDataManager::Save();
}

#pragma once

#include "engine/scene/component.hpp"
#include "game/core/save/save_data.hpp"

/// Owns the player's one record: loads it on first use, and stores it on request and whenever the application
/// pauses, resumes, changes focus or quits. While another program holds the store, the record is written as soon as
/// the store is free, and play goes on meanwhile.
class SaveDataManager final : public Component {
public:
    /// The key of the save JSON, on the device and in the cloud.
    static constexpr std::string_view kKey = "SaveData";
    /// A stored text that could not be read is kept here.
    static constexpr std::string_view kUnreadableKey = "SaveData.unreadable";

    /// The whole record has been replaced. Whoever fills it at the start does so again, and lets go of old entries.
    static inline Event<> OnRecordReplaced;

    /// Off until the boot has merged the cloud copy, so that an old local record cannot pass for a new one.
    bool canRefreshTheSaveDataTimeStamp = false;

    /// Made on first use, and kept across scene loads.
    static Ref<SaveDataManager> Instance();

    /// The reference stays good for the whole run, also when the record is replaced.
    static ::SaveData& SaveData();
    /// Stamps and writes the record. A failure is logged, and leaves the stored record as it was. The stamp never goes
    /// back, even when the clock does, so the record cannot pass for older than a copy that it has outlived.
    static void Save();
    static std::string GetSerilizedSaveData() { return SaveData().Serialise(); }

    // These three replace the record in memory and write nothing.
    static void SetSaveData(::SaveData record);
    /// A text that cannot be read changes nothing.
    static void SetSaveData(std::string_view json);
    /// Starts over, and returns the JSON of the blank record.
    static std::string GetNewSerilizedSaveData();

    /// Orders the cars: owned ones first, as they were gained, and then the others as the catalogue lists them.
    static void SortMyList();
    /// Gives the player that car and returns its record. Does nothing, and returns an empty handle, for a car that is
    /// owned already or has no record. It does not save.
    static Shared<CarData> GrantCar(std::string_view carId);
    /// For developers: marks the first levels as won with three stars.
    static void FillData(int levels);

private:
    friend class SaveBatch;

    void OnCreate() override;
    void OnApplicationPause(bool) override { Save(); }
    void OnApplicationFocus(bool) override { Save(); }
    void OnApplicationQuit() override;
    /// Tries again, now and then, a write that found the store busy.
    void Update() override;

    void Load();
    /// When the store is busy, the write is tried again later, and no frame waits for it.
    void Write();
    void KeepUnreadText();
    /// The clock's time, or just after the last stamp while the clock stands behind it.
    std::string NextStamp(const std::string& current);

    static inline Ref<SaveDataManager> instance;

    ::SaveData saveData;
    bool dataLoaded = false;
    bool storeHasUnreadText = false;  ///< It may not be overwritten before it has been kept.
    int openBatches = 0;
    bool savePending = false;
    int64_t lastStamp = 0;
    bool waitingForTheStore = false;
    double nextTry = 0.0;  ///< Real seconds.
};

/// Stores several changes in one write, so that a kill keeps all of them or none: while one exists, Save only takes
/// a note, and the write follows when the outermost ends. Never hold one across a wait.
///
///     const SaveBatch batch;
///     PlayerDataManager::ConsumeResource(currency, price, [&](const auto&) { part->isThisPartPurchased = true; });
class SaveBatch {
public:
    SaveBatch() { ++manager->openBatches; }
    SaveBatch(const SaveBatch&) = delete;
    SaveBatch& operator=(const SaveBatch&) = delete;
    ~SaveBatch();

private:
    Ref<SaveDataManager> manager = SaveDataManager::Instance();
};

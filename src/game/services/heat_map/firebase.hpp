#pragma once

#include "game/core/singletons/component_singleton.hpp"
#include "kits/online/realtime.hpp"

/// Finds out at boot whether the realtime database can be used.
class FirebaseManager final : public ComponentSingleton<FirebaseManager> {
public:
    static inline Event<> OnFirebaseDependenciesAsyinc;
    static inline Event<> OnfirebaseDependenciesAsyincFaled;

    void Init();
};

/// Counts by cell id.
using HeatMapCounts = std::map<int, int>;

/// Reads and writes the heat maps in the realtime database. Every call is skipped while that is not available.
class FirebaseDatabaseController final : public ComponentSingleton<FirebaseDatabaseController> {
public:
    void GetDataBaseDefultInstance() { m_Reference.emplace(); }

    /// Adds to the stored count.
    void UpdataHeatMapData(const std::string& mapName, int id, int value);
    void UpdataHeatMapData(const std::string& mapName, const HeatMapCounts& heatMapdata);
    /// Replaces a team's counts.
    void IntiHeatMapData(const std::string& mapName, const std::string& teamID, const HeatMapCounts& heatMapData);
    /// Calls back on the main thread: with null when the read failed, and not at all when an entry is no number.
    void GetMapHeatData(const std::string& mapName, std::function<void(const HeatMapCounts*)> callBack);

private:
    void OnEnable() override;
    online::realtime::Node MapNode(const std::string& mapName) const;

    std::optional<online::realtime::Node> m_Reference;
};

/// Notes push messages in the log.
class FirebaseCloudMessaging final : public Component {
    void OnEnable() override;
};

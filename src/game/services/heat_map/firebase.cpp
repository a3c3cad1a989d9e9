/*
 * Checks whether the realtime database can be used, then reads and writes heat map counts there.
 * FirebaseManager announces the outcome through static events, and the success event makes the
 * controller create m_Reference, on which its public reads and writes depend. Cell ids and counts
 * are ints in the game but text in the database, so they are converted on the way in and out.
 */
#include "game/services/heat_map/firebase.hpp"

#include "engine/core/text.hpp"
#include "game/core/threading/main_thread.hpp"

namespace {

using online::realtime::Node;

std::optional<int> ParseInt(const std::string& text) {
    const std::optional<int64_t> value = ParseInteger(text);
    return value && std::in_range<int>(*value) ? std::optional(static_cast<int>(*value)) : std::nullopt;
}

// One key or value that is not an int discards the whole map, so a caller gets either complete
// counts or none.
std::optional<HeatMapCounts> ToCounts(const Node::Leaves& leaves) {
    HeatMapCounts counts;
    for (const auto& [key, value] : leaves) {
        const std::optional<int> id = ParseInt(key);
        const std::optional<int> count = ParseInt(value);
        if (!id || !count) return std::nullopt;
        counts[*id] = *count;
    }
    return counts;
}

}  // namespace

void FirebaseManager::Init() {
    online::realtime::CheckDependencies().ContinueWith(this, [](const Task<>& check) {
        if (check.Succeeded()) {
            OnFirebaseDependenciesAsyinc.Raise();
            return;
        }
        OnfirebaseDependenciesAsyincFaled.Raise();
        Log::Error("Could not resolve all Firebase dependencies: {}", check.Error());
    });
}

// The controller must be enabled before the success event is raised; otherwise m_Reference stays
// empty and the calls that need it do nothing.
void FirebaseDatabaseController::OnEnable() {
    Listen(FirebaseManager::OnFirebaseDependenciesAsyinc, &FirebaseDatabaseController::GetDataBaseDefultInstance);
}

// Dereferences m_Reference without a test, so callers check it first. For a map "City", cell 7 is
// stored under HeatMapData/City/7.
Node FirebaseDatabaseController::MapNode(const std::string& mapName) const {
    return m_Reference->Child("HeatMapData").Child(mapName);
}

void FirebaseDatabaseController::UpdataHeatMapData(const std::string& mapName, int id, int value) {
    if (!m_Reference) return;
    MapNode(mapName).Child(std::to_string(id)).RunTransaction([value](const std::string& stored) {
        // Stored "12" with a value of 3 becomes "15"; text that is no int counts as 0. The sum is
        // made in 64 bits so that adding two ints cannot overflow.
        return std::to_string(int64_t{ParseInt(stored).value_or(0)} + value);
    });
}

void FirebaseDatabaseController::UpdataHeatMapData(const std::string& mapName, const HeatMapCounts& heatMapdata) {
    // Each cell gets a transaction of its own, so the set as a whole is not written atomically.
    for (const auto& [id, value] : heatMapdata) UpdataHeatMapData(mapName, id, value);
}

void FirebaseDatabaseController::IntiHeatMapData(const std::string& mapName, const std::string& teamID,
                                                 const HeatMapCounts& heatMapData) {
    if (!m_Reference) return;
    Node::Leaves leaves;
    for (const auto& [id, count] : heatMapData) leaves[std::to_string(id)] = std::to_string(count);
    // Team counts sit one level deeper than those of UpdataHeatMapData, with the team's id between
    // map and cell.
    MapNode(mapName).Child(teamID).SetLeaves(std::move(leaves));
}

void FirebaseDatabaseController::GetMapHeatData(const std::string& mapName,
                                                std::function<void(const HeatMapCounts*)> callBack) {
    using Tarnwick::Utilities::MainThread::MainThreadExtensions::ContinueWithOnMainThread;

    if (!m_Reference) return;
    ContinueWithOnMainThread(MapNode(mapName).GetLeaves(),
                             [callBack = std::move(callBack)](const Task<Node::Leaves>& read) {
                                 if (!read.Succeeded()) {
                                     callBack(nullptr);
                                 } else if (const std::optional<HeatMapCounts> counts = ToCounts(read.Result())) {
                                     // The pointer leads to a local of this lambda, so the
                                     // receiver must copy whatever it wants to keep.
                                     callBack(&*counts);
                                 }
                             });
}

void FirebaseCloudMessaging::OnEnable() {
    // Only the arrival is logged, not the token.
    Listen(online::realtime::OnPushTokenReceived, [] { Log::Info("Received a registration token"); });
    Listen(online::realtime::OnPushMessageReceived, [](const online::realtime::PushMessage& message) {
        Log::Info("Received a new message from: {}", message.from);
    });
}

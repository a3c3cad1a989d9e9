/*
 * Holds what the online services share: the settings read from a JSON file, a database opened on
 * first use, and a queue of work that waits for a later frame. Later adds to the queue, and the
 * Services phase of the frame runs what is due. Connect and IsFailing look into the settings,
 * which is how a chosen call is made to fail. All three belong to one per-run object.
 */
#include "engine/assets/json.hpp"
#include "engine/core/log.hpp"
#include "engine/core/per_run.hpp"
#include "engine/scene/application.hpp"
#include "engine/scene/frame.hpp"
#include "engine/time/time.hpp"
#include "kits/online/backend_internal.hpp"
#include "kits/online/calls.hpp"

#include <algorithm>
#include <array>
#include <fstream>
#include <optional>
#include <sstream>

namespace online::backend {
namespace {

constexpr int64_t kMostEventsKept = 10'000;

// The paired primary keys are what lets the INSERT OR REPLACE statements of the services overwrite
// a row instead of adding another. In `analytics`, an integer primary key left out of the insert
// is numbered by SQLite.
constexpr const char* kSchema = R"(
    CREATE TABLE IF NOT EXISTS cloud(player TEXT, key TEXT, value TEXT, PRIMARY KEY(player, key));
    CREATE TABLE IF NOT EXISTS analytics(seq INTEGER PRIMARY KEY, kind TEXT, name TEXT, detail TEXT);
    CREATE TABLE IF NOT EXISTS achievements(player TEXT, id TEXT, progress REAL, PRIMARY KEY(player, id));
    CREATE TABLE IF NOT EXISTS realtime(node TEXT, key TEXT, value TEXT, PRIMARY KEY(node, key));
)";

/// In the order of Call.
constexpr std::array<std::string_view, 8> kCallNames = {"platform-sign-in", "sign-in", "cloud-fetch", "cloud-upload",
                                                        "ad-load",          "ad-show", "database",    "preload"};

std::filesystem::path InDataFolder(std::string_view name) {
    return std::filesystem::path(Application::DataFolder()) / name;
}

// The position in the table is the value of the enum: "cloud-fetch" stands at index 2 and so
// becomes Call::CloudFetch. A new call must therefore take the same place in both.
Call CallNamed(const std::string& name) {
    const auto* const found = std::ranges::find(kCallNames, name);
    if (found == kCallNames.end()) throw DataError(fmt::format("no call is named \"{}\"", name));
    return static_cast<Call>(found - kCallNames.begin());
}

/// Remote values are texts, but somebody who writes false or 3 without the quotes means the same.
std::string RemoteValueOf(const Json& value) {
    if (value.GetKind() == Json::Kind::Bool) return value.AsBool() ? "true" : "false";
    if (value.GetKind() == Json::Kind::Integer) return std::to_string(value.AsInteger());
    return value.AsText();
}

// Members with other names are passed over. Whatever throws here, such as an unknown call name,
// makes ReadSettings drop the whole file and not just that entry.
Settings ParseSettings(const Json& root) {
    Settings parsed;
    for (const Json& member : root.Members()) {
        if (member.Key() == "remoteConfig") {
            for (const Json& entry : member.Members()) parsed.remoteConfig[entry.Key()] = RemoteValueOf(entry);
        } else if (member.Key() == "failing") {
            for (const Json& name : member.Items()) parsed.failing.insert(CallNamed(name.AsText()));
        } else if (member.Key() == "preloadBytes") {
            parsed.preloadBytes = member.AsInteger();
            if (parsed.preloadBytes < 0) throw DataError("preloadBytes is below 0");
        }
    }
    return parsed;
}

Settings ReadSettings() {
    const std::filesystem::path path = InDataFolder("online.json");
    const std::ifstream file(path);
    // A missing file is no error: there are then no remote values, no failing calls and 0 preload
    // bytes.
    if (!file) return {};
    std::ostringstream text;
    text << file.rdbuf();
    try {
        return ParseSettings(Json::Parse(text.str()));
    } catch (const DataError& error) {
        Log::Error("{} is ignored: {}", path.string(), error.what());
        return {};
    }
}

class Backend {
public:
    Backend() {
        OnFramePhase(FramePhase::Services, [this] { DeliverDueAnswers(); });
    }

    void Post(std::function<void()> work, float delay) {
        // The frame number is needed beside the due time, because work without a delay is due at
        // once. The number holds it back until the next frame, so it never runs inside the call
        // that posted it.
        answers.push_back({Time::FrameCount(), Time::PreciseRealNow() + delay, std::move(work)});
    }

    const Settings settings = ReadSettings();
    std::optional<Database> store;
    // Set by the first lost event and cleared by the next one stored, so a run of failures logs a
    // single warning.
    bool losingEvents = false;

private:
    struct PendingAnswer {
        int64_t askedInFrame;
        double dueTime;
        std::function<void()> work;
    };

    // Work asked for in frame 10 with a delay of five seconds is looked at from frame 11 on, and
    // goes back into the queue each time until the five seconds have passed.
    void DeliverDueAnswers() {
        // Taken out first, since an answer often leads to the next call.
        for (PendingAnswer& answer : std::exchange(answers, {})) {
            if (answer.askedInFrame < Time::FrameCount() && answer.dueTime <= Time::PreciseRealNow()) {
                Guard(nullptr, answer.work);
            } else {
                answers.push_back(std::move(answer));
            }
        }
    }

    std::vector<PendingAnswer> answers;
};

PerRun<Backend> backend;

}  // namespace

const Settings& GetSettings() { return backend->settings; }

// Inside Answer the exception becomes the failure of the task, with a text such as "cloud-fetch
// did not reach its service". Called elsewhere, it reaches the caller.
void Connect(Call call) {
    if (!IsFailing(call)) return;
    throw std::runtime_error(fmt::format("{} did not reach its service", kCallNames.at(static_cast<size_t>(call))));
}

Database& Store() {
    // If opening throws, `store` stays empty and the next call tries again.
    if (!backend->store) backend->store.emplace(InDataFolder("online.db"), kSchema);
    return *backend->store;
}

void Record(std::string_view kind, std::string_view name, std::string_view detail) {
    // Store is first called inside the try, so a database that cannot be opened costs the event
    // and does not disturb the caller.
    try {
        Store().Transaction([&] {
            Store().Run("INSERT INTO analytics(kind, name, detail) VALUES(?, ?, ?)", {kind, name, detail});
            // Trims by sequence number in the same transaction as the insert. With 10'000 kept,
            // storing row 10'001 deletes row 1 and leaves 2 to 10'001.
            Store().Run("DELETE FROM analytics WHERE seq <= last_insert_rowid() - ?", {kMostEventsKept});
        });
        backend->losingEvents = false;
    } catch (const StorageError& error) {
        if (!std::exchange(backend->losingEvents, true)) Log::Warning("Analytics events are lost: {}", error.what());
    }
}

void Later(std::function<void()> work, float delay) { backend->Post(std::move(work), delay); }

}  // namespace online::backend

namespace online {

// The span looks into a constant table that lives as long as the program, so callers may keep it.
std::span<const std::string_view> FailableCalls() { return backend::kCallNames; }

}  // namespace online

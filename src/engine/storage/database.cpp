#include "engine/storage/database.hpp"

#include "engine/core/log.hpp"

#include <fmt/format.h>
#include <sqlite3.h>

#include <chrono>
#include <memory>

namespace {

constexpr int kOpeningWaitMs = 1000;
/// The write-ahead log is folded into the main file, off the main thread, when it holds this many pages of 16 KiB.
constexpr int kCheckpointPages = 512;
/// Writes that never pause outrun the other thread. From this size on, the writer waits for the disk.
constexpr int kMaxLogPages = 8 * kCheckpointPages;

int Checkpoint(sqlite3* connection, int mode) {
    return sqlite3_wal_checkpoint_v2(connection, nullptr, mode, nullptr, nullptr);
}

/// A failure is harmless: the log stays valid, and the next commit tries again.
void CheckpointThroughOwnConnection(const std::filesystem::path& file) {
    sqlite3* connection = nullptr;
    if (sqlite3_open_v2(file.c_str(), &connection, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_exec(connection, "PRAGMA wal_checkpoint(PASSIVE)", nullptr, nullptr, nullptr);
    }
    sqlite3_close(connection);
}

int Bind(sqlite3_stmt* statement, int position, const Database::Argument& argument) {
    if (const auto* number = std::get_if<std::int64_t>(&argument)) {
        return sqlite3_bind_int64(statement, position, *number);
    }
    const auto text = std::get<std::string_view>(argument);
    // A null pointer would bind NULL instead of an empty text.
    return sqlite3_bind_text64(statement, position, text.empty() ? "" : text.data(), text.size(), SQLITE_STATIC,
                               SQLITE_UTF8);
}

Database::Row ReadRow(sqlite3_stmt* statement) {
    Database::Row row;
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        row.emplace_back(text == nullptr ? "" : text, sqlite3_column_bytes(statement, column));
    }
    return row;
}

}  // namespace

Database::Database(std::filesystem::path path, const std::string& schema) : file(std::move(path)) {
    try {
        Open(schema, Locking::Shared);
    } catch (const StorageError& error) {
        if (error.fileDamaged) {
            Log::Warning("{}; it is moved aside", error.what());
            MoveAside();
            Open(schema, Locking::Shared);
        } else {
            // Sharing takes a file of its own. On a full disk what is stored can still be read without it.
            Open(schema, Locking::Exclusive);
        }
    }
}

Database::~Database() { Close(); }

void Database::Open(const std::string& schema, Locking locking) {
    try {
        Check(sqlite3_open(file.c_str(), &connection));
        // Opening comes before play, where a wait stalls no frame; from then on nothing waits.
        sqlite3_busy_timeout(connection, kOpeningWaitMs);
        if (locking == Locking::Exclusive) Run("PRAGMA locking_mode=EXCLUSIVE");
        // Large values take fewer system calls with large pages. A file that exists keeps its own size.
        Run("PRAGMA page_size=16384");
        const std::string verdict = Run("PRAGMA quick_check(1)").at(0).at(0);
        if (verdict != "ok") throw StorageError(fmt::format("{}: the file is damaged", file.string()), true);
        Run("PRAGMA journal_mode=WAL");
        Run("PRAGMA synchronous=NORMAL");
        Run("PRAGMA secure_delete=OFF");
        Check(sqlite3_exec(connection, schema.c_str(), nullptr, nullptr, nullptr));
        sqlite3_busy_timeout(connection, 0);
    } catch (const StorageError&) {
        // Closing would otherwise fold the log into a file that is to be kept as it was found.
        if (connection != nullptr) sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        Close();
        throw;
    }
    // This replaces SQLite's own checkpoints, which would wait for the disk in the middle of a frame.
    const auto hook = [](void* self, sqlite3*, const char*, int pagesInLog) {
        static_cast<Database*>(self)->HandleCommit(pagesInLog);
        return SQLITE_OK;
    };
    sqlite3_wal_hook(connection, hook, this);
}

void Database::Close() {
    if (backgroundCheckpoint.valid()) backgroundCheckpoint.get();
    for (const auto& [sql, statement] : statements) sqlite3_finalize(statement);
    statements.clear();
    sqlite3_close(connection);
    connection = nullptr;
}

void Database::MoveAside() {
    std::error_code error;
    std::string target = file.string() + ".damaged";
    for (int copy = 2; std::filesystem::exists(target, error); ++copy) {
        target = fmt::format("{}.damaged{}", file.string(), copy);
    }
    std::filesystem::rename(file, target, error);
    if (error) throw StorageError(fmt::format("{}: cannot be moved aside: {}", file.string(), error.message()), true);
    for (const char* companion : {"-wal", "-shm"}) {
        std::filesystem::rename(file.string() + companion, target + companion, error);
    }
}

void Database::Check(int result) const {
    if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return;
    const int kind = result & 0xff;
    throw StorageError(fmt::format("{}: {}", file.string(), sqlite3_errmsg(connection)),
                       kind == SQLITE_CORRUPT || kind == SQLITE_NOTADB, kind == SQLITE_BUSY || kind == SQLITE_LOCKED);
}

std::vector<Database::Row> Database::Run(std::string_view sql, std::initializer_list<Argument> arguments) {
    // Each text is compiled once and kept, since compiling costs more than most statements do. One already running,
    // as in a statement that a statement's own work runs again, gets a fresh copy for the while.
    auto cached = statements.find(sql);
    std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> copy(nullptr, &sqlite3_finalize);
    sqlite3_stmt* prepared = nullptr;
    if (cached != statements.end() && !sqlite3_stmt_busy(cached->second)) {
        prepared = cached->second;
    } else {
        Check(sqlite3_prepare_v3(connection, sql.data(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT,
                                 &prepared, nullptr));
        if (cached == statements.end()) {
            statements.emplace(sql, prepared);
        } else {
            copy.reset(prepared);
        }
    }
    // Left ready for the next run whatever happens, and holding no texts of this one.
    const auto rewind = [](sqlite3_stmt* statement) {
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
    };
    const std::unique_ptr<sqlite3_stmt, decltype(rewind)> rewound(prepared, rewind);

    int position = 0;
    for (const Argument& argument : arguments) Check(Bind(prepared, ++position, argument));

    std::vector<Row> rows;
    int result = SQLITE_OK;
    while ((result = sqlite3_step(prepared)) == SQLITE_ROW) rows.push_back(ReadRow(prepared));
    Check(result);
    return rows;
}

void Database::Transaction(const std::function<void()>& changes) {
    Run("BEGIN IMMEDIATE");
    try {
        changes();
        Run("COMMIT");
    } catch (...) {
        // After some failures SQLite has rolled back already, and this one fails in its turn.
        sqlite3_exec(connection, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void Database::Sync() {
    if (backgroundCheckpoint.valid()) backgroundCheckpoint.get();
    const int result = Checkpoint(connection, SQLITE_CHECKPOINT_PASSIVE);
    // Busy means that another connection is doing this very work.
    if (result != SQLITE_BUSY) Check(result);
}

void Database::HandleCommit(int pagesInLog) {
    if (pagesInLog < kCheckpointPages) return;
    if (pagesInLog >= kMaxLogPages) {
        if (backgroundCheckpoint.valid()) backgroundCheckpoint.get();
        Checkpoint(connection, SQLITE_CHECKPOINT_PASSIVE);
        return;
    }
    const bool running = backgroundCheckpoint.valid() &&
                         backgroundCheckpoint.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
    if (!running) backgroundCheckpoint = std::async(std::launch::async, CheckpointThroughOwnConnection, file);
}

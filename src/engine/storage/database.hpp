#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <future>
#include <initializer_list>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

/// A failed database call: a full disk, an unusable folder, a damaged file, or one that another program holds.
class StorageError : public std::runtime_error {
public:
    StorageError(const std::string& message, bool damaged, bool busy = false)
        : runtime_error(message), fileDamaged(damaged), fileBusy(busy) {}

    bool fileDamaged;
    /// Another connection is writing: the same call may well succeed a moment later.
    bool fileBusy;
};

/// One SQLite file. A statement that has returned survives the death of the process; after Sync() it survives a
/// power cut as well. Every failure throws a StorageError and leaves the stored data as it was. A call never waits for
/// another connection: while one is writing, a write fails at once as busy, for the caller to try again later.
class Database {
public:
    using Argument = std::variant<std::int64_t, std::string_view>;
    /// The columns of one result row, as texts; NULL reads as "".
    using Row = std::vector<std::string>;

    /// Opens or creates the file and runs `schema`: statements of the kind "CREATE TABLE IF NOT EXISTS". A damaged
    /// file is moved aside as "NAME.damaged", with a warning, and a new one is begun.
    Database(std::filesystem::path file, const std::string& schema);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    /// Runs one statement, with `arguments` bound to its question marks, and returns its rows.
    std::vector<Row> Run(std::string_view sql, std::initializer_list<Argument> arguments = {});
    /// Stores all that `changes` runs, or nothing if it throws.
    void Transaction(const std::function<void()>& changes);
    /// Waits until everything written is on the disk itself.
    void Sync();

private:
    enum class Locking { Shared, Exclusive };

    void Open(const std::string& schema, Locking locking);
    void Close();
    void MoveAside();
    void Check(int result) const;
    void HandleCommit(int pagesInLog);

    std::filesystem::path file;
    sqlite3* connection = nullptr;
    std::map<std::string, sqlite3_stmt*, std::less<>> statements;
    std::future<void> backgroundCheckpoint;
};

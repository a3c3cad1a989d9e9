#pragma once

#include "engine/storage/database.hpp"

#include <fstream>

/// Sets up online.json in a data folder; the next run reads it.
inline void WriteOnlineSettings(const std::string& dataFolder, std::string_view json) {
    std::ofstream(dataFolder + "/online.json") << json;
}

/// The first column of each row that a statement gives in that folder's online.db.
inline std::vector<std::string> QueryOnline(const std::string& dataFolder, std::string_view sql,
                                            std::initializer_list<Database::Argument> arguments = {}) {
    std::vector<std::string> column;
    for (const Database::Row& row : Database(dataFolder + "/online.db", "").Run(sql, arguments)) {
        column.push_back(row.front());
    }
    return column;
}

/// The analytics events of one kind, oldest first, each as its name and its detail with a blank between them.
inline std::vector<std::string> AnalyticsEvents(const std::string& dataFolder, std::string_view kind) {
    return QueryOnline(dataFolder, "SELECT trim(name || ' ' || detail) FROM analytics WHERE kind = ? ORDER BY seq",
                       {kind});
}

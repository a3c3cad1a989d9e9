#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Texts by key, kept in game.db in the data folder. The store opens on first use, and is synced in full whenever
/// the application pauses, loses the focus or quits. Every call throws a StorageError when it fails.
namespace preferences {

/// Opens the store now, to learn early whether the data folder is usable.
void Open();

std::optional<std::string> Get(std::string_view key);
/// All or nothing. Once this has returned, the value survives the death of the process. While another program writes
/// to the file, this fails at once with a busy StorageError.
void Set(std::string_view key, std::string_view value);

}  // namespace preferences

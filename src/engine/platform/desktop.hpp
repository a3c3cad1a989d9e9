#pragma once

#include <string>
#include <string_view>

/// What a program needs of the desktop around it. Failures throw, with one line that is fit for the player.
namespace desktop {

/// `chosen`, or when that is empty `$XDG_DATA_HOME/<program>`: made if need be, and tried for writing.
std::string PrepareDataFolder(std::string_view program, const std::string& chosen);

/// Holds a data folder for this process until it ends, however it ends: the system lets go of it when the process
/// dies, so a crash never keeps the next start out. Throws, with one line for the player, while another process holds
/// it, so that two copies never write over each other's record.
class DataFolderLock {
public:
    explicit DataFolderLock(const std::string& folder);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    /// The file whose lock says that the folder is in use.
    static constexpr std::string_view kFileName = "in-use.lock";

private:
    int descriptor = -1;
};

/// `content` beside the executable, as in a build folder, or else `<program>/content` in the data folder that the
/// install rules name (`../share` from the executable unless configured otherwise).
std::string FindContentFolder(std::string_view program);

/// Shows a page in the player's browser. False when there is none to start; a failure is only logged.
bool OpenInBrowser(const std::string& address);

}  // namespace desktop

/*
 * Finds or makes the folders a program saves in and reads from, keeps a second process out of the
 * save folder, and hands web addresses to the browser. Paths come from the caller, the environment
 * or the executable's own place. DataFolderLock creates its file but not the folder around it, so
 * PrepareDataFolder has to succeed first.
 */
#include "engine/platform/desktop.hpp"

#include "engine/core/log.hpp"

#include <SDL.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>

namespace desktop {
namespace {

namespace fs = std::filesystem;

/// Empty unless the variable holds an absolute path, as the XDG rules ask.
fs::path PathFromEnvironment(const char* variable) {
    const char* const value = std::getenv(variable);
    return value != nullptr && fs::path(value).is_absolute() ? value : "";
}

/// Whether a program of that name can be run from the search path.
bool IsOnPath(std::string_view program) {
    const char* const path = std::getenv("PATH");
    if (path == nullptr) return false;
    // Each turn cuts one folder off the front. With "/usr/bin:/bin" the first colon is at 8, which
    // leaves "/bin"; then none is found, the cut is the full length of 4, and the loop ends.
    std::string_view folders = path;
    while (!folders.empty()) {
        const size_t colon = std::min(folders.find(':'), folders.size());
        const std::string_view folder = folders.substr(0, colon);
        folders.remove_prefix(std::min(colon + 1, folders.size()));
        if (folder.empty()) continue;
        if (access((fs::path(folder) / program).c_str(), X_OK) == 0) return true;
    }
    return false;
}

fs::path DataHome() {
    if (fs::path home = PathFromEnvironment("XDG_DATA_HOME"); !home.empty()) return home;
    if (const fs::path home = PathFromEnvironment("HOME"); !home.empty()) return home / ".local/share";
    throw std::runtime_error("there is no home folder to save in; name one with --data");
}

}  // namespace

std::string PrepareDataFolder(std::string_view program, const std::string& chosen) {
    const fs::path folder = chosen.empty() ? DataHome() / program : fs::absolute(chosen);
    std::error_code error;
    fs::create_directories(folder, error);
    if (!error && access(folder.c_str(), R_OK | W_OK | X_OK) != 0) error.assign(errno, std::generic_category());
    if (error) {
        throw std::runtime_error(fmt::format("cannot use the data folder {}: {}", folder.string(), error.message()));
    }
    return folder;
}

DataFolderLock::DataFolderLock(const std::string& folder) {
    const fs::path file = fs::path(folder) / kFileName;
    // A flock lock lasts while any copy of its descriptor is open, so O_CLOEXEC keeps a program
    // started from here from holding the folder after this process has ended.
    descriptor = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (descriptor < 0) {
        throw std::runtime_error(fmt::format("cannot use the data folder {}: {}", folder, std::strerror(errno)));
    }
    if (flock(descriptor, LOCK_EX | LOCK_NB) == 0) return;
    const int reason = errno;
    if (reason == EWOULDBLOCK) {
        // The destructor does not run when the constructor throws.
        close(descriptor);
        throw std::runtime_error(
            fmt::format("the data folder {} is in use by another copy that is running; close that one first", folder));
    }
    // A file system without locks still holds the saves; only the guard against a second copy is lost.
    Log::Warning("The data folder {} cannot be locked: {}", folder, std::strerror(reason));
}

// Closing lets go of the lock. The file stays, since removing it could let two processes lock
// different files of the same name.
DataFolderLock::~DataFolderLock() {
    if (descriptor >= 0) close(descriptor);
}

std::string FindContentFolder(std::string_view program) {
    const fs::path programs = fs::read_symlink("/proc/self/exe").parent_path();
    // With "../share", the program "tool" in /opt/bin gets /opt/share/tool/content.
    const fs::path installed = programs / QUAYSTRIDE_DATA_FROM_PROGRAMS / program / "content";
    for (const fs::path& folder : {programs / "content", installed.lexically_normal()}) {
        if (fs::is_directory(folder)) return folder;
    }
    throw std::runtime_error(fmt::format("there is no content folder beside {}", programs.string()));
}

bool OpenInBrowser(const std::string& address) {
    // SDL hands the address to xdg-open, and cannot tell whether that started; without it nothing can.
    if (!IsOnPath("xdg-open")) {
        Log::Info("No browser to show {}", address);
        return false;
    }
    if (SDL_OpenURL(address.c_str()) != 0) {
        Log::Warning("Cannot open {}: {}", address, SDL_GetError());
        return false;
    }
    // True says only that SDL reported no error, not that a page appeared.
    return true;
}

}  // namespace desktop

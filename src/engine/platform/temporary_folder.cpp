/*
 * Makes a folder whose name mkdtemp completes in place, over the six X characters, and removes it
 * without throwing.
 */
#include "engine/platform/temporary_folder.hpp"

#include <cstdlib>
#include <filesystem>

TemporaryFolder::TemporaryFolder() : path(std::filesystem::temp_directory_path() / "scratch-XXXXXX") {
    if (mkdtemp(path.data()) == nullptr) throw std::runtime_error("cannot make the folder " + path);
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

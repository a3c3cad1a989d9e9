/*
 * Finds the asset's JSON file in the content folder, reads it whole and copies the texts of the
 * list under `key`, in file order; a file that cannot be opened throws a DataError naming its
 * path.
 */
#include "support/shipped_content.hpp"

#include "engine/assets/json.hpp"
#include "engine/platform/desktop.hpp"

#include <fmt/format.h>

#include <fstream>
#include <sstream>

std::vector<std::string> ShippedList(std::string_view asset, std::string_view key) {
    const std::string path = fmt::format("{}/{}.json", desktop::FindContentFolder("quaystride"), asset);
    std::ifstream file(path);
    if (!file) throw DataError(fmt::format("{}: cannot be read", path));
    std::stringstream text;
    text << file.rdbuf();
    const Json root = Json::Parse(text.str());
    std::vector<std::string> names;
    for (const Json& item : root[key].Items()) names.push_back(item.AsText());
    return names;
}

#pragma once

#include <string>
#include <string_view>
#include <vector>

/// The texts of one list of a data asset as it ships, read from its file: for naming the cases of a test before any
/// game has started, so that what is added to the content is tested with no edit to the test. `asset` is its path in
/// the content folder without ".json", such as "cars/container".
std::vector<std::string> ShippedList(std::string_view asset, std::string_view key);

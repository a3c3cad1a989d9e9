/*
 * Looks up the district and the merged block of a square on the authored map, and rejects a loaded
 * plan on which those lookups would go astray. Lines of the map run from north to south while rows
 * count northwards, so a lookup turns the row round. OnLoaded itself uses DistrictAt to test the
 * merged blocks.
 */
#include "art/city/plan/city_plan.hpp"

namespace {

/// In the order of `District`.
constexpr std::string_view kDistrictLetters = "OSMTPUHWCD";

bool Holds(const MergedBlock& block, int column, int row) {
    return column >= block.column && column < block.column + block.columns && row >= block.row &&
           row < block.row + block.rows;
}

}  // namespace

std::optional<District> CityPlan::DistrictAt(int column, int row) const {
    if (column < 0 || column >= Columns() || row < 0 || row >= Rows()) return std::nullopt;
    // With five lines, row 0 reads blocks[4]. A letter's place in kDistrictLetters is its enum
    // value, so 'M' at 2 is Midtown; the two orders must change together.
    return static_cast<District>(kDistrictLetters.find(blocks[Rows() - 1 - row][column]));
}

MergedBlock CityPlan::BlockAt(int column, int row) const {
    const MergedBlock* found = merged.Find([&](const MergedBlock& block) { return Holds(block, column, row); });
    return found ? *found : MergedBlock{column, row};
}

void CityPlan::OnLoaded() {
    for (const std::string& line : blocks) {
        if (line.size() != blocks.First().size()) Reject("blocks", "the lines differ in length");
        if (line.find_first_not_of(kDistrictLetters) != std::string::npos) {
            Reject("blocks", "\"" + line + "\" holds a letter that is no district");
        }
    }
    int hotels = 0;
    for (const MergedBlock& block : merged) {
        const std::optional<District> district = DistrictAt(block.column, block.row);
        // A far corner off the map gives an empty optional, which differs from the first corner's
        // district and is rejected too.
        if (!district || district != DistrictAt(block.column + block.columns - 1, block.row + block.rows - 1)) {
            Reject("merged", "a block must lie within one district");
        }
        if (district == District::Hotel && block.columns == 2 && block.rows == 2) ++hotels;
    }
    if (hotels != 1) Reject("merged", "there must be one hotel block, of two squares by two");
}

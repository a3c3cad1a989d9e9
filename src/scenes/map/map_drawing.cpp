/*
 * Turns the city's layout into flat coloured shapes: areas, marks, roads and captions. Areas are
 * added from the back to the front, so the order of the calls matters: shallows, land and
 * promenades first, then blocks, yards and the hotel over them. The waterfront step also sets the
 * frame, the part of the world the big map has to show. The result is handed out as const, so the
 * maps can share it.
 */
#include "scenes/map/map_drawing.hpp"

#include "art/city/plan/city_layout.hpp"
#include "engine/assets/enum_name.hpp"
#include "scenes/ui/theme.hpp"

#include <map>

namespace {

// Midtown leaves the switch and takes the last colour, which also serves a value outside the list.
// With no default label, a compiler can warn when a new district is left out.
Color DistrictColor(District district) {
    switch (district) {
        case District::Park: return Color::Hex(0x2F6B4F);
        case District::Hill: return Color::Hex(0x3D6A4A);
        case District::Towers: return Color::Hex(0x3A4E6E);
        case District::OldTown: return Color::Hex(0x5A4A48);
        case District::Square: return Color::Hex(0x4E5569);
        case District::Hotel: return Color::Hex(0x6A5836);
        case District::Warehouses: return Color::Hex(0x4A4F58);
        case District::Containers: return Color::Hex(0x44525C);
        case District::DriftLot: return Color::Hex(0x3B4250);
        case District::Midtown: break;
    }
    return Color::Hex(0x414C63);
}

// Gives the caption as the map writes it. A value outside the list gives an empty text, not a null
// pointer.
const char* DistrictName(District district) {
    switch (district) {
        case District::OldTown: return "OLD TOWN";
        case District::Square: return "SQUARE";
        case District::Midtown: return "MIDTOWN";
        case District::Towers: return "TOWERS";
        case District::Park: return "PARK";
        case District::Hill: return "HILL";
        case District::Hotel: return "HOTEL";
        case District::Warehouses: return "WAREHOUSES";
        case District::Containers: return "CONTAINERS";
        case District::DriftLot: return "DRIFT LOT";
    }
    return "";
}

/// The railings, the boardwalks behind them and what stands in the sea off them.
void DrawWaterfront(minimap::MapDrawing& drawing, const CityLayout& layout) {
    constexpr Color kShallows = Color::Hex(0x1A5878);
    constexpr Color kBoards = Color::Hex(0x9A7652);
    constexpr Color kConcrete = Color::Hex(0x6F7888);
    constexpr Color kStone = Color::Hex(0x8A8A8C);
    constexpr Color kPaving = Color::Hex(0x5A5F6E);
    constexpr Color kRailing = Color::Hex(0xE8EEF5);
    constexpr float kBoardwalk = 6.5f;  // Along the inside of the railing.
    const auto [low, high] = layout.limits;
    const WaterfrontLayout& waterfront = layout.waterfront;

    // The sea lies south and west, the outskirts north and east, and a lighter band of shallows along the quays.
    constexpr float kFar = 3000.0f;
    // Each of these two areas covers the next one's ground, so only a rim of the first stays in
    // sight. With low at (-500, -400) the shallows start at (-514, -414) and the land at (-500,
    // -400), which leaves a band of 14 along the two sea sides.
    drawing.areas.Add({{low - 14.0f, Vec2(kFar)}, kShallows, 18.0f});
    drawing.areas.Add({{low, Vec2(kFar)}, Color::Hex(0x1C2331), 0.0f});
    drawing.areas.Add({waterfront.berth, kConcrete, 3.0f});
    drawing.areas.Add({waterfront.pierWalk, kBoards, 0.0f});
    drawing.areas.Add({waterfront.pierHead, kBoards, 8.0f});

    drawing.areas.Add({layout.limits, Color::Hex(0x2A3347), 4.0f});
    // The promenades: paving from the kerb of the outermost streets to the railing, and boards along the railing.
    const Vec2 kerb = layout.grid.min - city::kHalfRoad;
    // The wide paving goes first and the narrow boards over its outer edge. With 20 from railing
    // to kerb, 6.5 shows as boards and 13.5 as paving. In each pass the first strip follows the
    // low y side and stops where the berth begins; the second follows the low x side to the far
    // end.
    for (const auto& [width, color] : {std::pair(kerb - low, kPaving), std::pair(Vec2(kBoardwalk), kBoards)}) {
        drawing.areas.Add({{low, {waterfront.berth.min.x, low.y + width.y}}, color, 0.0f});
        drawing.areas.Add({{low, {low.x + width.x, high.y}}, color, 0.0f});
    }

    for (const List<Pontoon>& marina : waterfront.marinas) {
        for (const Pontoon& pontoon : marina) {
            // Drawn 1.6 times as wide as the pontoon is, but at its true length.
            drawing.marks.Add(
                {pontoon.root, pontoon.root + pontoon.out * Pontoon::kLength, Pontoon::kWidth * 1.6f, kBoards});
        }
    }
    drawing.marks.Add({waterfront.moleRoot, waterfront.lighthouse, 9.0f, kStone});
    // A round-ended stroke of hardly any length: a dot.
    drawing.marks.Add({waterfront.lighthouse, waterfront.lighthouse + Vec2(0.1f, 0.0f), 11.0f, kRailing});
    // Only the two sea sides have a railing; the other two border the outskirts.
    drawing.marks.Add({{high.x, low.y}, low, 2.4f, kRailing.WithAlpha(0.8f)});
    drawing.marks.Add({low, {low.x, high.y}, 2.4f, kRailing.WithAlpha(0.8f)});

    // All of it, with a margin of open water, but not the far end of the berth, which runs on past the city.
    Rect frame = layout.limits;
    for (const Vec2 point : {waterfront.pierHead.min, waterfront.lighthouse}) {
        // Widens the frame just as far as each point needs. With a low x of -500 and a lighthouse
        // at -560, the frame starts at -560, and the margin then takes it to -584.
        frame = {glm::min(frame.min, point), glm::max(frame.max, point)};
    }
    drawing.frame = city::Grown(frame, 24.0f);
}

}  // namespace

std::shared_ptr<const minimap::MapDrawing> MakeMapDrawing(const CityLayout& layout) {
    auto drawing = std::make_shared<minimap::MapDrawing>();
    drawing->ground = Color::Hex(0x133F5E);  // The open sea.
    // The bounds are the city's limits alone, while the frame set below also takes in the pier and
    // the lighthouse.
    drawing->bounds = layout.limits;
    DrawWaterfront(*drawing, layout);
    std::map<District, std::pair<Vec2, int>> middles;
    for (const Block& block : layout.blocks) {
        drawing->areas.Add({block.Plot(), DistrictColor(block.district), 6.0f});
        // The first block of a district creates its entry with a zero sum and count, so no
        // separate set-up is needed.
        auto& [sum, count] = middles[block.district];
        sum += block.bounds.Center();
        ++count;
    }
    for (const Rect& yard : layout.yards) drawing->areas.Add({yard, Color::Hex(0x56607A), 4.0f});
    drawing->areas.Add({layout.hotel.building, Color::Hex(0x8A6A3A), 4.0f});

    constexpr Color kAsphalt = Color::Hex(0xC9D3E3);
    constexpr Color kTunnel = Color::Hex(0x7D889C);
    for (const Street& street : layout.streets) {
        const Vec2 from = city::GroundPoint(layout.junctions[street.from].position);
        const Vec2 to = city::GroundPoint(layout.junctions[street.to].position);
        // The width is 2.6 half roads, which is 1.3 times the real road. Streets hold indices into
        // the junctions, so both ends are looked up there.
        drawing->roads.Add({from, to, city::kHalfRoad * 2.6f, street.inTunnel ? kTunnel : kAsphalt});
    }
    for (const auto& [district, place] : middles) {
        // The caption stands at the mean of the block centres: (0, 0), (100, 0) and (200, 60) give
        // (100, 20). The count is at least 1, because an entry exists only once a block has been
        // added to it.
        drawing->captions.Add(
            {DistrictName(district), place.first / static_cast<float>(place.second), ui::kText.WithAlpha(0.9f)});
    }
    return drawing;
}

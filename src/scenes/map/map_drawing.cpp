#include "scenes/map/map_drawing.hpp"

#include "art/city/plan/city_layout.hpp"
#include "engine/assets/enum_name.hpp"
#include "scenes/ui/theme.hpp"

#include <map>

namespace {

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

}  // namespace

std::shared_ptr<const minimap::MapDrawing> MakeMapDrawing(const CityLayout& layout) {
    auto drawing = std::make_shared<minimap::MapDrawing>();
    drawing->ground = Color::Hex(0x123A5A);  // The sea.
    drawing->bounds = layout.limits;
    drawing->areas.Add({city::Grown(layout.limits, -2.0f), Color::Hex(0x2A3347), 24.0f});
    std::map<District, std::pair<Vec2, int>> middles;
    for (const Block& block : layout.blocks) {
        drawing->areas.Add({block.Plot(), DistrictColor(block.district), 6.0f});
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
        drawing->roads.Add({from, to, city::kHalfRoad * 2.6f, street.inTunnel ? kTunnel : kAsphalt});
    }
    for (const auto& [district, place] : middles) {
        drawing->captions.Add(
            {DistrictName(district), place.first / static_cast<float>(place.second), ui::kText.WithAlpha(0.55f)});
    }
    return drawing;
}

#include "art/city/city_model.hpp"

#include "art/city/buildings/buildings.hpp"
#include "art/city/districts/districts.hpp"

namespace city {
namespace {

// Metres of street front.
constexpr float kTownHouseWidth = 9.0f;
constexpr float kApartmentsWidth = 15.0f;
constexpr float kShedWidth = 15.0f;

void DrawBlock(Site& site, const Block& block) {
    switch (block.district) {
        case District::OldTown: return DrawTerraces(site, block, kTownHouseWidth, DrawTownHouse);
        case District::Midtown: return DrawTerraces(site, block, kApartmentsWidth, DrawApartments);
        case District::Warehouses: return DrawTerraces(site, block, kShedWidth, DrawWarehouse);
        case District::Towers: return DrawTowers(site, block);
        case District::Square: return DrawSquare(site, block);
        case District::Park: return DrawPark(site, block);
        case District::Hotel: return DrawHotel(site, block);
        case District::Containers: return DrawContainerYard(site, block);
        case District::DriftLot: return DrawDriftLot(site, block);
        case District::Hill: return;  // Drawn whole, with its tunnel.
    }
}

}  // namespace

Model DrawCity(const CityLayout& layout, SceneObject& parent) {
    Site site(layout, parent);
    DrawStreets(site);
    site.Flush();
    for (const Block& block : layout.blocks) {
        // A stream of its own, so that changing one block leaves the others as they are.
        site.rng = Rng(Rng(layout.plan.seed + RoundToInt(Dot(block.bounds.min, {1.0f, 1000.0f}))).Next());
        DrawBlock(site, block);
        site.Flush();
    }
    if (!layout.tunnelEnds.IsEmpty()) DrawHill(site);
    DrawFestoons(site);
    DrawWaterfront(site);
    site.Flush();
    DrawOutskirts(site);
    return site.Finish();
}

art::LightingLook LookAt(TimeOfDay time, const LightMap& lightMap) {
    art::LightingLook look = time == TimeOfDay::Day ? art::LateAfternoon() : art::ClearNight();
    Environment& air = look.environment;
    air.lightMap = lightMap;
    if (time == TimeOfDay::Day) {
        // From over the sea and nearly along the avenues, so that its light gets down into them.
        look.sunRotation = FromEuler(26.0f, 70.0f, 0.0f);
        look.sunColor = Color::Hex(0xFFD7A0);
        look.sunIntensity = 2.35f;
        air.sky.zenith = Color::Hex(0x1C7CD6);
        air.sky.horizon = Color::Hex(0xDDE9E6);
        air.sky.glow = Color::Hex(0xFFDE9C);
        air.sky.cloudLit = Color::Hex(0xFFEBD0);
        air.sky.cloudShade = Color::Hex(0xB4B2D0);
        air.ambientAbove = Color::Hex(0xACBFE4);
        air.ambientBelow = Color::Hex(0xB4A09E);
        air.fogEnd = 1700.0f;
    } else {
        // The moon stands over the harbour, ahead of a player who has just started.
        look.sunRotation = FromEuler(17.0f, 296.0f, 0.0f);
        air.lightMap.lampIntensity = 3.0f;
        air.lightMap.lampReach = 10.0f;
        air.sky.horizon = Color::Hex(0x35396F);
        air.ambientAbove = Color::Hex(0x4F63A2);
        air.fogEnd = 1300.0f;
    }
    return look;
}

}  // namespace city

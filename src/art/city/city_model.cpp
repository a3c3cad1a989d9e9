#include "art/city/city_model.hpp"

#include "art/city/streets.hpp"

namespace city {

Model DrawCity(const CityLayout& layout, SceneObject& parent) {
    Site site(layout);
    DrawStreets(site);
    for (const Block& block : layout.blocks) {
        if (block.district == District::Hotel || block.district == District::DriftLot) continue;
        const auto [low, high] = block.Plot();
        const MeshBuilder::Outline outline{{low.x + kCornerCut, low.y},   {high.x - kCornerCut, low.y},
                                           {high.x, low.y + kCornerCut},  {high.x, high.y - kCornerCut},
                                           {high.x - kCornerCut, high.y}, {low.x + kCornerCut, high.y},
                                           {low.x, high.y - kCornerCut},  {low.x, low.y + kCornerCut}};
        Brush(site.buildings.Near(OnGround(low)), Surface::Plain, kPavement).Extrude(outline, 0.0f, 12.0f);
        site.Occupy(outline, 12.0f);
    }
    return site.Finish(parent);
}

art::LightingLook LookAt(TimeOfDay time, const LightMap& lightMap) {
    art::LightingLook look = time == TimeOfDay::Day ? art::LateAfternoon() : art::ClearNight();
    look.environment.lightMap = lightMap;
    look.environment.lightMap.lampIntensity = time == TimeOfDay::Day ? 0.0f : 3.0f;
    return look;
}

}  // namespace city

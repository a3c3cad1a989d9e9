/*
 * Each late update compares the button's data and the garage car's shape with the pair last shown,
 * and only when one of them differs looks up a picture by shape and name. The table behind that
 * lookup is shared by all buttons, so a second button asking for the same pair gets the texture
 * already made.
 */
#include "scenes/garage/kit_part_picture.hpp"

#include "art/cars/kit_pictures.hpp"
#include "engine/canvas/graphic.hpp"
#include "engine/core/per_run.hpp"
#include "engine/render/texture.hpp"
#include "game/garage/body_kit/body_customize_parts_ui_controller.hpp"
#include "game/garage/body_kit/body_kit_catalogue.hpp"
#include "game/garage/carousel/car_spawner_garage_selection.hpp"
#include "game/garage/cars/car_catalogue.hpp"
#include "game/garage/cars/car_info.hpp"
#include "kits/car/car_controller.hpp"
#include "scenes/cars/car_model.hpp"
#include "scenes/ui/theme.hpp"

#include <map>

namespace {

TexturePtr PictureOf(art::CarShape shape, const std::string& partName) {
    static PerRun<std::map<std::pair<art::CarShape, std::string>, TexturePtr>> made;
    // A new pair gets an empty entry here, and the reference lets the next line fill it in place.
    TexturePtr& texture = (*made)[{shape, partName}];
    if (!texture) texture = Texture::Create(art::car::KitPartPicture(shape, FrameOf(shape), partName, ui::kAccent));
    return texture;
}

}  // namespace

void KitPartPicture::LateUpdate() {
    const Ref<CarSpawnerGarageSelection> spawner = CarSpawnerGarageSelection::Instance();
    if (!part || !picture || !part->buttonData || !spawner || !spawner->garageCar) return;
    const art::CarShape shape = ShapeOf(spawner->garageCar->Get<CarInfo>()->carData->bodyType);
    // The data is compared by address, so new contents behind the same address do not change the
    // picture.
    if (part->buttonData == shownPart && static_cast<int>(shape) == shownShape) return;
    shownPart = part->buttonData;
    shownShape = static_cast<int>(shape);
    const CarBodyCustomizeDataElement& element = *part->buttonData;
    // The sprite names the picture; without one it goes by the part.
    picture->texture = PictureOf(shape, element.sprite.empty() ? element.partName : element.sprite);
}

/*
 * Colours the body of one car model. Init gathers the objects that take paint, and must run before
 * painting, since Paint and ResetSelectedParts only walk that list. Both first look up the car's
 * record through the CarInfo above this component, and do nothing unless the car is owned.
 */
#include "game/garage/paint/car_color_view_controller.hpp"

#include "engine/render/renderer.hpp"
#include "game/core/save/save_data_manager.hpp"
#include "game/garage/body_kit/car_view_controller.hpp"
#include "game/garage/cars/car_catalogue.hpp"
#include "game/garage/cars/car_info.hpp"
#include "game/garage/paint/car_paint_controller.hpp"

namespace {

CarData* RecordOf(const Component& on) {
    const Ref<CarInfo> info = on.Owner().GetInParents<CarInfo>();
    if (!info || !info->carData) return nullptr;
    return SaveDataManager::SaveData().FindCar(info->carData->carIDgUID).Get();
}

void AddRenderers(List<Ref<SceneObject>>& parts, SceneObject& root) {
    // Inactive objects are included, so a hidden part already has the right colour when it is
    // shown.
    root.Visit(Inactive::Include, [&parts](SceneObject& object) {
        if (object.Get<Renderer>()) parts.Add(object);
    });
}

}  // namespace

void CarColorViewController::OnEnable() {
    Listen(CarPaintController::OnResetPart, &CarColorViewController::ResetSelectedParts);
}

void CarColorViewController::SetColorPaint(SceneObject& part, const Color& color) {
    const Ref<Renderer> renderer = part.Get<Renderer>();
    if (!renderer) return;
    if (renderer->materials.size() == 1) {
        renderer->OwnMaterial(0)->color = color;
        return;
    }
    for (int slot = 0; slot < static_cast<int>(renderer->materials.size()); ++slot) {
        // The match is case-sensitive: materials need "Paint" with a capital, while Init looks for
        // nodes with a small "paint".
        if (renderer->materials[slot]->name.find("Paint") != std::string::npos)
            renderer->OwnMaterial(slot)->color = color;
    }
}

// Leaves the record untouched, so ResetSelectedParts can bring back the saved colour after a
// preview.
void CarColorViewController::Paint(const Color& color, const std::string&) {
    const CarData* record = RecordOf(*this);
    if (record == nullptr || !record->isPurchased) return;
    for (const Ref<SceneObject>& part : bodyParts) {
        if (part) SetColorPaint(*part, color);
    }
}

void CarColorViewController::ResetSelectedParts() {
    const CarData* record = RecordOf(*this);
    if (record == nullptr || !record->isPurchased) return;
    for (const auto& paint : record->carPaintCustomizeData) {
        // With no paint selected the colours stay as they are; with several, the last in the list
        // wins.
        if (!paint->isThisPaintSelected) continue;
        for (const Ref<SceneObject>& part : bodyParts) {
            if (part) SetColorPaint(*part, paint->color);
        }
    }
}

void CarColorViewController::Init() {
    // Starts afresh, so a second call does not list the parts twice.
    bodyParts.Clear();
    if (CarBodyObject) {
        CarBodyObject->Visit(Inactive::Include, [this](SceneObject& node) {
            // A node without children is passed over, even if its name fits. Where one such node
            // lies under another, a renderer can be listed twice, which only sets the same colour
            // again.
            if (node.name.find("paint") != std::string::npos && node.GetTransform().ChildCount() > 0) {
                AddRenderers(bodyParts, node);
            }
        });
    }
    if (!carViewController) return;
    for (const Ref<SceneObject>& part : carViewController->allParts) {
        if (!part) continue;
        if (part->GetTransform().ChildCount() == 0) {
            if (part->Get<Renderer>()) bodyParts.Add(part);
        } else {
            AddRenderers(bodyParts, *part);
        }
    }
}

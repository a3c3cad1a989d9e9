/*
 * Shows and hides the body-kit objects on a car's model. Setup sorts the children of the kit roots
 * into a list for each category, names them and writes those names into the catalogue asset.
 * SetPart then previews a part by name, and ResetSelectedParts goes back to what the save marks as
 * fitted. The index-based methods step through the kits without touching the save. CarPartPivets
 * works apart from this: it measures the car's renderers and places a pivot for each category
 * around the resulting box.
 */
#include "game/garage/body_kit/car_view_controller.hpp"

#include "engine/core/log.hpp"
#include "engine/render/renderer.hpp"
#include "game/core/save/save_data_manager.hpp"
#include "game/garage/body_kit/body_customize_manager.hpp"
#include "game/garage/body_kit/body_kit_catalogue.hpp"
#include "game/garage/cars/car_catalogue.hpp"
#include "game/garage/cars/car_info.hpp"

namespace {

// Removes the prefix wherever it stands in the name, not only at the front. The search starts over
// after each cut, so a prefix formed by joining the two ends goes too. The prefix must not be
// empty, or find would succeed at 0 for ever.
std::string WithoutPrefix(std::string name) {
    for (size_t at = name.find(CarCustomPartData::kPrefix); at != std::string::npos;
         at = name.find(CarCustomPartData::kPrefix)) {
        name.erase(at, CarCustomPartData::kPrefix.size());
    }
    return name;
}

void Hide(const List<Ref<SceneObject>>& parts) {
    for (const Ref<SceneObject>& part : parts) {
        if (part) part->SetActive(false);
    }
}

}  // namespace

// The name is taken from the object once, so renaming the object later needs another SetUp.
// ResetSelectedParts compares this id with the saved partName.
void CarCustomPartData::SetUp() { carNameID = WithoutPrefix(Owner().name); }

void CarViewController::OnEnable() {
    Listen(BodyCustomizeManager::OnSelectPart, &CarViewController::SetPart);
    Listen(BodyCustomizeManager::OnResetPart, &CarViewController::ResetSelectedParts);
}

// Full body kits belong to no category, so their list is not reachable from here. Null is left for
// values outside the enum.
List<Ref<SceneObject>>* CarViewController::ListOf(ShowBodyCategoryPart category) {
    switch (category) {
        case ShowBodyCategoryPart::FrontBumper: return &FrontBumber;
        case ShowBodyCategoryPart::RearBumper: return &RaerBumper;
        case ShowBodyCategoryPart::RocketBunny: return &RocketBunny;
        case ShowBodyCategoryPart::SideSkirts: return &SideSkirt;
        case ShowBodyCategoryPart::Spoiler: return &Spoiler;
    }
    return nullptr;
}

// Matches by containment, so "Spoiler_Wing" shows "LOD0_Spoiler_Wing" and hides the objects of the
// category that lack it. Several objects can match at once, which is why the catalogue rejects
// names that contain one another. The test for an empty name is needed because find reports an
// empty string in every name.
void CarViewController::SetPart(const std::string& name, ShowBodyCategoryPart category) {
    List<Ref<SceneObject>>* parts = ListOf(category);
    if (parts == nullptr) return;
    for (const Ref<SceneObject>& part : *parts) {
        // A part without a name matches nothing, so the category shows bare.
        if (part) part->SetActive(!name.empty() && part->name.find(name) != std::string::npos);
    }
}

// Drops previews by setting each part from the save. Without car info or a saved car the model
// stays as it is, and so does any object that has no CarCustomPartData.
void CarViewController::ResetSelectedParts() {
    const Ref<CarInfo> info = Owner().GetInParents<CarInfo>();
    if (!info || !info->carData) return;
    const Shared<CarData> car = SaveDataManager::SaveData().FindCar(info->carData->carIDgUID);
    if (!car) return;
    for (const Ref<SceneObject>& part : allParts) {
        if (!part) continue;
        const Ref<CarCustomPartData> id = part->Get<CarCustomPartData>();
        if (!id) continue;
        // The object knows its part only by name, so the lookup goes by partName and not by guid.
        // Unlike in SetPart, the whole name must match.
        const auto saved =
            car->carBodyCustomizeData.allParts.FindBy(&CarPartCustomizeDataDataInfoSaveData::partName, id->carNameID);
        // A part that the save does not know is not fitted.
        part->SetActive(saved && saved->isThisPartSelected);
    }
}

void CarViewController::Setup() {
    // Clearing first keeps a repeated Setup from listing the same objects twice.
    ClearAllData();
    for (const Ref<SceneObject>& root : {front, rear, rocket, sideSkirt, spoiler}) GetKitPart(root);
    AddPartsToDataHolder();
}

void CarViewController::ClearAllData() {
    customKitRoot = nullptr;
    for (List<Ref<SceneObject>>* list :
         {&FrontBumber, &RocketBunny, &SideSkirt, &RaerBumper, &Spoiler, &FullBodyKit, &allParts}) {
        list->Clear();
    }
}

void CarViewController::GetKitPart(const Ref<SceneObject>& root) {
    if (!root) {
        Log::Error("CarViewController -> +  root not found!!!");
        return;
    }
    SetChild(root->name, root->GetTransform());
}

// The root's name decides the list. The keys are compared with case and in exactly this spelling,
// so a root named otherwise is passed over without a message. Only direct children become parts.
void CarViewController::SetChild(const std::string& rootName, Transform& root) {
    const std::pair<const char*, List<Ref<SceneObject>>*> keys[] = {
        {"frontbumper", &FrontBumber}, {"rocketbunny", &RocketBunny}, {"sideskirt", &SideSkirt},
        {"raerbumper", &RaerBumper},   {"spoiler", &Spoiler},         {"fullbodywide", &FullBodyKit}};
    for (const auto& [key, list] : keys) {
        if (rootName.find(key) == std::string::npos) continue;
        for (Transform* child : root.Children()) {
            SceneObject& part = child->Owner();
            list->Add(part);
            part.Add<CarCustomPartData>();
            part.Get<CarCustomPartData>()->SetUp();
        }
        for (const Ref<SceneObject>& part : *list) allParts.Add(part);
    }
}

// Replaces the catalogue's lists with the parts found on the model; the full body kits have no
// category and are left out. Each new element gets only its partName and otherwise keeps the
// struct's defaults, such as an empty GUID and a price of 0.
void CarViewController::AddPartsToDataHolder() {
    if (!bodyCustomizeDataHolder) return;
    const std::pair<List<Ref<SceneObject>>*, ShowBodyCategoryPart> lists[] = {
        {&FrontBumber, ShowBodyCategoryPart::FrontBumper},
        {&RaerBumper, ShowBodyCategoryPart::RearBumper},
        {&RocketBunny, ShowBodyCategoryPart::RocketBunny},
        {&SideSkirt, ShowBodyCategoryPart::SideSkirts},
        {&Spoiler, ShowBodyCategoryPart::Spoiler}};
    for (const auto& [parts, category] : lists) bodyCustomizeDataHolder->Category(category).listOfParts.Clear();
    for (const auto& [parts, category] : lists) {
        for (const Ref<SceneObject>& part : *parts) {
            bodyCustomizeDataHolder->Category(category).listOfParts.AddNew(
                {.partName = part->Get<CarCustomPartData>()->carNameID});
        }
    }
}

void CarViewController::EnableKitPart(int index, const List<Ref<SceneObject>>& partKit) {
    if (partKit.IsEmpty()) return;
    Hide(partKit);
    // Wraps any index into the list: with 3 parts, 7 gives 1, and -1 gives 2 because the added
    // count lifts the negative remainder. The check for an empty list above keeps this from
    // dividing by zero.
    const Ref<SceneObject>& shown = partKit[((index % partKit.Count()) + partKit.Count()) % partKit.Count()];
    if (shown) shown->SetActive(true);
}

void CarViewController::DisableAll() {
    for (const List<Ref<SceneObject>>* list :
         {&FrontBumber, &RocketBunny, &SideSkirt, &RaerBumper, &Spoiler, &FullBodyKit}) {
        Hide(*list);
    }
}

// Shows the kit at the present index and then steps on, so repeated calls walk through the kits.
void CarViewController::SetKitEnabled() { SetKitEnabled(partKitIndex++); }

void CarViewController::SetKitEnabled(int index) {
    // Full body kits are hidden here as well; EnableKitPart clears only the list it is given.
    DisableAll();
    for (const List<Ref<SceneObject>>* list : {&FrontBumber, &RocketBunny, &SideSkirt, &RaerBumper, &Spoiler}) {
        // Each category wraps by its own count: at index 2, a list of 3 shows its third part and a
        // list of 2 its first.
        EnableKitPart(index, *list);
    }
}

// Keeps a counter of its own, so stepping through full kits does not move the one for separate
// parts.
void CarViewController::SetFullBodyKitEnabled() { SetFullBodyKitEnabled(fullBodyKitIndex++); }

void CarViewController::SetFullBodyKitEnabled(int index) {
    DisableAll();
    EnableKitPart(index, FullBodyKit);
}

void CarPartPivets::SetUpBound() {
    tempMeshFilter.Clear();
    // Hidden parts are measured too, so the box does not depend on which kit is showing.
    Owner().Visit(Inactive::Include, [this](SceneObject& object) {
        if (const Ref<Renderer> renderer = object.Get<Renderer>()) tempMeshFilter.Add(renderer);
    });
    // The box starts inside out, so the first bounds that are not empty replace both corners.
    boundsMin = Vec3(kInfinity);
    boundsMax = Vec3(-kInfinity);
    for (const Ref<Renderer>& renderer : tempMeshFilter) {
        const Bounds bounds = renderer->WorldBounds();
        if (bounds.IsEmpty()) continue;
        boundsMin = glm::min(boundsMin, bounds.min);
        boundsMax = glm::max(boundsMax, bounds.max);
    }
    // With no renderer at all the corners would stay infinite, so the box shrinks to the object's
    // own position.
    if (tempMeshFilter.IsEmpty()) boundsMin = boundsMax = GetTransform().Position();
    SetupCarsPoints();
}

// Old pivots go first, so measuring again does not pile them up. The position of a name in the
// array is the index that SpwanCarPivot switches on, so the two must keep the same order.
void CarPartPivets::SetupCarsPoints() {
    DestroyAllCarsPart();
    const char* names[] = {"FrontBumberPivot", "RearBumberPivot", "RoketBunnyPivot", "SideSkirtPivot", "SpoilerPivot"};
    for (int i = 0; i < 5; ++i) SpwanCarPivot(i, names[i]);
}

void CarPartPivets::DestroyAllCarsPart() {
    for (Ref<SceneObject>* pivot : {&carFrontBumber, &carRearBumber, &carRoketBunny, &carSideSkirt, &carSpoiler}) {
        if (*pivot) Destroy(**pivot);
        *pivot = nullptr;
    }
}

// The front is the box's largest z and the rear its smallest. The zeros stand for the car's
// middle, so the places suit a car set at the origin. For a box from -2 to 2 in z, extents.z is 2
// and the wide body's pivot lies at z 1.3, on the side of the smallest x.
void CarPartPivets::SpwanCarPivot(int index, const std::string& objectName) {
    const Vec3 extents = (boundsMax - boundsMin) / 2.0f;
    Vec3 place;
    Ref<SceneObject>* field = nullptr;
    switch (index) {
        case 0: place = {0.0f, -0.25f, boundsMax.z}, field = &carFrontBumber; break;
        case 1: place = {0.0f, -0.25f, boundsMin.z}, field = &carRearBumber; break;
        case 2: place = {boundsMin.x, 0.0f, extents.z * 0.65f}, field = &carRoketBunny; break;
        case 3: place = {boundsMin.x, extents.y * -0.65f, 0.0f}, field = &carSideSkirt; break;
        case 4: place = {0.0f, 0.25f, boundsMin.z}, field = &carSpoiler; break;
        // Leaves before a child is added, so an unknown index creates no stray object.
        default: return;
    }
    SceneObject& pivot = Owner().AddChild(objectName);
    pivot.GetTransform().SetPosition(place);
    *field = pivot;
}

// Gives null for a value outside the enum, and for a pivot that is not there, as after
// DestroyAllCarsPart.
Ref<SceneObject> CarPartPivets::PivotOf(ShowBodyCategoryPart category) const {
    switch (category) {
        case ShowBodyCategoryPart::FrontBumper: return carFrontBumber;
        case ShowBodyCategoryPart::RearBumper: return carRearBumber;
        case ShowBodyCategoryPart::RocketBunny: return carRoketBunny;
        case ShowBodyCategoryPart::SideSkirts: return carSideSkirt;
        case ShowBodyCategoryPart::Spoiler: return carSpoiler;
    }
    return nullptr;
}

#pragma once

#include "engine/core/math.hpp"
#include "engine/scene/component.hpp"

class CarBodyCustomizeDataHolder;
class Renderer;
enum class ShowBodyCategoryPart;

/// On each body-kit part of a model: the part's id, which is its object's name without "LOD0_".
class CarCustomPartData final : public Component {
public:
    static constexpr std::string_view kPrefix = "LOD0_";

    std::string carNameID;

    void SetUp();
};

/// Shows the body-kit parts of one model: the saved fitting from its first frame on, and each part chosen in the
/// garage. Its lists are filled by `Setup` when the model is built.
class CarViewController final : public Component {
public:
    Ref<SceneObject> customKitRoot;
    // The kit roots. Their names say which list their children go in.
    Ref<SceneObject> front;
    Ref<SceneObject> rear;
    Ref<SceneObject> rocket;
    Ref<SceneObject> sideSkirt;
    Ref<SceneObject> spoiler;

    List<Ref<SceneObject>> FrontBumber;
    List<Ref<SceneObject>> RocketBunny;
    List<Ref<SceneObject>> SideSkirt;
    List<Ref<SceneObject>> RaerBumper;
    List<Ref<SceneObject>> Spoiler;
    List<Ref<SceneObject>> FullBodyKit;
    List<Ref<SceneObject>> allParts;  ///< Everything filed, in filing order.
    Ref<CarBodyCustomizeDataHolder> bodyCustomizeDataHolder;

    /// Shows the parts of that category whose names contain `name`, and hides the rest of it.
    void SetPart(const std::string& name, ShowBodyCategoryPart category);
    /// Shows exactly the parts that the save has fitted.
    void ResetSelectedParts();

    /// Files the parts under the roots, and lists them in the catalogue if one is set.
    void Setup();
    void ClearAllData();
    void GetKitPart(const Ref<SceneObject>& root);
    void SetChild(const std::string& rootName, Transform& root);
    void AddPartsToDataHolder();

    // For stepping through the parts by hand.
    void EnableKitPart(int index, const List<Ref<SceneObject>>& partKit);
    void DisableAll();
    void SetKitEnabled();
    void SetKitEnabled(int index);
    void SetFullBodyKitEnabled();
    void SetFullBodyKitEnabled(int index);
    void SetFrontBumber() { EnableKitPart(forntBumberIndex++, FrontBumber); }
    void SetRokectBunny() { EnableKitPart(RokectBunnyIndex++, RocketBunny); }
    void SetSideSkirt() { EnableKitPart(SideSkirtIndex++, SideSkirt); }
    void SetRaerBumper() { EnableKitPart(RaerBumperIndex++, RaerBumper); }
    void SetSpoiler() { EnableKitPart(SpoilerIndex++, Spoiler); }

    /// The list of a category; null for a value outside the five.
    List<Ref<SceneObject>>* ListOf(ShowBodyCategoryPart category);

private:
    void OnEnable() override;
    void Start() override { ResetSelectedParts(); }

    int partKitIndex = 0;
    int fullBodyKitIndex = 0;
    int forntBumberIndex = 0;
    int RokectBunnyIndex = 0;
    int SideSkirtIndex = 0;
    int RaerBumperIndex = 0;
    int SpoilerIndex = 0;
};

/// Marks where the garage camera looks to see each body-kit category: in front, behind, at the side, at the wheel
/// arches and at the tail.
class CarPartPivets final : public Component {
public:
    Ref<SceneObject> carFrontBumber;
    Ref<SceneObject> carRearBumber;
    Ref<SceneObject> carRoketBunny;
    Ref<SceneObject> carSideSkirt;
    Ref<SceneObject> carSpoiler;

    /// Measures the model and places the five pivots from its bounds.
    void SetUpBound();
    void SetupCarsPoints();
    void DestroyAllCarsPart();
    void SpwanCarPivot(int index, const std::string& objectName);

    /// The pivot of a category; null for a value outside the five.
    Ref<SceneObject> PivotOf(ShowBodyCategoryPart category) const;

private:
    Vec3 boundsMin;
    Vec3 boundsMax;
    List<Ref<Renderer>> tempMeshFilter;
};

#pragma once

#include "engine/scene/component.hpp"

class CarViewController;
enum class PlayerResourcesName;
enum class ShowBodyCategoryPart;
struct CarBodyCustomizeDataElement;
struct CarData;
struct CarPartCustomizeDataDataInfoSaveData;
struct ResourcesDataCallBackFail;
struct ResourcesDataCallBackSuccess;

/// Previews and sells body-kit parts for the car on show, and fits the bought ones.
class BodyCustomizeManager final : public Component {
public:
    static inline Event<const std::string&, ShowBodyCategoryPart> OnSelectPart;  ///< With the part's name.
    static inline Event<> OnResetPart;                                           ///< Previews are to be dropped.
    static inline Event<PlayerResourcesName> OnSuccessfullyBuy;
    static inline Event<PlayerResourcesName> OnFailBuy;
    static inline Event<const std::string&, const CarBodyCustomizeDataElement&, ShowBodyCategoryPart> onBuyPartGA;

    Ref<CarViewController> currentCar;
    const CarBodyCustomizeDataElement* currentBodyData = nullptr;
    ShowBodyCategoryPart currentSelectedShowCategory{};

    void SetData(SceneObject& playerCar);
    /// Shows the part on the car, and fits it if it is bought.
    void ChangeMaterial(const CarBodyCustomizeDataElement& data, ShowBodyCategoryPart category);
    void OnSetSelectedParts() { OnResetPart.Raise(); }
    void OnBuyPart(const CarBodyCustomizeDataElement& dataSent);
    void OnConsumeCoinsSuccess(const ResourcesDataCallBackSuccess&);
    void OnConsumeCoinsFail(const ResourcesDataCallBackFail& fail);

    /// The shown car's entry of that part in `allParts`; null when it has none.
    static CarPartCustomizeDataDataInfoSaveData* OwnershipOf(const CarBodyCustomizeDataElement& part);
    static bool IsBought(const CarBodyCustomizeDataElement& part);

private:
    void OnEnable() override;
    /// Makes `part` the one fitted part of its category.
    static void Fit(CarData& car, const CarBodyCustomizeDataElement& part, ShowBodyCategoryPart category);
};

#pragma once

#include "engine/scene/component.hpp"

class CarColorViewController;
enum class PlayerResourcesName;
struct CarPaintCustomizeDataDataInfoSaveData;
struct CarPaintDataElement;
struct ResourcesDataCallBackFail;
struct ResourcesDataCallBackSuccess;

/// Previews and sells paint for the car on show. A car wears one bought paint at a time: buying one gives up the
/// others.
class CarPaintController final : public Component {
public:
    static inline Event<PlayerResourcesName> OnSuccessfullyBuy;
    static inline Event<PlayerResourcesName> OnFailBuy;
    static inline Event<> OnResetPart;  ///< Previews are to be dropped.
    /// With the car object's name.
    static inline Event<const std::string&, const CarPaintDataElement&> OnColorPurchaseGA;

    Ref<CarColorViewController> currentCar;
    const CarPaintDataElement* currentPaintData = nullptr;

    void ChangeCurrentCar(SceneObject& car);
    void ChangeMaterial(const CarPaintDataElement& paint, const std::string& material);
    void OnBuyPart(const CarPaintDataElement& paint);
    void OnConsumeCoinsSuccess(const ResourcesDataCallBackSuccess&);
    void OnConsumeCoinsFail(const ResourcesDataCallBackFail& fail);
    void OnSetSelectedPaint() { OnResetPart.Raise(); }

    /// The shown car's record of that paint; null when it has none.
    static CarPaintCustomizeDataDataInfoSaveData* RecordOf(const CarPaintDataElement& paint);

private:
    void OnEnable() override;
};

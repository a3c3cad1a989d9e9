#pragma once

#include "engine/scene/component.hpp"
#include "engine/scene/template.hpp"
#include "game/ui/framework/elements/slide_element.hpp"

class CarDataScriptableObject;
class CarPaintDataHolder;
class Image;
class Label;
struct CarPaintDataElement;

/// One swatch of the paint tab.
class CarPaintButtonUI final : public Component {
public:
    static inline Event<const CarPaintDataElement&, const std::string&, CarPaintButtonUI&> OnSelectMaterial;

    Ref<Image> paintImage;  ///< Tinted with the paint.
    std::string paintMaterial;
    Ref<SceneObject> frames;  ///< Shown while it is the choice.
    const CarPaintDataElement* elementData = nullptr;

    void Init(const CarPaintDataElement& paint, const std::string& material, const std::string& sprite);
    /// For the swatch's tap.
    void Select();
    void OnSelectButton() const { frames->SetActive(true); }
    void OnDeselectButton() const { frames->SetActive(false); }
};

/// The paint tab's buy button, with the price on it.
class BuyPaintCutomizeUIButton final : public MainMenu_ElementBase {
public:
    static inline Event<> OnClick;

    Ref<Label> value;

    void OnClicked() const { OnClick.Raise(); }
};

/// Makes a swatch for each paint of the shown car, and the buy button follows the choice.
class CarPaintButtonsHandler final : public Component {
public:
    static inline Event<const CarPaintDataElement&, const std::string&> OnSelectMaterial;
    static inline Event<const CarPaintDataElement&> OnBuyButton;

    List<Ref<CarPaintButtonUI>> paintButtonList;
    Ref<CarPaintDataHolder> currentCarPaintData;
    Template paintButtonTemplate;  ///< Its root has a CarPaintButtonUI.
    Ref<Transform> buttonsParent;
    Ref<CarPaintButtonUI> currentButton;  ///< The last made.
    Ref<BuyPaintCutomizeUIButton> bodyPaintButton;
    const CarPaintDataElement* currentDataSelected = nullptr;

    void SetUp(CarDataScriptableObject& car);
    void Init(CarPaintDataHolder& paints);
    void OnMaterialSelect(const CarPaintDataElement& paint, const std::string& material, CarPaintButtonUI& swatch);
    /// Marks the swatch of the saved paint.
    void ReselectPaintButton();
    void OnShowBuy(bool show);
    void OnBuyPaint();

private:
    void OnEnable() override;
};

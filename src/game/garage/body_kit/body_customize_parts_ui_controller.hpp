#pragma once

#include "engine/scene/component.hpp"
#include "engine/scene/template.hpp"
#include "game/garage/body_kit/body_kit_save_data.hpp"

class BodyUpgradeButtonUIElement;
class Button;
class CarBodyCustomizeDataHolder;
class CarDataScriptableObject;
class Image;
class Label;
struct CarBodyCustomizeDataElement;

/// One part of the body-kit tab: its name, its price and its looks. A part's sprite is the name it is shown by.
class BodyCustomizeUIButton final : public Component {
public:
    static inline Event<const CarBodyCustomizeDataElement&, BodyCustomizeUIButton&> OnSelectPart;

    // Each names the part on one of its looks.
    Ref<Label> icon;
    Ref<Label> defaultIcon;
    Ref<Label> ownedIcon;
    Ref<Label> value_Text;
    // The objects that make up its looks.
    Ref<SceneObject> canUnlockedUI;
    Ref<SceneObject> lockedUI;
    Ref<SceneObject> defaultUI;
    Ref<SceneObject> selectedUI;
    Ref<SceneObject> nonDefaultUI;
    Ref<SceneObject> owned;
    Ref<Image> backGround;
    Ref<SceneObject> cashIcon;
    Ref<SceneObject> gemIcon;
    Ref<Button> button;
    const CarBodyCustomizeDataElement* buttonData = nullptr;

    void InitButton(const CarBodyCustomizeDataElement& element);
    void OnClick();

    void Default(const std::string& sprite);
    void Owned(const std::string& sprite);
    void Locked();
    void CanUnlock();
    void ShowCash(bool cash) const;
    void OnSelected(bool selected) const { selectedUI->SetActive(selected); }
    void ChangeBackGround() {}

private:
    void SetLooks(bool isDefault, bool isLocked, bool canUnlock, bool nonDefault, bool isOwned) const;
};

/// The body-kit tab: a row of categories, the parts of the chosen one, and a buy button while the chosen part is for
/// sale. The texts in its events are the car's name.
class BodyCustomizePartsUIController final : public Component {
public:
    static inline Event<ShowBodyCategoryPart, const std::string&> OnBodyPartSelected;
    static inline Event<const CarBodyCustomizeDataElement&, const std::string&, ShowBodyCategoryPart>
        OnSpesicCarPartSelected;
    static inline Event<const CarBodyCustomizeDataElement&, ShowBodyCategoryPart> OnSelectPart;
    static inline Event<const CarBodyCustomizeDataElement&> OnBuyButton;

    List<Ref<BodyCustomizeUIButton>> bodyButtonList;
    Ref<CarBodyCustomizeDataHolder> currentCarBodyCustomizeData;
    Template bodyCustomizeButtonTemplate;  ///< Its root has a BodyCustomizeUIButton.
    Ref<Transform> buttonsParent;
    ShowBodyCategoryPart currentShowCategory = ShowBodyCategoryPart::FrontBumper;
    Ref<BodyUpgradeButtonUIElement> bodyUpgradeButton;

    void SetUp(CarDataScriptableObject& car);
    void Init(CarBodyCustomizeDataHolder& kit);
    void OnChangeCategory(ShowBodyCategoryPart category);
    void OnPartSelected(const CarBodyCustomizeDataElement& element, BodyCustomizeUIButton& pressed);
    void OnShowBuy(bool show);
    void OnBuyPart();
    void OnResetData() { OnChangeCategory(ShowBodyCategoryPart::FrontBumper); }
    /// The part last chosen, which the buy button buys.
    const CarBodyCustomizeDataElement* CurrentBodyData() const { return currentBodyData; }

private:
    void OnEnable() override;
    void Fill(ShowBodyCategoryPart category);
    void Clear();

    Ref<BodyCustomizeUIButton> currentButton;
    const CarBodyCustomizeDataElement* currentBodyData = nullptr;
};

#pragma once

#include "game/ui/framework/elements/slide_element.hpp"

class CarUpgradesScriptableObjects;
class CarPartTable;
struct CarData;

/// The base of the buttons of the eleven performance parts. A button shows the part's level in pips, marks a maxed
/// part, shows that the next level is affordable, and frames itself while the store has it selected.
class UpgradeButtonUIELement : public SlideElement {
public:
    static inline Event<UpgradeButtonUIELement&, const std::string&> OnSelectShowPlaceHolder;
    static inline Event<> OnButtonBuy;
    static inline Event<UpgradeButtonUIELement&, const std::string&> OnAfterBuy;  ///< With the car's name.

    List<Ref<SceneObject>> filledUpgradeImages;  ///< The pips; the first L show level L.
    Ref<SceneObject> selectedFrames;
    int upgradeTimes = 0;  ///< The level that it shows.
    Ref<SceneObject> canUpgradeFrameIcon;
    Ref<SceneObject> maxedUpgrade;
    bool selected = false;

    UpgradeButtonUIELement();

    void Open() override;
    void Close() override;
    /// Slides in outside the panel's turns, and reads as open at once.
    void OpenSequance() override;

    virtual void UpdateText(float) {}
    virtual void HandleOnBuy() {}
    virtual void CheckIfCanUpgrade() {}
    virtual float GetPrice() { return 0.0f; }
    virtual void OnCheckUpgradeable() {}
    virtual void FillUpgradeImage() {}
    void AddingTotalValue(float) {}

    /// "Turbine": the part it sells.
    virtual std::string_view PartName() const = 0;

protected:
    void Start() override;
    void HideAllPips() const;
    void ShowPips(int level) const;
};

class IUpgradeButton {
public:
    virtual void GetCurruntcarData() = 0;
    virtual void OnSelect() = 0;

protected:
    ~IUpgradeButton() = default;
};

/// What the eleven share: everything but the part, which `Part` names, and which table of the car prices it.
class UpgradeButtonUIElementCommon : public UpgradeButtonUIELement, public IUpgradeButton {
public:
    Ref<CarUpgradesScriptableObjects> curruntCarUpgrade;  ///< The store's, taken when it has opened.
    Event<> OnBuy;
    Event<float> OnUpgradeShow;  ///< Never raised.

    void HandleOnOpen() override;
    void GetCurruntcarData() override;

    void Open() override;
    void HandleOnBuy() override;
    float GetPrice() override;
    void FillUpgradeImage() override { ShowPips(Level()); }
    void OnCheckUpgradeable() override;

protected:
    /// The car's record that it reads and raises.
    virtual CarData* Record() const;
    /// Its part's levels in that table.
    virtual CarPartTable& TableOf(CarUpgradesScriptableObjects& table) const = 0;
    /// Its part's level on the record; 0 without one.
    int Level() const;
    bool IsAffordable() const;
    /// Selects it in the store.
    void Select();
    virtual void RaiseSelected() = 0;
};

/// Gives each button class its own selection event, which the store's handler of that part hears.
template <class Button>
class UpgradeButtonUIElementBase : public UpgradeButtonUIElementCommon {
public:
    static inline Event<Button&> OnCarPartSelected;

    void OnSelect() override { Select(); }

protected:
    void RaiseSelected() override { OnCarPartSelected.Raise(static_cast<Button&>(*this)); }
};

#define QUAYSTRIDE_UPGRADE_BUTTON(Class, Part, TableField)                         \
    class Class final : public UpgradeButtonUIElementBase<Class> {                 \
    public:                                                                        \
        std::string_view PartName() const override { return #Part; }               \
                                                                                   \
    private:                                                                       \
        CarPartTable& TableOf(CarUpgradesScriptableObjects& table) const override; \
    };

QUAYSTRIDE_UPGRADE_BUTTON(TurbaineUpgradeButton, Turbine, carTurbine)
QUAYSTRIDE_UPGRADE_BUTTON(ChipTuniningUpgradeButton, ChipTuning, carChipTuning)
QUAYSTRIDE_UPGRADE_BUTTON(PistonsUpgradeButton, Pistions, carPistions)
QUAYSTRIDE_UPGRADE_BUTTON(ExhustUpgradeButton, Exhaust, carExhaust)
QUAYSTRIDE_UPGRADE_BUTTON(CrankUpgradeButtton, Crankshaft, carCrankShaft)
QUAYSTRIDE_UPGRADE_BUTTON(ClutchUpgradeButton, Clutch, carClutch)
QUAYSTRIDE_UPGRADE_BUTTON(DifferntialUpgradeButton, Differential, carDifferntial)
QUAYSTRIDE_UPGRADE_BUTTON(GearBoxUpgradeButton, Gearbox, carGearbox)
QUAYSTRIDE_UPGRADE_BUTTON(ShockAbsorbersUpgradeButton, ShockAbsorbers, carShockAbsorbers)
QUAYSTRIDE_UPGRADE_BUTTON(WheelsUpgradeButton, Wheels, carWheels)

#undef QUAYSTRIDE_UPGRADE_BUTTON

/// Finds its record through the car on the turntable, not through the carousel; while a car is shown they agree.
class StabilizerUpgradeButton final : public UpgradeButtonUIElementBase<StabilizerUpgradeButton> {
public:
    std::string_view PartName() const override { return "Stabilizers"; }

private:
    CarPartTable& TableOf(CarUpgradesScriptableObjects& table) const override;
    CarData* Record() const override;
};

/*
 * Fills in the texts of an encounter's pop-up and ties the closing of the finished panels to that
 * of the garage's car selection.
 */
#include "game/ui/framework/panels/encounter_panels.hpp"

#include "engine/canvas/label.hpp"
#include "game/ui/framework/navigation/ui_menus_manager.hpp"

namespace {

constexpr Color kBeaten{0.0f, 1.0f, 0.0f, 1.0f};
constexpr Color kMissed{1.0f, 0.0f, 0.0f, 1.0f};

}  // namespace

void EncounterPopUpPanel::UpdateTopPanelText(const std::string& value) const { topPanelText->text = value; }

void EncounterPopUpPanel::UpdateMiddlePanelText(const std::string& value) const { middlePanelText->text = value; }

void EncounterPopUpPanel::UpdateValuePanelText(const std::string& value, bool finished) const {
    valueText->text = value;
    // The colour is set along with every text, so none is left over from an earlier result.
    valueText->color = finished ? kBeaten : kMissed;
}

void EncounterFinishedPanels::OnEnable() {
    PanleBase::OnEnable();
    Listen(UIMenusManager::OnCloseCarSelect, &PanleBase::HandleOnClose);
}

#pragma once

#include "game/encounters/controllers/encounter_controller_base.hpp"
#include "game/encounters/definitions/encounter_data_type_base.hpp"

/// What the controllers of the accepted kinds share: each offers and closes its pop-up only for definitions of its
/// own kind, and reads them as that kind.
template <class Kind>
class KindEncounterController : public EncounterControllerBase {
public:
    void OpenPopUpEncounterElement(Ref<EncounterDataTypeBase> data) override {
        if (As(data)) EncounterControllerBase::OpenPopUpEncounterElement(data);
    }
    void HandleClosePanel(Ref<EncounterDataTypeBase> data) override {
        if (As(data)) EncounterControllerBase::HandleClosePanel(data);
    }

protected:
    /// The definition as this controller's kind, or null when it is another's.
    static Kind* As(const Ref<EncounterDataTypeBase>& data) {
        return data ? dynamic_cast<Kind*>(&data->GetDataType()) : nullptr;
    }
};

#pragma once

#include "game/encounters/definitions/encounter_data_type_base.hpp"

class ChaseEncounterDataType final : public EncounterDataTypeBase {
public:
    float policeStars = 1.0f;
    int numberOfCars = 1;
};

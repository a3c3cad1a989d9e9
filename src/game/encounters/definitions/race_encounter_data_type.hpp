#pragma once

#include "engine/scene/template.hpp"
#include "game/encounters/courses/race_encounter_cont.hpp"
#include "game/encounters/definitions/encounter_data_type_base.hpp"

enum class RaceDifficultly { easy, normal, hard };

/// Racing rivals to a finish line.
class RaceEncounterDataType final : public EncounterDataTypeBase {
public:
    List<RaceDifficultly> raceDifficultlies;  ///< One for each rival, in the order of their start places.
    EncounterCourse course;                   ///< The scene makes `raceEncounterCont` from it.
    Template raceEncounterCont;               ///< With a RaceEncounterCont on its root.

    Ref<Spline> Course() const { return raceEncounterCont.Get<RaceEncounterCont>()->splineComputer; }

    void OnLoaded() override;

    FIELDS_AFTER(EncounterDataTypeBase, Required(raceDifficultlies), course)
};

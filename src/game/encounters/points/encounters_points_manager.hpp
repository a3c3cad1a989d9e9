#pragma once

#include "game/core/singletons/component_singleton.hpp"

class EncounterDataTypeBase;

/// Knows every encounter point of the scene, and which of them the map shows.
class EncountersPointsManager final : public ComponentSingleton<EncountersPointsManager> {
public:
    static inline Event<Ref<EncounterDataTypeBase>> OnShowItemOnMap;
    static inline Event<Ref<EncounterDataTypeBase>> OnHideItemOnMap;
    static inline Event<> OnEncounterPointsFilled;  ///< Once, when all points are known.
};

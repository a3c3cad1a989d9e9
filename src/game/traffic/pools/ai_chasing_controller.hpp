#pragma once

#include "engine/scene/component.hpp"

class ICarPathController;

/// The pool of the police cars in a chase encounter.
class AIChasingController final : public Component {
public:
    static inline Event<const List<Ref<ICarPathController>>&> OnStartChasingListOfChasingCars;
};

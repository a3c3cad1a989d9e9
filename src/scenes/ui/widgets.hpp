#pragma once

// The whole widget set, for the builders of screens. See docs/widgets.md.
#include "scenes/ui/buttons.hpp"
#include "scenes/ui/currency.hpp"
#include "scenes/ui/display.hpp"
#include "scenes/ui/inputs.hpp"
#include "scenes/ui/modal.hpp"
#include "scenes/ui/place.hpp"
#include "scenes/ui/theme.hpp"

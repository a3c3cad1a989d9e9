#pragma once

namespace menu {
struct Frame;
}

/// The garage of the main menu: the car on the turntable, the carousel, and the screens that tune, fit and paint it.
/// See docs/garage.md.
void BuildGarage(const menu::Frame& frame);

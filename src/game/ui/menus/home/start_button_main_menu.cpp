#include "game/ui/menus/home/start_button_main_menu.hpp"

#include "engine/canvas/label.hpp"
#include "kits/tween/canvas_tweens.hpp"

void StartButtonMainMenu::Start() {
    // Easing in keeps the words legible for most of a blink.
    tween::Fade(Ref<Graphic>(startText), 0.0f, time)
        .SetEase(Ease::InQuad)
        .SetLoops(tween::kForever, tween::Loop::BackAndForth);
}

void StartButtonMainMenu::TurnOff() const {
    Owner().SetActive(false);
    OnTurnOffStartButton.Raise();
}

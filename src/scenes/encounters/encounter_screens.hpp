#pragma once

#include "engine/core/color.hpp"
#include "engine/scene/scene_object.hpp"

class AcceptEnncounterElement;
class EncounterControllerBase;
class EncounterInGamePanel;
class EncounterLogElement;
class EncounterPopUpPanel;
class EncountersEndMenu;
class PanleBase;
class TimerEncounterElement;
class UiGroup;
struct Hud;

namespace encounters {

/// How one kind of encounter looks on the HUD.
struct EncounterLook {
    std::string kind;  ///< "SPEED TRAP": over the name in the offer, and on the banner.
    std::string icon;
    Color color;
    std::string winTitle;
    std::string failTitle;  ///< Empty for a kind that cannot be lost.
    bool hasAccept = true;
    bool hasTimer = true;
    bool canRetry = true;
    bool keepsControls = false;  ///< Its result stands beside the driving controls, which stay up under it.
};

/// The screens of one kind: its own offer, accept button, banner, menus and notice.
struct EncounterScreens {
    EncounterPopUpPanel& popUp;
    EncounterLogElement& log;
    EncountersEndMenu& winMenu;
    Ref<EncountersEndMenu> failMenu;
    Ref<AcceptEnncounterElement> accept;
    Ref<EncounterInGamePanel> inGame;
    Ref<TimerEncounterElement> timer;
    Ref<SceneObject> banner;   ///< The row of the running encounter, for its goal.
    Ref<SceneObject> winBody;  ///< The column of the win menu, for what a kind adds.
    Ref<SceneObject> failBody;
};

/// The flash of a speed camera and the blackout at a start, over the whole screen.
struct Overlays {
    UiGroup& blackout;
    UiGroup& flash;
};
Overlays BuildOverlays(const Hud& hud);

/// Builds a kind's screens; `Coins` and `WatchAd` are the kind's own result elements.
template <class Coins, class WatchAd>
EncounterScreens BuildScreens(const Hud& hud, const EncounterLook& look);

/// Hands the screens to the controller that runs them.
void Wire(EncounterControllerBase& controller, const EncounterScreens& screens, const Overlays& overlays,
          SceneObject& particles);

}  // namespace encounters

#pragma once

#include "engine/canvas/controls/button.hpp"
#include "scenes/ui/display.hpp"

/// Things to tap. All of them swell under a finger and click, and a pressed one moves in front of its siblings: so
/// keep buttons in a row or an area of their own, apart from whatever may have to cover them.
///
///     ui::PrimaryButton(footer, {.name = "Resume", .label = "RESUME", .icon = "play_arrow", .key = "Escape"})
///         .Wire(hud, &GamePlayUIHandler::Resume);
namespace ui {

struct ButtonInfo {
    std::string name;  ///< Of its object.
    std::string label;
    std::string icon;
    std::string key;             ///< An SDL key name: shown on the button, and pressing it is a tap.
    std::optional<Color> color;  ///< Of a primary button's face, another button's icon, or a card's glow.
};

/// Bright, for the one thing that a screen is for.
Button& PrimaryButton(SceneObject& parent, const ButtonInfo& info, const Place& place = {});
Button& SecondaryButton(SceneObject& parent, const ButtonInfo& info, const Place& place = {});
/// Square, with the label in small letters under the icon if it has one.
Button& IconButton(SceneObject& parent, const ButtonInfo& info, const Place& place = {});
/// The row in which a primary or secondary button holds its icon and label; add a price or a count to it.
SceneObject& ContentOf(const Button& button);

/// Adds the swell and the click sound.
void AnswerPresses(SceneObject& object);
/// Makes any object with a blocking graphic a button of this set. Of `info` only the key is used.
Button& MakeButton(SceneObject& object, const ButtonInfo& info = {});

/// The look of a pedal, an arrow or the like, without any behaviour. Its key is shown, not bound.
SceneObject& ControlFace(SceneObject& parent, const ButtonInfo& info, const Place& place, float radius = kRound);

struct CardParts {
    Button& button;
    SceneObject& art;  ///< Behind the words, clipped to the card. It holds the icon, if there is one.
    Label& title;
    Label& subtitle;
};

/// A large picture to tap, with the label as its title.
CardParts Card(SceneObject& parent, const ButtonInfo& info, std::string subtitle, const Place& place = {});
/// A card whose art is a whole picture, darkened behind the words.
CardParts PictureCard(SceneObject& parent, const ButtonInfo& info, std::string subtitle, Drawing::Function picture,
                      const Place& place = {});

}  // namespace ui

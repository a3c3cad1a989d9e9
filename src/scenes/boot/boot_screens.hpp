#pragma once

class Label;
class SceneObject;
class VideoPlayer;

// Each is a canvas of its own, above those of the menu and of play.
inline constexpr int kLoadingOrder = 900;
inline constexpr int kAdOrder = 950;
inline constexpr int kLogoOrder = 1000;

/// Gives the player of the logo's clip; its root is the whole logo screen.
VideoPlayer& BuildLogo();
/// With its ProgressBarController and the preload's widgets. It comes up as `logo` is deactivated.
void BuildLoadingScreen(SceneObject& logo);
/// What the ad service shows: a driving tip and a button to close it.
void BuildAdCard();
/// A text for developers in the top left corner, hidden at first.
Label& BuildDebugLabel();

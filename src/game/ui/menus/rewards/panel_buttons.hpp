#pragma once

class Button;

// The close and collect buttons of the daily and weekly panels.

/// Usable and shown, or neither.
void ShowCloseButton(Button& close, bool shown);
/// Usable and slid in by its MainMenu_ElementBase, or neither.
void ShowCollectButton(Button& collect, bool shown);

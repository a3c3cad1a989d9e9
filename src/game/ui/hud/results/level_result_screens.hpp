#pragma once

#include "engine/scene/component.hpp"

class ValetFailMenu;
class ValetWinMenu;

/// Brings up a level's win or fail screen at its end, and puts both away for the replay.
class LevelResultScreens final : public Component {
public:
    Ref<ValetWinMenu> winMenu;
    Ref<ValetFailMenu> failMenu;

private:
    void OnEnable() override;
    void Start() override { Hide(); }

    void ShowWin();
    void ShowFail();
    void Hide();
};

#pragma once

#include "engine/scene/component.hpp"

class Image;
class Label;
class ProgressBarController;

/// Draws the loading progress as a fill and a percentage; either may be left out.
class UI_ProgressBarVisualizer final : public Component {
public:
    Ref<ProgressBarController> Controller;
    Ref<Image> LoadingBarFill;
    Ref<Label> LoadingBarText;
    std::string LoadingBarFormat = "0%";  ///< As FormatNumber reads it; the progress runs 0..1.

    void Show(float progress);

private:
    void OnEnable() override;
};

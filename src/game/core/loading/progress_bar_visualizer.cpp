#include "game/core/loading/progress_bar_visualizer.hpp"

#include "engine/canvas/graphic.hpp"
#include "engine/canvas/label.hpp"
#include "engine/core/text.hpp"
#include "game/core/loading/progress_bar_controller.hpp"

void UI_ProgressBarVisualizer::OnEnable() { Listen(Controller->OnProgressUpdated, &UI_ProgressBarVisualizer::Show); }

void UI_ProgressBarVisualizer::Show(float progress) {
    if (std::isnan(progress)) return;
    if (LoadingBarFill) LoadingBarFill->fillAmount = progress;
    if (LoadingBarText) LoadingBarText->text = FormatNumber(progress, LoadingBarFormat);
}

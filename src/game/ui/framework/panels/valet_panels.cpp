/*
 * Grows the win panel from nothing to full scale in half a second, then raises OnOpenPanel.
 */
#include "game/ui/framework/panels/valet_panels.hpp"

#include "kits/tween/transform_tweens.hpp"

void ValetWinPanel::Open() {
    constexpr float kGrowTime = 0.5f;
    GetTransform().SetLocalScale(Vec3(0.0f));
    onOpeningSequance = ReportAfterSequence(OnOpenPanel).Append(tween::Scale(GetTransform(), 1.0f, kGrowTime));
}

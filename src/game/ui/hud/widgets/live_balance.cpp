/*
 * Shows the balance at once when enabled, then polls it and closes a damped share of the gap in
 * each frame, in either direction.
 */
#include "game/ui/hud/widgets/live_balance.hpp"

#include "engine/canvas/label.hpp"
#include "game/core/resources/player_data_manager.hpp"

namespace {

constexpr float kRollRate = 8.0f;  ///< Per second.

}  // namespace

void LiveBalance::OnEnable() { Show(PlayerDataManager::GetResourcesValueByID(currency)); }

void LiveBalance::Update() {
    const int gap = PlayerDataManager::GetResourcesValueByID(currency) - shown;
    if (gap == 0) return;
    // Rounding up turns even a tiny positive share into a whole unit, so the last steps are not
    // lost.
    const int step = CeilToInt(static_cast<float>(std::abs(gap)) * DampFactor(kRollRate, Time::RealDelta()));
    Show(shown + (gap > 0 ? step : -step));
}

void LiveBalance::Show(int value) {
    shown = value;
    Get<Label>()->text = std::to_string(value);
}

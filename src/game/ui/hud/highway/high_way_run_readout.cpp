/*
 * Polls the road's distance and the run's score each frame and writes each to its label when the
 * displayed figure changes.
 */
#include "game/ui/hud/highway/high_way_run_readout.hpp"

#include "engine/canvas/label.hpp"
#include "game/modes/highway/segment_spawner_handler.hpp"
#include "game/progression/score/score_system.hpp"

#include <fmt/format.h>

namespace {

constexpr float kMetresPerTenth = 100.0f;

// Cuts off rather than rounds: 1290 metres give 12 tenths, shown as "1.2", and a negative distance
// gives 0.
int Tenths(float metres) { return std::max(0, TruncateToInt(metres / kMetresPerTenth)); }

}  // namespace

std::string HighWayRunReadout::Kilometres(float metres) {
    const int tenths = Tenths(metres);
    return fmt::format("{}.{}", tenths / 10, tenths % 10);
}

// Looked up once; if no road exists by then, the distance label is left alone.
void HighWayRunReadout::Start() { road = FindFirst<SegmentSpawnerHandler>(); }

void HighWayRunReadout::Update() {
    // Only a changed figure is written, so that the labels are set again a few times a minute, not every frame.
    if (road && distance) {
        const int tenths = Tenths(road->distanceFromOrg);
        if (tenths != shownTenths) {
            shownTenths = tenths;
            distance->text = Kilometres(road->distanceFromOrg);
        }
    }
    const Ref<ScoreSystem> scoring = ScoreSystem::Instance();
    if (scoring && score) {
        const int points = std::max(0, TruncateToInt(scoring->currentLevelScore));
        // The remembered figure starts at -1, which a clamped score cannot equal, so even a first
        // 0 is written.
        if (points != shownScore) {
            shownScore = points;
            score->text = fmt::format("{}", points);
        }
    }
}

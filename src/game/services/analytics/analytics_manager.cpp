/*
 * Files the player under custom dimensions and reports cash gained and spent. The dimensions are
 * looked up in the ranges of GameCustomDimensions with values from the save record, and are not
 * refreshed until these methods are called again.
 */
#include "game/services/analytics/analytics_manager.hpp"

#include "game/core/save/save_data_manager.hpp"
#include "game/services/analytics/game_custom_dimensions.hpp"
#include "kits/online/analytics.hpp"

namespace {

namespace analytics = online::analytics;

constexpr char kCash[] = "Cash";

/// Leaves the dimension as it is when no range holds the value.
void SetDimension(analytics::Dimension dimension, const List<DimensionData>& ranges, int value) {
    // Both ends belong to the range: 0 to 4 holds 4, and 5 needs a range that starts at 5 or
    // below.
    const auto holds = [value](const DimensionData& range) { return range.value0 <= value && value <= range.vlaue1; };
    if (const DimensionData* range = ranges.Find(holds)) analytics::SetCustomDimension(dimension, range->ID);
}

}  // namespace

void AnalyticsManager::SetupCustomDimension() {
    GamePlayDimension();
    GameLevelDimension();
}

void AnalyticsManager::GamePlayDimension() {
    SetDimension(analytics::Dimension::Second, GameCustomDimensions::Instance()->CutomDimensions022,
                 SaveDataManager::SaveData().currentIndexPlayerTier);
}

void AnalyticsManager::GameLevelDimension() {
    SetDimension(analytics::Dimension::First, GameCustomDimensions::Instance()->CutomDimensions011,
                 TruncateToInt(SaveDataManager::SaveData().reputationLevel));
}

void AnalyticsManager::HandlingResourceSourceEvent(int amount, std::string_view sourceType, std::string_view sourceID) {
    analytics::ResourceEvent(analytics::Flow::Source, kCash, amount, sourceType, sourceID);
}

void AnalyticsManager::HandlingSinkingSourceEvent(int amount, std::string_view sourceType, std::string_view sourceID) {
    analytics::ResourceEvent(analytics::Flow::Sink, kCash, amount, sourceType, sourceID);
}

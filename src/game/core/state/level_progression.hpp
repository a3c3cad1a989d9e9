#pragma once

#include "game/core/save/save_data_manager.hpp"
#include "kits/online/analytics.hpp"

/// Tells analytics how the saved level stands.
inline void ReportLevelProgression(online::analytics::Progression status) {
    online::analytics::ProgressionEvent(status,
                                        "ValetParkingLevel" + std::to_string(SaveDataManager::SaveData().levelIndex));
}

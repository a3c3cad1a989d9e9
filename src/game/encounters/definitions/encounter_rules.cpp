#include "game/encounters/definitions/encounter_rules.hpp"

#include "game/core/save/save_data_manager.hpp"

namespace encounters {

bool Compare(int how, float player, float value) {
    switch (how) {
        case 0: return player >= value;
        case 1: return player <= value;
        case 2: return player > value;
        case 3: return player < value;
        default: return false;
    }
}

}  // namespace encounters

// Both read the save afresh, so that a level gained in the middle of a drive counts at once.

bool ReputationRule::Checker() const {
    return encounters::Compare(static_cast<int>(reputationsRule), SaveDataManager::SaveData().reputationLevel,
                               static_cast<float>(reputationLevel));
}

bool TierRule::Checker() const {
    const float tier = static_cast<float>(SaveDataManager::SaveData().currentIndexPlayerTier + 1);
    return encounters::Compare(static_cast<int>(TiersRuleState), tier, static_cast<float>(TierValue));
}

#pragma once

#include "game/core/resources/player_data_manager.hpp"
#include "game/core/save/save_data_manager.hpp"

/// Pays for something in the garage. The callbacks run inside the call, and every save made in them joins the
/// payment's: the coins and the thing bought reach the disk in one write, or neither does.
template <class Buyer>
void PayFor(Buyer& buyer, const ResourceId& currency, int price,
            void (Buyer::*onSuccess)(const ResourcesDataCallBackSuccess&),
            void (Buyer::*onFail)(const ResourcesDataCallBackFail&)) {
    const SaveBatch oneWrite;
    PlayerDataManager::ConsumeResource(
        currency, price,
        [&buyer, onSuccess](const ResourcesDataCallBackSuccess& success) { (buyer.*onSuccess)(success); },
        [&buyer, onFail](const ResourcesDataCallBackFail& fail) { (buyer.*onFail)(fail); });
}

#pragma once

#include "engine/assets/data_asset.hpp"

/// How tickets refill.
class TicketsDataBase final : public DataAsset {
public:
    float maxNumberOfTicketsCanGetDaily = 5.0f;  ///< Refills stop at this balance; it is no count per day.
    int ticketsPerTime = 1;                      ///< For each period that has passed.

    FIELDS(AtLeast(maxNumberOfTicketsCanGetDaily, 0), AtLeast(ticketsPerTime, 1))
};

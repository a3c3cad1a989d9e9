#pragma once

/// The currencies. A member's name is its resource id.
enum class PlayerResourcesName { Coins, Gems, Tickets, StreetCredits, Other, locked };

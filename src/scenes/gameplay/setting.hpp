#pragma once

/// Where a gameplay scene takes place.
enum class Setting { City, Highway, Hotel };

#pragma once

/// The object templates that the tiers in content/ name: each kind's challenge on the tier bar and on the next-tier
/// reveal, the empty slot, and the reward cards of the reveal. Call it before content is loaded.
void RegisterTierTemplates();

#pragma once

#include "engine/assets/data_asset.hpp"

/// The comparisons of a rule. The player's side stands on the left.
enum class ReputationsRule { AboveOrEquel, LessOrEquel, Above, Less };
enum class TierRuleStatement { AboveOrEquel, LessOrEquel, Above, Less };

class IRules {
public:
    virtual bool Checker() const = 0;

protected:
    virtual ~IRules() = default;
};

/// One condition under which an encounter is offered. The base always holds.
class RulesBase : public DataAsset, public IRules {
public:
    bool Checker() const override { return true; }
};

/// Holds when the player's reputation level compares with `reputationLevel` as told.
class ReputationRule final : public RulesBase {
public:
    ReputationsRule reputationsRule = ReputationsRule::AboveOrEquel;
    int reputationLevel = 1;

    bool Checker() const override;

    FIELDS(reputationsRule, reputationLevel)
};

/// Holds when the player's tier, counted from 1, compares with `TierValue` as told.
class TierRule final : public RulesBase {
public:
    TierRuleStatement TiersRuleState = TierRuleStatement::AboveOrEquel;
    int TierValue = 1;

    bool Checker() const override;

    FIELDS(TiersRuleState, TierValue)
};

namespace encounters {
/// `player` compared with `value` by the comparison numbered `how`; false for a number outside 0..3.
bool Compare(int how, float player, float value);
}  // namespace encounters

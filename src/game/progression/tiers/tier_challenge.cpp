/*
 * Finishes a challenge, paying one credit on each call, even if the flag was already set.
 */
#include "game/progression/tiers/tier_challenge.hpp"

#include "game/core/resources/street_credits_handler.hpp"

void TierChallengeBase::SetChallengeFinished() {
    isThisChallengeFinished = true;
    StreetCreditsHandler::GettingCredit(1);
}

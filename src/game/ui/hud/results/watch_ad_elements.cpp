#include "game/ui/hud/results/watch_ad_elements.hpp"

#include "game/ui/hud/game_play_ui_handler.hpp"
#include "game/ui/hud/results/valet_reward_elements.hpp"

template <class Kind>
void WatchAdElement<Kind>::OnEnable() {
    this->Listen(GamePlayUIHandler::OnRewardedFinished, &WatchAdElement::GiveRewards);
}

template <class Kind>
void WatchAdElement<Kind>::Open() {
    // Put away by the reward of an earlier result.
    this->Owner().SetActive(true);
    this->elementState = UIElementState::Close;
    this->SlideIn().OnComplete(this, &WatchAdElement::Arrive);
}

template <class Kind>
void WatchAdElement<Kind>::Arrive() {
    this->OnOpenElement.Raise();
    OnAdsButtonFinishedMoving.Raise();
}

template <class Kind>
void WatchAdElement<Kind>::Close() {
    this->SlideOut().OnComplete([this] { this->CloseFinished(); });
}

template <class Kind>
void WatchAdElement<Kind>::GiveRewards() {
    static const std::string text = Kind::kAdsText;
    if constexpr (Kind::kRewardsFirst) {
        OnGiveRewards.Raise();
        OnAdsGiveDouble.Raise(text);
    } else {
        OnAdsGiveDouble.Raise(text);
        OnGiveRewards.Raise();
    }
    // The offer stands where it showed, so it goes at once: a second ad would pay nothing. It reports no close, for
    // the panel counts the reports of its own closing, which still reaches this element.
    this->Owner().SetActive(false);
}

template class WatchAdElement<CameraWatchAdUIElement>;
template class WatchAdElement<ChaseWatchAdUIElement>;
template class WatchAdElement<CheckPointWatchAdUIElement>;
template class WatchAdElement<DriftWatchAdUIElement>;
template class WatchAdElement<RaceWatchAdUIElement>;
template class WatchAdElement<EndResultWatchAdUIElement>;

EndResultWatchAdUIElement::EndResultWatchAdUIElement() {
    durationToMove = kMoveInTime;
    opensUnscaled = false;
}

void EndResultWatchAdUIElement::Open() {
    OnOpenSweapSound.Raise();
    WatchAdElement::Open();
}

void EndResultWatchAdUIElement::Arrive() {
    OnAdsButtonFinishedMoving.Raise();
    OnOpenImpactSound.Raise();
    OnOpenElement.Raise();
}
template class WatchAdElement<ValetWatchAdUIElement>;

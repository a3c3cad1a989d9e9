#pragma once

#include "engine/assets/data_asset.hpp"
#include "game/progression/rewards/reward.hpp"
#include "game/progression/statistics/statistics_element.hpp"
#include "game/progression/weekly/weekly_save_data.hpp"

class WeeklyRewardBase;

/// A goal for one week, and its rewards. The state `ready` is never saved: CheckChallenge works it out.
class WeeklyChallengesBase : public DataAsset, public IReward {
public:
    std::string guid;
    List<Ref<WeeklyRewardBase>> weeklyReward;
    // The names of the pictures of its cell.
    std::string collctedImage;
    std::string lockedImage;
    int challengeCompleatValue = 1;  ///< The goal.
    std::string win;                 ///< The cell's words before the count...
    std::string challengeName;       ///< ...and after it.

    FIELDS(Required(guid), weeklyReward, collctedImage, lockedImage, AtLeast(challengeCompleatValue, 1), win,
           challengeName)

    WeeklyChallengeState GetState() const { return m_ChallengeState; }
    void SetState(WeeklyChallengeState state) { m_ChallengeState = state; }
    void ChallengeInProgress() { m_ChallengeState = WeeklyChallengeState::inprogress; }
    void UnlockChallenge() {
        if (!IsClaimed()) m_ChallengeState = WeeklyChallengeState::ready;
    }

    /// The saved progress; 0 when it is not one of this week's.
    int GetCurruntValue() const;
    void SetCurruntValue(int value) const;

    /// Makes it ready if its goal is reached.
    virtual void CheckChallenge() = 0;
    /// Starts counting, for the rest of the run. Calling it again changes nothing.
    virtual void Addlistener() {}
    virtual void Removelistener() {}
    /// For authoring.
    void ResetGUID();

    void Initiation() override { Addlistener(); }
    /// Claims each reward. It counts as claimed afterwards, whatever they reported.
    void Claim(const RewardSuccessHandler& onSuccess, const RewardFailHandler& onFail) override;
    bool IsClaimed() const override { return m_ChallengeState == WeeklyChallengeState::claimed; }
    const std::string& GetGUID() const override { return guid; }
    void HandleOnSuccess(const RewardSuccess&) override { m_ChallengeState = WeeklyChallengeState::claimed; }

protected:
    /// Empty when it is not one of this week's.
    Shared<weekSaveData> ThisWeeksEntry() const;

private:
    WeeklyChallengeState m_ChallengeState = WeeklyChallengeState::locked;
};

/// A challenge to reach a count.
class WeeklyCountingChallenge : public WeeklyChallengesBase {
public:
    void CheckChallenge() override;

protected:
    void HandleStatisticsUpdata(int amount) const;
};

/// One that counts what a statistics element reports.
template <class Element>
class WeeklyStatisticChallenge : public WeeklyCountingChallenge {
public:
    void Addlistener() override {
        Removelistener();
        Element::OnStatisticsUpdated.Subscribe(this, [this](Element&, int amount) { HandleStatisticsUpdata(amount); });
    }
    void Removelistener() override { Element::OnStatisticsUpdated.UnsubscribeAll(this); }
};

class WeeklyCameraChallenge final : public WeeklyStatisticChallenge<CameraStatisticsElement> {};
class WeeklyCashChallenge final : public WeeklyStatisticChallenge<CoinsStatisticsElements> {};
class WeeklyChaseChallenge final : public WeeklyStatisticChallenge<ChaseStatisticsElement> {};
class WeeklyCheckpointChallenge final : public WeeklyStatisticChallenge<CheckStatisticsPointElement> {};
class WeeklyDriftChallenge final : public WeeklyStatisticChallenge<DriftStatisticsElement> {};
class WeeklyRaceChallenge final : public WeeklyStatisticChallenge<RaceStatisticsElement> {};

/// The week's prize: ready when all of the week's challenges have been claimed.
class WeeklyPrizeChallnge final : public WeeklyChallengesBase {
public:
    void CheckChallenge() override;
};

#pragma once

#include <functional>
#include <string>

/// The outcome of a claim. Families of rewards derive their own, to say which reward it was.
struct RewardsCallBack {
    virtual ~RewardsCallBack() = default;
};
struct RewardSuccess : RewardsCallBack {};
struct RewardFail : RewardsCallBack {};

// Either may be empty.
using RewardSuccessHandler = std::function<void(const RewardSuccess&)>;
using RewardFailHandler = std::function<void(const RewardFail&)>;

/// Something that the player can claim. The callbacks run before Claim returns.
class IReward {
public:
    virtual ~IReward() = default;

    /// Prepares it to be granted.
    virtual void Initiation() {}
    virtual void Claim(const RewardSuccessHandler& onSuccess, const RewardFailHandler& onFail) = 0;
    virtual bool IsClaimed() const = 0;
    virtual const std::string& GetGUID() const = 0;

    // Its own reactions to the outcome of a claim.
    virtual void HandleOnSuccess(const RewardSuccess& result) = 0;
    virtual void HandleOnFail(const RewardFail&) {}

protected:
    /// A callback that runs the caller's and then this reward's own.
    RewardSuccessHandler ThenOwn(RewardSuccessHandler callers) {
        return [this, callers = std::move(callers)](const RewardSuccess& result) {
            if (callers) callers(result);
            HandleOnSuccess(result);
        };
    }
    RewardFailHandler ThenOwn(RewardFailHandler callers) {
        return [this, callers = std::move(callers)](const RewardFail& result) {
            if (callers) callers(result);
            HandleOnFail(result);
        };
    }
};

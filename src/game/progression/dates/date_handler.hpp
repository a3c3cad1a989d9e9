#pragma once

#include "engine/scene/component.hpp"

#include <cstdint>
#include <string>

/// The calendar behind the daily and weekly rewards. Stamps are the save's texts of Unix seconds; "0", or anything
/// that is not a whole number, means not set. Every span is counted on the injected wall clock, in UTC, so the time
/// zone never matters.
class DateHandlerBase : public Component {
public:
    // The daily stamps of the save.
    virtual std::string FirstDay() const;
    virtual void FirstDay(std::string stamp);
    virtual std::string CurruntDay() const;
    virtual void CurruntDay(std::string stamp);
    /// Does nothing here.
    virtual void CheckCurruntDate() {}
    /// Whole days from the first day to the current day, truncated toward zero.
    virtual int64_t GetDateDefferunceFromFirstToCurrunt() const;

    /// Unix seconds of a stamp; one that is not set reads as 0, which is 1970.
    static int64_t GetDayDateTime(const std::string& stamp);
    static bool IsSet(const std::string& stamp);
    /// Whole days from a stamp to now, truncated toward zero: 23 h 59 min are 0 days, and so is a span that is less
    /// than a day into the past.
    static int64_t DaysSince(const std::string& stamp);
    static std::string Now();

protected:
    /// Sets both daily stamps to now, unless the first day is set already. It runs at start; managers that need the
    /// stamps may run it sooner, and it is then done.
    virtual void SetUpStamps();
    void Start() override { SetUpStamps(); }
};

/// The daily rule: one step of the gift index once a whole day has passed since the last step, however long the
/// player was away. The next step falls due a day after the check that made this one, not at midnight.
class MonthlyDateHandler final : public DateHandlerBase {
public:
    bool reward = false;

    int giftindex() const;
    void giftindex(int index);

    void CheckCurruntDate() override;
    int GetTodayRewardIndex();
    void CheckDateForXDays(int days) { giftindex(days); }
    int GetRewardIndexForXDays(int days);
    /// Starts the calendar over: index 0, no stamps, no saved reward states.
    void restIndex();

    void SetUpStamps() override { DateHandlerBase::SetUpStamps(); }
};

/// The weekly rule: signals a new week, by both refresh flags, once every seven days from the week's reference stamp.
class WeeklyDateHandler final : public DateHandlerBase {
public:
    std::string guid;
    int DaysToAdd = 0;  ///< Days counted as gone before the reference stamp.

    /// Does nothing until the weekly panel has been opened once.
    void CheckForThisWeek();
    /// Locks every challenge and zeroes its progress.
    void ResetWeekData();
    const std::string& GetGuidReward() const { return guid; }
    void GettersGuid() {}

    /// Also sets the week's reference stamp on the first start.
    void SetUpStamps() override;
};

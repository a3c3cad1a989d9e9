/*
 * Keeps the reward calendar in the save: the accessors read and write the saved record directly,
 * so every handler sees the same stamps and index. Stamps are turned into whole days gone by, from
 * which the monthly handler steps the gift index and the weekly one raises its refresh flags.
 */
#include "game/progression/dates/date_handler.hpp"

#include "engine/core/text.hpp"
#include "engine/time/wall_clock.hpp"
#include "game/core/save/save_data_manager.hpp"
#include "game/core/utilities/date_time_extensions.hpp"

namespace {

constexpr int64_t kSecondsPerDay = 24 * 60 * 60;
constexpr int64_t kDaysPerWeek = 7;

DailyRewardSaveData& Daily() { return SaveDataManager::SaveData().m_dailyRewarddata; }
WeeklySaveData& Weekly() { return SaveDataManager::SaveData().weeklySaveData; }

}  // namespace

std::string DateHandlerBase::FirstDay() const { return Daily().dailyRewardInitTimeStamp; }
void DateHandlerBase::FirstDay(std::string stamp) { Daily().dailyRewardInitTimeStamp = std::move(stamp); }
std::string DateHandlerBase::CurruntDay() const { return Daily().dailyRewardTimeStamp; }
void DateHandlerBase::CurruntDay(std::string stamp) { Daily().dailyRewardTimeStamp = std::move(stamp); }

int64_t DateHandlerBase::GetDayDateTime(const std::string& stamp) { return ParseInteger(stamp).value_or(0); }

bool DateHandlerBase::IsSet(const std::string& stamp) { return GetDayDateTime(stamp) != 0; }

int64_t DateHandlerBase::DaysSince(const std::string& stamp) {
    return (WallClock::UnixSeconds() - GetDayDateTime(stamp)) / kSecondsPerDay;
}

std::string DateHandlerBase::Now() { return DateTimeExtensions::ToUnixTime(WallClock::UnixMicroseconds()); }

int64_t DateHandlerBase::GetDateDefferunceFromFirstToCurrunt() const {
    return (GetDayDateTime(CurruntDay()) - GetDayDateTime(FirstDay())) / kSecondsPerDay;
}

void DateHandlerBase::SetUpStamps() {
    // Only the first day is tested: once it is set, a restart must not move the current day, or
    // the next daily step would be put off each time.
    if (IsSet(FirstDay())) return;
    const std::string now = Now();
    FirstDay(now);
    CurruntDay(now);
}

int MonthlyDateHandler::giftindex() const { return Daily().giftIndex; }

void MonthlyDateHandler::giftindex(int index) {
    // Keeps the index within the range that the save's own field check accepts.
    Daily().giftIndex = std::clamp(index, 0, DailyRewardSaveData::kMaxGiftIndex);
}

void MonthlyDateHandler::CheckCurruntDate() {
    // Makes repeated checks harmless: right after a step the count is 0. A clock set back gives 0
    // or less, so no step either.
    if (DaysSince(CurruntDay()) < 1) return;
    giftindex(giftindex() + 1);
    // The stamp moves to now, not on by one day. A last step on Monday at 10:00 and a check on
    // Thursday at 15:00 give one step, and the next is due on Friday at 15:00.
    CurruntDay(Now());
}

int MonthlyDateHandler::GetTodayRewardIndex() {
    CheckCurruntDate();
    return giftindex();
}

int MonthlyDateHandler::GetRewardIndexForXDays(int days) {
    giftindex(days);
    return giftindex();
}

void MonthlyDateHandler::restIndex() {
    giftindex(0);
    // A stamp of "0" reads as 1970, so SetUpStamps has to run before the next check, which would
    // otherwise step the index at once.
    CurruntDay("0");
    FirstDay("0");
    Daily().rewardsTaken.Clear();
}

void WeeklyDateHandler::SetUpStamps() {
    DateHandlerBase::SetUpStamps();
    // Tested apart from the daily stamps, so a save that has those but no weekly stamp still gets
    // one.
    if (!IsSet(Weekly().weeklyRewardInitTimeStamp)) Weekly().weeklyRewardInitTimeStamp = Now();
}

void WeeklyDateHandler::CheckForThisWeek() {
    WeeklySaveData& week = Weekly();
    if (week.firstTime) return;
    // A clock set back before the stamp gives a negative count, which is never a new week.
    const int64_t weekNumber = (DaysSince(week.weeklyRewardInitTimeStamp) + DaysToAdd) / kDaysPerWeek;
    if (weekNumber <= week.currentWeek) return;
    // Jumps straight to the week reached: 15 days with DaysToAdd at 0 make week 2, and coming from
    // week 0 raises the flags once, not twice.
    week.currentWeek = static_cast<int>(std::min<int64_t>(weekNumber, std::numeric_limits<int>::max()));
    week.ReadyToRefreshPrize = true;
    week.ReadyToRefreshChallenges = true;
}

void WeeklyDateHandler::ResetWeekData() {
    for (auto& entry : Weekly().challangeWeeklyRewards) {
        entry->challngeWeekState = WeeklyChallengeState::locked;
        entry->currnetValue = 0;
    }
}

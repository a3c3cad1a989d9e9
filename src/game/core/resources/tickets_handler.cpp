/*
 * Grants tickets by comparing the wall clock with a due time kept in the save. CheckTicketsTimer
 * does the granting: CatchUp calls it at the start and when the record is replaced, and Update
 * reaches it through CountDownToGetTicket while the cached balance is below the cap. Balance
 * changes go through PlayerDataManager, and the cache is read back after those made here.
 */
#include "game/core/resources/tickets_handler.hpp"

#include "engine/time/wall_clock.hpp"
#include "game/core/resources/player_data_manager.hpp"
#include "game/core/resources/tickets_data.hpp"
#include "game/core/save/save_data_manager.hpp"

namespace {

constexpr double kMicrosecondsPerSecond = 1e6;
constexpr double kSecondsPerMinute = 60.0;

// The save holds a file time: steps of 100 ns from the start of 1601 to the end of 9999.
constexpr int64_t kFileTimeStepsPerMicrosecond = 10;
constexpr int64_t kFileTimeOf1970 = 116'444'736'000'000'000;
constexpr int64_t kLastFileTime = 2'650'467'743'999'999'999;

int Balance() { return PlayerDataManager::GetResourcesValueByID(PlayerResourcesName::Tickets); }

double SecondsUntil(int64_t unixMicroseconds) {
    return static_cast<double>(unixMicroseconds - WallClock::UnixMicroseconds()) / kMicrosecondsPerSecond;
}

}  // namespace

void TicketsHandler::OnEnable() { Listen(SaveDataManager::OnRecordReplaced, &TicketsHandler::CatchUp); }

void TicketsHandler::Start() { CatchUp(); }

void TicketsHandler::Update() {
    if (IsBelowCap(currentTickets)) CountDownToGetTicket();
}

void TicketsHandler::CatchUp() {
    CheckTicketsTimer();
    currentTickets = Balance();
}

void TicketsHandler::GiveTicket(int count) {
    PlayerDataManager::AddResources(PlayerResourcesName::Tickets, count, [](const auto&) { OnGettingTicket.Raise(); });
    // Read back rather than added up, since the currency's maximum may cut the grant and a failure
    // changes nothing.
    currentTickets = Balance();
}

void TicketsHandler::ConsumeTicket(int count) {
    PlayerDataManager::ConsumeResource(PlayerResourcesName::Tickets, count,
                                       [](const auto&) { OnConsumeTicket.Raise(); });
    currentTickets = Balance();
}

void TicketsHandler::CountDownToGetTicket() {
    const auto due = tiketsDateTime();
    if (!due || SecondsUntil(*due) <= 0.0) CheckTicketsTimer();
    timerSpan = SecondsUntil(tiketsDateTime().value_or(0));
}

void TicketsHandler::CheckTicketsTimer() {
    const auto due = tiketsDateTime();
    // Without a usable time nothing is granted, and the first period begins now.
    if (!due) {
        ScheduleNextGrant();
        return;
    }
    const double overdue = -SecondsUntil(*due);
    if (overdue < 0.0) return;

    // The tickets and the next time go into one write, or a kill would grant the same periods again.
    const SaveBatch batch;
    // One grant is due at the set time itself, hence the + 1; the periods since then are rounded
    // to the nearest whole. At 10 minutes a period, 24 minutes overdue is 2.4, which gives 2 + 1 =
    // 3 grants.
    const double grants = std::nearbyint(overdue / (ticketsPerMins * kSecondsPerMinute)) + 1.0;
    for (int granted = 0; granted < grants && IsBelowCap(Balance()); ++granted) {
        const int before = Balance();
        GiveTicket(TicketsData->ticketsPerTime);
        // A grant that changed nothing, as at the currency's maximum, would do so again in every
        // further round.
        if (Balance() == before) break;
    }
    ScheduleNextGrant();
}

std::optional<int64_t> TicketsHandler::tiketsDateTime() {
    const int64_t fileTime = SaveDataManager::SaveData().TicketTimer;
    // A stored time outside the format's range counts as none, so a fresh period is set.
    if (fileTime <= 0 || fileTime > kLastFileTime) return std::nullopt;
    return (fileTime - kFileTimeOf1970) / kFileTimeStepsPerMicrosecond;
}

void TicketsHandler::ScheduleNextGrant() const {
    const int64_t period = std::llround(ticketsPerMins * kSecondsPerMinute * kMicrosecondsPerSecond);
    SaveDataManager::SaveData().TicketTimer =
        (WallClock::UnixMicroseconds() + period) * kFileTimeStepsPerMicrosecond + kFileTimeOf1970;
}

bool TicketsHandler::IsBelowCap(int balance) const {
    return static_cast<float>(balance) < TicketsData->maxNumberOfTicketsCanGetDaily;
}

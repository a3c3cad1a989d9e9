#pragma once

#include "game/core/singletons/component_singleton.hpp"

class TicketsDataBase;

/// Refills the tickets that encounters cost, by the wall clock, also for the time that the game was closed.
class TicketsHandler final : public ComponentSingleton<TicketsHandler> {
public:
    // Only for changes made through this handler.
    static inline Event<> OnGettingTicket;
    static inline Event<> OnConsumeTicket;

    Ref<TicketsDataBase> TicketsData;
    float ticketsPerMins = 10.0f;  ///< Minutes between grants; above 0.

    /// Seconds until the next grant. It stands still while the balance is full.
    double timerSpan = 0.0;

    // A failure shows only in the balance.
    void GiveTicket(int count);
    void ConsumeTicket(int count);

    /// Grants what is due, and sets the next time.
    void CheckTicketsTimer();
    void CountDownToGetTicket();

    /// The next grant in Unix microseconds, if one is set.
    static std::optional<int64_t> tiketsDateTime();

private:
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void CatchUp();
    void ScheduleNextGrant() const;
    bool IsBelowCap(int balance) const;

    int currentTickets = 0;  ///< The balance after this handler's last change.
};

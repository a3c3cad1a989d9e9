#pragma once

#include "game/core/resources/player_resources_name.hpp"
#include "game/ui/framework/elements/slide_element.hpp"

class Label;

/// A balance on the main menu, which counts its way to each new value.
class MenuCurrencyCounter : public MainMenu_ElementBase {
public:
    Ref<Label> valueText;

    /// From the balance last counted to, to the present one.
    void UpdateText() { Recount(); }
    /// The same after a reward. Coins then count also while time stands still.
    void RefreshText() { Recount().Unscaled(currency == PlayerResourcesName::Coins); }
    void TextFail() const;
    /// Shows that much more than the last balance, until the next count.
    void AddToCash(int value);

protected:
    explicit MenuCurrencyCounter(PlayerResourcesName shown) : currency(shown) {}

    int Balance() const;
    void CountFromZero();
    /// Any count has just begun.
    virtual void OnCount() {}

    const PlayerResourcesName currency;
    int countedBalance = 0;  ///< Where the next count starts.
    int openValue = 0;       ///< What the opening count last wrote.

private:
    Tween Recount();
};

/// The counters of the top bar. They follow purchases and rewards, and an opening counts only a changed balance.
class TopBarCounter : public MenuCurrencyCounter {
public:
    void Open() override;

protected:
    using MenuCurrencyCounter::MenuCurrencyCounter;

    void OnEnable() override;

private:
    void HandlePurchase(PlayerResourcesName paidIn);
    void HandleShortage(PlayerResourcesName lacking) const;
};

class MainMenu_CoinsUIElement final : public TopBarCounter {
public:
    MainMenu_CoinsUIElement() : TopBarCounter(PlayerResourcesName::Coins) {}
};

class MainMenu_GemUIElement final : public TopBarCounter {
public:
    MainMenu_GemUIElement() : TopBarCounter(PlayerResourcesName::Gems) {}
};

class MainMenu_StreetCreditElement final : public TopBarCounter {
public:
    MainMenu_StreetCreditElement() : TopBarCounter(PlayerResourcesName::StreetCredits) {}
};

/// Also shows the time until the next free ticket, or that no more will come.
class MainMenu_TicketUIElement final : public TopBarCounter {
public:
    Ref<Label> minsTimerText;
    Ref<Label> secsTimerText;
    // Captions, which it only shows and hides.
    Ref<Label> mText;
    Ref<Label> sText;
    Ref<Label> fullText;

    MainMenu_TicketUIElement() : TopBarCounter(PlayerResourcesName::Tickets) {}

    void UpdateTicketValue() { UpdateText(); }
    void CheckerForTotalTickets();

    // For developers' buttons.
    void AddTicketsTest();
    void RemoveTicketsTest();

private:
    void OnEnable() override;
    void Start() override;
    void Update() override { TimerCounterText(); }
    void OnCount() override { CheckerForTotalTickets(); }
    void TimerCounterText() const;

    bool startCounter = false;  ///< The timer is shown.
};

/// A counter that slides in slowly on real time, counts at every opening, and never leaves.
class LastingCounter : public MenuCurrencyCounter {
public:
    void Open() override;
    void Close() override {}
    void HandleOnClose() override {}

protected:
    explicit LastingCounter(PlayerResourcesName shown);

    void OnEnable() override;
};

class MainMenuCashUIElement final : public LastingCounter {
public:
    MainMenuCashUIElement() : LastingCounter(PlayerResourcesName::Coins) {}

private:
    void OnEnable() override {}
};

class MainMenuGemUIElement final : public LastingCounter {
public:
    MainMenuGemUIElement() : LastingCounter(PlayerResourcesName::Gems) {}
};

class MainMenuStreetCreditUIElement final : public LastingCounter {
public:
    MainMenuStreetCreditUIElement() : LastingCounter(PlayerResourcesName::StreetCredits) {}
};

class MainMenuTicketUIElement final : public LastingCounter {
public:
    MainMenuTicketUIElement() : LastingCounter(PlayerResourcesName::Tickets) {}
};

#pragma once

#include "game/core/resources/player_resources_name.hpp"
#include "game/ui/framework/elements/slide_element.hpp"

class Label;

/// Slides in over a result and counts up from 0 to a balance. It only displays.
class BalanceCounterElement : public SlideElement {
public:
    Ref<Label> valueText;

    void Open() override;
    /// Counts from the balance that it knew to the present one.
    void UpdateText();
    void RefreshText() { UpdateText(); }
    /// Counts that far past the balance that it knew.
    void AddToCash(int value) const;
    void TextFail() const;

protected:
    enum class Clock { Game, Real };

    BalanceCounterElement(PlayerResourcesName counted, Clock countClock) : currency(counted), clock(countClock) {}
    void RememberBalance();

private:
    PlayerResourcesName currency;
    Clock clock;
    int remembered = 0;
};

class GamePlayGemsUIElement : public BalanceCounterElement {
public:
    GamePlayGemsUIElement() : BalanceCounterElement(PlayerResourcesName::Gems, Clock::Real) {}
};

class ValetGemUIElement final : public GamePlayGemsUIElement {};

class GamePlayTicketsUIElement final : public BalanceCounterElement {
public:
    GamePlayTicketsUIElement() : BalanceCounterElement(PlayerResourcesName::Tickets, Clock::Game) {}
};

class GamePlayStreetCreditUIElement final : public BalanceCounterElement {
public:
    GamePlayStreetCreditUIElement() : BalanceCounterElement(PlayerResourcesName::StreetCredits, Clock::Game) {}

private:
    void OnEnable() override;
};

/// Opens on the coins that the player had when scoring began, and counts on as the result announces what was earned.
class CoinsCounterElement : public SlideElement {
public:
    Ref<Label> valueText;

    void Open() override;
    void UpdateText();
    /// `value` is the whole payout so far. The count ends on the real balance if stunts have made that larger.
    void AddToCash(int value);

protected:
    void OnEnable() override;

private:
    void CountTo(int target);

    int playerCurrentCash = 0;
    int heading = 0;  ///< Where the latest count ends.
};

/// Over the result of an encounter or a drive. A drive's result announces no payout, so this catches up by itself.
class GamePlayCoinsUIElement final : public CoinsCounterElement {
public:
    void HandleOnOpen() override;

private:
    void OnEnable() override;
};

class ValetCashUIELement final : public CoinsCounterElement {
private:
    void OnEnable() override;
};

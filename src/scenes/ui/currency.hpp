#pragma once

#include "scenes/ui/display.hpp"

namespace ui {

enum class Currency { Coins, Gems, Tickets, StreetCredits };

/// The currency of a resource id such as "Coins"; throws for an unknown one.
Currency CurrencyOf(std::string_view resourceId);
Color ColorOf(Currency currency);

/// Its emblem, as large as fits the rectangle.
void PaintCurrency(const Painter& painter, const Rect& rect, Currency currency);
Drawing& CurrencyIcon(SceneObject& parent, Currency currency, const Place& place = {});

/// The emblem and a figure side by side, for prices and rewards. Returns the figure.
Label& Amount(SceneObject& parent, Currency currency, std::string amount, const TextLook& look = kFigure,
              const Place& place = {});
/// A balance in a dark pill, named after its currency. Returns the figure.
Label& CurrencyPill(SceneObject& parent, Currency currency, const Place& place = {});

}  // namespace ui

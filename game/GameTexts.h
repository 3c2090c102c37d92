// The texts the game shows on the status line, the slots and in its boxes.
// Box lines are separated by CR alone.
#pragma once

namespace GameTexts {
constexpr const char* ClickToDeal = "Click on the deck to deal.";
constexpr const char* ClickToChange = "Click on the deck to change.";
constexpr const char* ChooseACard = "Choose one of the four unturned cards.";

constexpr const char* NoMoneyLeft =
    "Sorry... but you don't have any money left.\rThank you for coming out.\r\r"
    "Do you want to start a new game?";
constexpr const char* NotEnoughMoney = "Sorry... but you don't have ";       // + the bet
constexpr const char* NotEnoughMoneyEnd = ".\r\rChange your bet, then try again.";
constexpr const char* YouLost = "Sorry... You Lost!";
constexpr const char* CurrentPayout = "Current Payout: ";                    // + the payout
constexpr const char* OfferToDouble = "\r\rWould you like to double it?";

constexpr const char* SlotHints[5] = {
    "First Card", "Second Card", "Third Card", "Fourth Card", "Fifth Card"};
constexpr const char* DoubleUpHints[5] = {
    "Dealer's Card", "First Card", "Second Card", "Third Card", "Fourth Card"};
} // namespace GameTexts

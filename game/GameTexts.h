// The texts the game shows on the status line, the slots and in its boxes.
// Box lines are separated by CR alone. A text pieced together with an amount is
// translated by its whole pattern in the window (ui/TableTexts.cpp).
#pragma once

#include "TranslatableText.h"

namespace GameTexts {
constexpr const char* ClickToDeal = TRANSLATABLE("GameTexts", "Click on the deck to deal.");
constexpr const char* ClickToChange = TRANSLATABLE("GameTexts", "Click on the deck to change.");
constexpr const char* ChooseACard =
    TRANSLATABLE("GameTexts", "Choose one of the four unturned cards.");

constexpr const char* NoMoneyLeft =
    TRANSLATABLE("GameTexts", "Sorry... but you don't have any money left.\rThank you for "
                              "coming out.\r\rDo you want to start a new game?");
constexpr const char* NotEnoughMoney = "Sorry... but you don't have ";       // + the bet
constexpr const char* NotEnoughMoneyEnd = ".\r\rChange your bet, then try again.";
constexpr const char* YouLost = TRANSLATABLE("GameTexts", "Sorry... You Lost!");
constexpr const char* CurrentPayout = "Current Payout: ";                    // + the payout
constexpr const char* OfferToDouble = "\r\rWould you like to double it?";

constexpr const char* SlotHints[5] = {
    TRANSLATABLE("GameTexts", "First Card"), TRANSLATABLE("GameTexts", "Second Card"),
    TRANSLATABLE("GameTexts", "Third Card"), TRANSLATABLE("GameTexts", "Fourth Card"),
    TRANSLATABLE("GameTexts", "Fifth Card")};
constexpr const char* DoubleUpHints[5] = {
    TRANSLATABLE("GameTexts", "Dealer's Card"), "First Card", "Second Card", "Third Card",
    "Fourth Card"};
} // namespace GameTexts

// The texts the game shows on the status line and the slots; its boxes are data (GameBox),
// worded by the window.
#pragma once

#include "TranslatableText.h"

namespace GameTexts {
constexpr const char* ClickToDeal = TRANSLATABLE("GameTexts", "Click on the deck to deal.");
constexpr const char* ClickToChange = TRANSLATABLE("GameTexts", "Click on the deck to change.");
constexpr const char* ChooseACard =
    TRANSLATABLE("GameTexts", "Choose one of the four unturned cards.");

constexpr const char* SlotHints[5] = {
    TRANSLATABLE("GameTexts", "First Card"), TRANSLATABLE("GameTexts", "Second Card"),
    TRANSLATABLE("GameTexts", "Third Card"), TRANSLATABLE("GameTexts", "Fourth Card"),
    TRANSLATABLE("GameTexts", "Fifth Card")};
constexpr const char* DoubleUpHints[5] = {
    TRANSLATABLE("GameTexts", "Dealer's Card"), "First Card", "Second Card", "Third Card",
    "Fourth Card"};
} // namespace GameTexts

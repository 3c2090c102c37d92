// Places in the program's cursor table. The window installs the cursors under these
// indexes at start-up; the engine hands indexes to the card views.
#pragma once

namespace CursorIndex {
constexpr int Normal = 1;   // "PNORMAL"
constexpr int Hand = 2;     // "PHAND": slots while a hand waits for the draw
constexpr int Info = 3;     // "PINFO"
constexpr int Minimize = 4; // "PMINIMIZE"
constexpr int Move = 5;     // "PMOVE"
constexpr int Options = 6;  // "POPTIONS"
constexpr int Exit = 10;    // "PEXIT"
constexpr int Nop = 11;     // "PNOP": slots whenever no hand waits for the draw
constexpr int Deal = 12;    // "PDEAL": the deck, ready to deal
constexpr int Change = 13;  // "PCHANGE": the deck, ready to draw
constexpr int Bet = 14;     // "PBET"
} // namespace CursorIndex

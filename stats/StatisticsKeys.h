// The keys of the statistics file's JSON and of the play's figures within it, which the
// console simulator prints too: the writer and the reader both take them from here, so that
// they cannot spell one differently. Laid out as
//   {format, version, trainer, sound, game, lifetime: {<game id>: figures, ...}}
//   figures: {hands, staked, paid, net, return, final_hands, best_final_hand,
//             biggest_payout, double_ups: {offered, taken, won, lost, net},
//             holds: {best, other, given_away, costliest: {dealt, held, best, cost}}}
// The README says what each one holds.
#pragma once

struct StatisticsKeys {
    // The file's object.
    static constexpr const char* Format = "format";
    static constexpr const char* Version = "version";
    static constexpr const char* Trainer = "trainer";
    static constexpr const char* Sound = "sound";
    static constexpr const char* Game = "game"; // the game dealt at start, by its id
    static constexpr const char* Lifetime = "lifetime"; // each game's figures, by its id

    // The figures' object.
    static constexpr const char* Hands = "hands";
    static constexpr const char* Staked = "staked";
    static constexpr const char* Paid = "paid";
    static constexpr const char* Net = "net"; // the play's, and the double-ups'
    static constexpr const char* Return = "return";
    static constexpr const char* FinalHands = "final_hands";
    static constexpr const char* BestFinalHand = "best_final_hand";
    static constexpr const char* BiggestPayout = "biggest_payout";
    static constexpr const char* DoubleUps = "double_ups";
    static constexpr const char* Holds = "holds";

    // Within double_ups.
    static constexpr const char* Offered = "offered";
    static constexpr const char* Taken = "taken";
    static constexpr const char* Won = "won";
    static constexpr const char* Lost = "lost";

    // Within holds, and its costliest.
    static constexpr const char* Best = "best"; // the best holds' count; the costliest's best hold
    static constexpr const char* Other = "other";
    static constexpr const char* GivenAway = "given_away";
    static constexpr const char* Costliest = "costliest";
    static constexpr const char* Dealt = "dealt";
    static constexpr const char* Held = "held";
    static constexpr const char* Cost = "cost";
};

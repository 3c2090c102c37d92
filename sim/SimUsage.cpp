#include "SimUsage.h"

#include "game/CardCode.h"
#include "game/GameVariant.h"
#include "strategy/Binomial.h"

#include <cstdint>
#include <sstream>
#include <string_view>
#include <vector>

namespace {

constexpr const char* BeforeOptions =
    "Usage:\n"
    "  qntaro-sim eval\n"
    "      Reads lines of five card codes (1..52, separated by blanks) from standard\n"
    "      input and prints the hand category 0..9 of each line, one per line\n"
    "      (1 royal flush ... 9 jacks or better, 0 no paying hand).\n"
    "  qntaro-sim deal --hands N [--seed S] [--print]\n"
    "      Plays N deals as the game does: a fresh deck, shuffled, five cards by the\n"
    "      dealing rule, the deck position carried from deal to deal.\n"
    "      --seed S  replaces the clock by a fake one that starts at S, so the same\n"
    "                seed gives the same output\n"
    "      --print   prints each hand: its five codes, then its category\n"
    "      Always ends with one JSON line:\n"
    "      {\"hands\":N,\"categories\":[c0,...,c9],\"seconds\":T,\"hands_per_second\":R}\n"
    "  qntaro-sim play --hands N [--seed S] [--hold all|none|pairs|best]\n"
    "                  [--double never|once|always] [--stats] [--game ID]\n"
    "      Plays N whole hands through the game at the $1 stake (a casino game of\n"
    "      --game, as for analyze, at five coins, $5), clicking and\n"
    "      answering as a player would. --hold: keep the dealt hand (all, the\n"
    "      default), replace all five (none), or keep a paying hand or any pair and\n"
    "      replace the rest (pairs), or the hold with the highest expected payout\n"
    "      (best). --double: never take the double-up (the\n"
    "      default), take one and pick the second card (once), or keep doubling\n"
    "      until a loss or the payout would stop growing (always). Answers Yes when\n"
    "      the money runs out. Checks the game's rules after every hand and stops\n"
    "      with status 3 if one is broken. Ends with one JSON line:\n"
    "      {\"hands\":N,\"staked\":S,\"paid\":P,\"return\":P/S,\"categories\":[...],\n"
    "       \"doubles_won\":W,\"doubles_lost\":L,\"seconds\":T}\n"
    "      --stats adds \"stats\", the figures the game's statistics keep: hands,\n"
    "      staked, paid, net, return, final_hands, best_final_hand, biggest_payout,\n"
    "      double_ups {offered,taken,won,lost,net}, holds {best,other,given_away,\n"
    "      costliest {dealt,held,best,cost}} (given_away and cost in dollars of\n"
    "      expected value against the best hold of each deal)\n"
    "  qntaro-sim hint C1 C2 C3 C4 C5 [--all] [--paytable M1,...,M9] [--game ID]\n"
    "      The exact expected payout per unit staked of holding each set of the five\n"
    "      dealt cards (codes 1..52, and 53 the joker in a game with one; slot 1\n"
    "      first), over every draw from the cards not dealt. Prints the best hold (ties: fewer cards, then the lower slots);\n"
    "      --all prints all 32, best first. Ends with one JSON line:\n"
    "      {\"best\":[held codes],\"ev\":X,\"seconds\":T}\n"
    "      --paytable and --game as for analyze (not both).\n"
    "  qntaro-sim hint --tier beginner|intermediate|expert C1 C2 C3 C4 C5\n"
    "                  [--paytable M1,...,M9] [--game ID]\n"
    "      The hold the tier's strategy chart gives the deal and the line that\n"
    "      chose it, beside the best hold, with their values. Ends with one JSON line:\n"
    "      {\"chart_hold\":[codes],\"line\":L,\"best_hold\":[codes],\n"
    "       \"chart_value\":X,\"best_value\":Y} (L is null when no line matches and\n"
    "      the chart discards everything)\n"
    "  qntaro-sim strategy --game ID|--paytable M1,...,M9\n"
    "                      [--tier beginner|intermediate|expert]\n"
    "      Generates the strategy charts of the pay table, at most 15, 30 and 60\n"
    "      lines: a deal is held by the first line it matches. Prints each line with\n"
    "      the share of deals it decides, the average value of the hold it keeps and\n"
    "      what it gives away against the best hold, per hand dealt, then the chart's\n"
    "      exact return beside perfect play's. Each chart (all three without --tier)\n"
    "      ends with one JSON line:\n"
    "      {\"game\":ID,\"tier\":T,\"lines\":[{\"line\":TEXT,\"decides\":S,\"value\":V,\n"
    "       \"gives_away\":G},...],\"return\":R,\"perfect\":P}\n"
    "  qntaro-sim analyze [--paytable M1,...,M9] [--game ID] [--threads N]\n"
    "      The exact return of the pay table when every one of the 2,598,960 deals is\n"
    "      held the best way, the odds of each final hand (p0 no paying hand, then\n"
    "      the pay rows from the top), and the value of one double-up pick. Ends\n"
    "      with one JSON line:\n"
    "      {\"return\":R,\"categories\":[p0,...,p9],\"seconds\":T}\n";

constexpr const char* AfterOptions =
    "      --threads   threads to use (default: one per core)\n"
    "  qntaro-sim --help\n"
    "      Shows this text.\n";

// An option's description: `text`'s words after the option's name in lines of at most
// `width` characters, the lines after the first indented to where the description starts.
std::string OptionLines(std::string_view name, std::string_view text, std::size_t width = 78)
{
    const std::string indent(18, ' ');
    std::string first = "      " + std::string(name);
    first.resize(indent.size(), ' ');
    std::string lines, line = first;
    bool lineHasWords = false;
    std::istringstream words{std::string(text)};
    for (std::string word; words >> word;) {
        if (lineHasWords && line.size() + 1 + word.size() > width) {
            lines += line + '\n';
            line = indent;
            lineHasWords = false;
        }
        line += (lineHasWords ? " " : "") + word;
        lineHasWords = true;
    }
    return lines + line + '\n';
}

// The classic game's multipliers, top row first: "500,200,...,2".
std::string ClassicMultipliers()
{
    const PayTable classic = PayTable::Classic();
    std::string text;
    for (int row = 1; row <= classic.Rows(); ++row)
        text += (row > 1 ? "," : "") + std::to_string(classic.multiplier[std::size_t(row)]);
    return text;
}

// 2869685 as "2,869,685".
std::string WithCommas(std::int64_t number)
{
    std::string digits = std::to_string(number);
    for (auto at = std::ptrdiff_t(digits.size()) - 3; at > 0; at -= 3)
        digits.insert(std::size_t(at), ",");
    return digits;
}

// "quintaro (the classic game, the default), or a casino game at five coins: jacks-9-6,
// ..., deuces-wild or joker-poker (53 cards, ...)", from the catalogue.
std::string GameList()
{
    std::string classic, casino;
    std::vector<const GameVariant*> casinoGames;
    for (const GameVariant& game : GameVariants()) {
        if (game.classic)
            classic = std::string(game.id) + " (the classic game, the default)";
        else
            casinoGames.push_back(&game);
    }
    for (std::size_t at = 0; at < casinoGames.size(); ++at) {
        const GameVariant& game = *casinoGames[at];
        casino += at == 0 ? "" : at + 1 == casinoGames.size() ? " or " : ", ";
        casino += game.id;
        if (const int cards = game.payTable.DeckCards(); cards != 52)
            casino += " (" + std::to_string(cards) + " cards, "
                + WithCommas(Strategy::Choose(cards, HandSize)) + " deals)";
    }
    return classic + ", or a casino game at five coins: " + casino;
}

} // namespace

std::string SimUsage()
{
    std::string usage = BeforeOptions;
    usage += OptionLines("--paytable", "nine multipliers from royal flush down to jacks or "
                                       "better, for example 800,50,25,9,6,4,3,2,1; the game's "
                                       "own is " + ClassicMultipliers());
    usage += OptionLines("--game", "a game by its id: " + GameList()
                                       + "; a casino game's output names it and gives the "
                                         "variance of a hand's result in units of the stake, "
                                         "also as \"variance\" in the JSON line");
    return usage + AfterOptions;
}

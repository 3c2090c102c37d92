// The moments of play that the table has a sound for, and the file each sound is kept in:
// the generator writes the files by these names, the sound module plays them.
#pragma once

#include <array>
#include <string_view>

enum class SoundCue {
    Deal,          // a hand dealt and staked
    CardTurned,    // a card turned for the draw, or back
    Draw,          // the draw, without a win
    Win,           // the draw of a win below four of a kind
    BigWin,        // the draw of four of a kind and above: longer
    DoubleUpWon,
    DoubleUpLost,
    MoneyGone,     // the box that says the money has run out
};

inline constexpr std::array<SoundCue, 8> SoundCues{
    SoundCue::Deal,        SoundCue::CardTurned,  SoundCue::Draw,         SoundCue::Win,
    SoundCue::BigWin,      SoundCue::DoubleUpWon, SoundCue::DoubleUpLost, SoundCue::MoneyGone};

constexpr std::string_view SoundFileName(SoundCue cue)
{
    switch (cue) {
    case SoundCue::Deal: return "deal.wav";
    case SoundCue::CardTurned: return "card-turned.wav";
    case SoundCue::Draw: return "draw.wav";
    case SoundCue::Win: return "win.wav";
    case SoundCue::BigWin: return "big-win.wav";
    case SoundCue::DoubleUpWon: return "double-up-won.wav";
    case SoundCue::DoubleUpLost: return "double-up-lost.wav";
    case SoundCue::MoneyGone: return "money-gone.wav";
    }
    return {};
}

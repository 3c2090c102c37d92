// What the player hears: a sound for each moment of play that has one (see SoundCue), while
// the option menu's Sound is on. The sound module, and Qt Multimedia with it, is loaded the
// first time a sound is wanted, so that with Sound off the program never loads it; with Sound
// kept on from the last run, once the table's first frame is painted, so that the start does
// not wait for it. Where it cannot be loaded, or no audio device plays it, the game plays on
// silently, and the log says why once.
#pragma once

#include "game/HandKind.h"
#include "sound/SoundCue.h"

#include <QObject>

#include <cstdint>
#include <functional>

class SoundPlayer;
class TableController;

class TableSound : public QObject {
    Q_OBJECT

public:
    // Gives the player of the table's sounds, or none when it cannot be had.
    using PlayerLoader = std::function<SoundPlayer*()>;

    // Follows `table`'s events and its Sound setting; `load` is asked for the player once:
    // when Sound is on and the table's first frame is on the screen (TableShown), or when
    // the first sound is wanted, whichever comes first.
    explicit TableSound(TableController& table, QObject* parent = nullptr,
                        PlayerLoader load = LoadSoundModule);

    // The sound module, by the program's module loader; none, said once in the log, when it
    // cannot be loaded.
    static SoundPlayer* LoadSoundModule();

    // The sound of a draw: a win at four of a kind and above rings longer.
    static SoundCue DrawCue(std::int32_t win, HandKind kind);

public slots:
    // The table's first frame is on the screen: with Sound kept on from the last run, the
    // player is loaded now, before the first deal, and the start has not waited for it.
    void TableShown() { Prepare(); }

private:
    void Play(SoundCue cue);
    // Loads the player, once, when Sound is on.
    void Prepare();

    TableController& table_;
    PlayerLoader load_;
    SoundPlayer* player_ = nullptr;
    bool loadTried_ = false;
};

// The engine's events (see GameEvents) as Qt signals, for what the player hears, each passed
// on first to the recorder that keeps the figures. The engine has one observer: this one
// stands in front of the recorder of the game dealt.
#pragma once

#include "game/GameEvents.h"
#include "game/HandKind.h"

#include <QObject>

#include <cstdint>

class GameEventSignals : public QObject, public GameEvents {
    Q_OBJECT

public:
    using QObject::QObject;

    // The recorder told of every event first (none at first); it must outlive this object
    // or be taken away first.
    void SetRecorder(GameEvents* recorder) { recorder_ = recorder; }

    void HandDealt(const GameEngine& game) override;
    void HandDrawing(const GameEngine& game) override;
    void HandDrawn(const GameEngine& game, int category) override;
    void DoubleUpOffered(const GameEngine& game, bool taken) override;
    void DoubleUpPicked(const GameEngine& game, bool won) override;
    void WinCollected(const GameEngine& game, std::int32_t collected) override;

signals:
    void Dealt();
    // The draw is done: `win` is the final hand's payout, `kind` the hand of its pay row
    // when it won.
    void Drawn(std::int32_t win, HandKind kind);
    void DoubleUpDecided(bool won);

private:
    GameEvents* recorder_ = nullptr;
};

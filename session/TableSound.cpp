#include "TableSound.h"

#include "TableController.h"
#include "log/GameLog.h"
#include "moduleloader/RuntimeModule.h"
#include "sound/SoundPlayer.h"

#include <QDateTime>

TableSound::TableSound(TableController& table, QObject* parent, PlayerLoader load)
    : QObject(parent), table_(table), load_(std::move(load))
{
    connect(&table, &TableController::SoundChanged, this, &TableSound::Prepare);
    connect(&table, &TableController::HandDealt, this, [this] { Play(SoundCue::Deal); });
    connect(&table, &TableController::CardTurned, this, [this] { Play(SoundCue::CardTurned); });
    connect(&table, &TableController::HandDrawn, this,
            [this](std::int32_t win, HandKind kind) { Play(DrawCue(win, kind)); });
    connect(&table, &TableController::DoubleUpDecided, this, [this](bool won) {
        Play(won ? SoundCue::DoubleUpWon : SoundCue::DoubleUpLost);
    });
    connect(&table, &TableController::MoneyRanOut, this, [this] { Play(SoundCue::MoneyGone); });
}

SoundPlayer* TableSound::LoadSoundModule()
{
    const RuntimeModule::Loaded module = RuntimeModule::Load(QStringLiteral("sound"));
    if (!module.root) {
        qCWarning(lcQuintaro).noquote() << module.whyNot << "The game plays without sound.";
        return nullptr;
    }
    auto* player = qobject_cast<SoundPlayer*>(module.root);
    if (!player)
        qCWarning(lcQuintaro) << "The sound module is of another version: the game plays without sound.";
    return player;
}

SoundCue TableSound::DrawCue(std::int32_t win, HandKind kind)
{
    // HandKind lists the hands from the best down: every kind up to FourOfAKind has four of
    // a kind or better in it.
    if (win <= 0)
        return SoundCue::Draw;
    return kind <= HandKind::FourOfAKind ? SoundCue::BigWin : SoundCue::Win;
}

void TableSound::Prepare()
{
    if (loadTried_ || !table_.SoundOn())
        return;
    loadTried_ = true;
    player_ = load_();
}

void TableSound::Play(SoundCue cue)
{
    if (!table_.SoundOn())
        return;
    Prepare();
    if (!player_)
        return;
    player_->Play(cue);
    // When, for the recorded-sound test, which times each sound from here to the speaker
    // (with QT_LOGGING_RULES=quintaro.debug=true).
    qCDebug(lcQuintaro).noquote() << "sound" << QLatin1String(SoundFileName(cue)) << "played at"
                                  << QString::number(QDateTime::currentMSecsSinceEpoch() / 1000.0, 'f', 3);
}

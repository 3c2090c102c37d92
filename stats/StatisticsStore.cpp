#include "StatisticsStore.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>

#include <utility>

namespace {

// Another copy holds the lock only while it reads and writes the file, a few milliseconds; a
// copy that was killed holding it leaves a stale lock, which QLockFile takes over.
constexpr int LockWaitMilliseconds = 2000;

QString LockPath(const QString& path) { return path + QStringLiteral(".lock"); }

// The notices are short enough for the table's status line.
StatisticsNotice LaterVersionNotice()
{
    return {StatisticsStore::tr("Statistics were written by a later version of Quintaro."), {}};
}

} // namespace

StatisticsStore::StatisticsStore(QString path) : file_(std::move(path)) {}

void StatisticsStore::Load()
{
    QLockFile lock(LockPath(Path()));
    // Without the lock (a directory that cannot be written) the file is still read: only
    // setting it aside needs the lock.
    const bool locked = !Path().isEmpty() && lock.tryLock(LockWaitMilliseconds);
    StatisticsReading reading = file_.Read();
    switch (reading.kind) {
    case StatisticsReading::Kind::NoFile:
        break;
    case StatisticsReading::Kind::Sound:
        preferences_ = reading.statistics.preferences;
        lifetime_ = reading.statistics.lifetime;
        saved_ = reading.statistics;
        break;
    case StatisticsReading::Kind::LaterVersion:
        preferences_ = reading.statistics.preferences;
        state_ = State::LaterVersion;
        notice_ = LaterVersionNotice();
        break;
    case StatisticsReading::Kind::Damaged:
        if (!locked || !SetAside())
            CannotSetAside();
        break;
    }
}

void StatisticsStore::SetPreferences(const PlayerPreferences& preferences)
{
    if (preferences == preferences_)
        return;
    trainerUnsaved_ = trainerUnsaved_ || preferences.trainer != preferences_.trainer;
    soundUnsaved_ = soundUnsaved_ || preferences.sound != preferences_.sound;
    gameUnsaved_ = gameUnsaved_ || preferences.game != preferences_.game;
    preferences_ = preferences;
    Save();
}

const PlayFigures& StatisticsStore::Lifetime(std::string_view game) const
{
    static const PlayFigures none;
    const auto played = lifetime_.find(game);
    return played == lifetime_.end() ? none : played->second;
}

void StatisticsStore::AddHand(std::string_view game, const PlayedHand& hand)
{
    const std::string id(game);
    lifetime_[id].Add(hand);
    unsaved_[id].Add(hand);
    Save();
}

void StatisticsStore::ResetLifetime(std::string_view game)
{
    const std::string id(game);
    lifetime_.erase(id);
    unsaved_.erase(id);
    resetsUnsaved_.insert(id);
    Save();
}

QString StatisticsStore::WhyNotKept() const
{
    switch (state_) {
    case State::Kept: break;
    case State::NotSaved:
        return tr("The lifetime figures are not being saved: the statistics file cannot be "
                  "written in %1.").arg(QFileInfo(Path()).absolutePath());
    case State::LaterVersion:
        return tr("The lifetime figures are not being kept: the statistics file was written by "
                  "a later version of Quintaro.");
    case State::Unreadable:
        return tr("The lifetime figures are not being kept: the statistics file cannot be "
                  "read.");
    }
    return {};
}

std::optional<StatisticsNotice> StatisticsStore::TakeNotice()
{
    return std::exchange(notice_, std::nullopt);
}

void StatisticsStore::Save()
{
    if (state_ == State::LaterVersion || state_ == State::Unreadable)
        return; // the file is not ours to change
    if (Path().isEmpty()) {
        SayNotSaved();
        return;
    }
    QDir().mkpath(QFileInfo(Path()).absolutePath()); // for the lock, the first time
    QLockFile lock(LockPath(Path()));
    if (!lock.tryLock(LockWaitMilliseconds)) {
        SayNotSaved();
        return;
    }
    // What the file holds now, with what every other copy has added since this one last
    // read it.
    StoredStatistics merged;
    const StatisticsReading reading = file_.Read();
    switch (reading.kind) {
    case StatisticsReading::Kind::NoFile:
        merged.preferences = preferences_; // removed by the player: the figures start again
        break;
    case StatisticsReading::Kind::Sound:
        merged = reading.statistics;
        break;
    case StatisticsReading::Kind::LaterVersion:
        // A later version started meanwhile and wrote it: from now on it is that version's.
        state_ = State::LaterVersion;
        notice_ = LaterVersionNotice();
        return;
    case StatisticsReading::Kind::Damaged:
        // Damaged since this copy last read it: the figures this copy knew go on.
        if (!SetAside()) {
            CannotSetAside();
            return;
        }
        merged = saved_;
        merged.preferences = preferences_;
        break;
    }
    if (trainerUnsaved_)
        merged.preferences.trainer = preferences_.trainer;
    if (soundUnsaved_)
        merged.preferences.sound = preferences_.sound;
    if (gameUnsaved_)
        merged.preferences.game = preferences_.game;
    for (const std::string& game : resetsUnsaved_)
        merged.lifetime.erase(game);
    for (const auto& [game, hands] : unsaved_)
        merged.lifetime[game].Add(hands);
    lifetime_ = merged.lifetime;
    if (!file_.Save(merged)) {
        SayNotSaved();
        return;
    }
    saved_ = merged;
    unsaved_.clear();
    resetsUnsaved_.clear();
    trainerUnsaved_ = soundUnsaved_ = gameUnsaved_ = false;
    if (state_ == State::NotSaved) {
        state_ = State::Kept;
        notSavedSaid_ = false; // a later trouble is said again
    }
}

bool StatisticsStore::SetAside()
{
    const QString name = file_.SetAside();
    if (name.isEmpty())
        return false;
    notice_ = StatisticsNotice{tr("Damaged statistics kept as %1.").arg(name), name};
    return true;
}

void StatisticsStore::CannotSetAside()
{
    // Never written over: the player may still want what it holds.
    state_ = State::Unreadable;
    notice_ = StatisticsNotice{tr("Statistics file unreadable; figures not kept."), {}};
}

void StatisticsStore::SayNotSaved()
{
    state_ = State::NotSaved;
    if (notSavedSaid_)
        return;
    notSavedSaid_ = true;
    const QString directory = QFileInfo(Path()).absolutePath();
    notice_ = StatisticsNotice{
        tr("The statistics cannot be saved in %1.").arg(directory), directory};
}

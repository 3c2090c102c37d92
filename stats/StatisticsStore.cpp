#include "StatisticsStore.h"

#include <QFileInfo>
#include <QLockFile>

#include <cstdint>
#include <map>
#include <string>
#include <utility>

namespace {

// How many hands each game's figures count: the other copies' hands, or a reset, show there
// (the sums of money given away may differ in their last bits, added in another order).
std::map<std::string, std::int64_t> HandsByGame(const GameFigures& figures)
{
    std::map<std::string, std::int64_t> hands;
    for (const auto& [game, played] : figures)
        hands[game] = played.hands;
    return hands;
}

// The notices are short enough for the table's status line.
StatisticsNotice LaterVersionNotice()
{
    return {StatisticsStore::tr("Statistics were written by a later version of Quintaro."), {}};
}

} // namespace

StatisticsStore::StatisticsStore(QString path) : file_(std::move(path)) {}

StatisticsStore::~StatisticsStore()
{
    savedCallback_ = nullptr; // its receiver may be going too
    WaitForSaves();
    // Changes whose save failed wait for the next change's; the game ends first, so they are
    // tried once more now.
    if (state_ == State::NotSaved && !unsaved_.Empty()) {
        Save();
        WaitForSaves();
    }
}

void StatisticsStore::Load()
{
    QLockFile lock(StatisticsLockPath(Path()));
    // Without the lock (a directory that cannot be written) the file is still read: only
    // setting it aside needs the lock.
    const bool locked = !Path().isEmpty() && lock.tryLock(StatisticsLockWaitMilliseconds);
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
    unsaved_.trainer = unsaved_.trainer || preferences.trainer != preferences_.trainer;
    unsaved_.sound = unsaved_.sound || preferences.sound != preferences_.sound;
    unsaved_.game = unsaved_.game || preferences.game != preferences_.game;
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
    unsaved_.AddHand(id, hand);
    Save();
}

void StatisticsStore::ResetLifetime(std::string_view game)
{
    const std::string id(game);
    lifetime_.erase(id);
    unsaved_.Reset(id);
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
    if (!saving_) // otherwise the next save starts when this one ends
        StartSave();
}

void StatisticsStore::StartSave()
{
    unsaved_.preferences = preferences_;
    saving_ = std::exchange(unsaved_, StatisticsChanges{});
    const int number = ++saveNumber_;
    savingOutcome_ = std::async(
        std::launch::async,
        [this, number, file = file_, changes = *saving_, saved = saved_] {
            StatisticsSaveOutcome outcome = SaveStatistics(file, changes, saved);
            // The store waits for this thread before its receiver goes.
            QMetaObject::invokeMethod(
                &receiver_, [this, number, outcome] { Finish(number, outcome); },
                Qt::QueuedConnection);
            return outcome;
        });
}

void StatisticsStore::WaitForSaves()
{
    while (saving_)
        Finish(saveNumber_, savingOutcome_.get());
}

void StatisticsStore::Finish(int number, const StatisticsSaveOutcome& outcome)
{
    if (!saving_ || number != saveNumber_)
        return; // taken in already, by WaitForSaves()
    StatisticsChanges saved = std::move(*saving_);
    saving_.reset();
    const std::map<std::string, std::int64_t> handsShown = HandsByGame(lifetime_);
    if (!outcome.setAsideAs.isEmpty())
        SaySetAside(outcome.setAsideAs);
    switch (outcome.kind) {
    case StatisticsSaveOutcome::Kind::Saved:
        saved_ = outcome.written;
        // The other copies' hands, and this one's played since the save began.
        lifetime_ = saved_.lifetime;
        unsaved_.ApplyTo(lifetime_);
        if (state_ == State::NotSaved) {
            state_ = State::Kept;
            notSavedSaid_ = false; // a later trouble is said again
        }
        if (!unsaved_.Empty())
            StartSave();
        break;
    case StatisticsSaveOutcome::Kind::NotSaved:
        // Kept for the next change's save, in the order they happened.
        saved.Append(unsaved_);
        unsaved_ = std::move(saved);
        SayNotSaved();
        break;
    case StatisticsSaveOutcome::Kind::LaterVersion:
        // A later version started meanwhile and wrote it: from now on it is that version's.
        state_ = State::LaterVersion;
        notice_ = LaterVersionNotice();
        break;
    case StatisticsSaveOutcome::Kind::Unreadable:
        CannotSetAside();
        break;
    }
    if (savedCallback_)
        savedCallback_(HandsByGame(lifetime_) != handsShown);
}

bool StatisticsStore::SetAside()
{
    const QString name = file_.SetAside();
    if (name.isEmpty())
        return false;
    SaySetAside(name);
    return true;
}

void StatisticsStore::SaySetAside(const QString& name)
{
    notice_ = StatisticsNotice{tr("Damaged statistics kept as %1.").arg(name), name};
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

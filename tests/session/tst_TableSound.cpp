// What the player hears, on a recording table with a player that keeps the cues it is
// given: which moment of play has which sound, nothing while Sound is off, and the sound
// module asked for once, only when Sound is first on.
#include "session/TableController.h"
#include "session/TableSound.h"
#include "sound/SoundPlayer.h"
#include "tests/RecordingTable.h"

#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <vector>

Q_DECLARE_METATYPE(HandKind)
Q_DECLARE_METATYPE(SoundCue)

namespace {

// Keeps each cue with the number of boxes the table had shown when it came.
class CueRecorder final : public SoundPlayer {
public:
    explicit CueRecorder(const RecordingTable& table) : table_(table) {}
    void Play(SoundCue cue) override
    {
        cues.push_back(cue);
        boxesBefore.push_back(table_.boxes.size());
    }

    std::vector<SoundCue> cues;
    std::vector<std::size_t> boxesBefore;

private:
    const RecordingTable& table_;
};

// A table with its controller and sound, the loader counting its calls.
struct SoundTable {
    explicit SoundTable(const QString& statisticsPath, bool loads = true)
        : controller(table, statisticsPath),
          sound(controller, nullptr, [this, loads]() -> SoundPlayer* {
              ++loadings;
              return loads ? &player : nullptr;
          })
    {
        table.AnswerThrough(controller);
        controller.Start();
    }

    RecordingTable table;
    CueRecorder player{table};
    int loadings = 0;
    TableController controller;
    TableSound sound;
};

bool IsDrawCue(SoundCue cue)
{
    return cue == SoundCue::Draw || cue == SoundCue::Win || cue == SoundCue::BigWin;
}

} // namespace

class TableSoundTest : public QObject {
    Q_OBJECT

private slots:
    void init() { dir_ = std::make_unique<QTemporaryDir>(); }
    void aDrawIsHeardByItsWin_data();
    void aDrawIsHeardByItsWin();
    void aHandIsHeardOnlyWithSoundOn_data();
    void aHandIsHeardOnlyWithSoundOn();
    void theDoubleUpIsHeardByItsOutcome();
    void theBoxOfNoMoneyIsHeardAsItOpens();
    void theModuleIsAskedForOnceWhenSoundIsFirstOn();
    void soundKeptOnIsLoadedOnceTheFirstFrameIsPainted();

private:
    QString StatisticsPath() const { return dir_->filePath("statistics.json"); }
    std::unique_ptr<QTemporaryDir> dir_;
};

void TableSoundTest::aDrawIsHeardByItsWin_data()
{
    QTest::addColumn<int>("win");
    QTest::addColumn<HandKind>("kind");
    QTest::addColumn<SoundCue>("cue");
    QTest::newRow("no win") << 0 << HandKind::JacksOrBetter << SoundCue::Draw;
    QTest::newRow("jacks or better") << 1 << HandKind::JacksOrBetter << SoundCue::Win;
    QTest::newRow("a full house") << 9 << HandKind::FullHouse << SoundCue::Win;
    QTest::newRow("four of a kind") << 25 << HandKind::FourOfAKind << SoundCue::BigWin;
    QTest::newRow("a bonus game's four fives") << 25 << HandKind::FourHigh << SoundCue::BigWin;
    QTest::newRow("Deuces Wild's five of a kind") << 15 << HandKind::FiveOfAKind
                                                  << SoundCue::BigWin;
    QTest::newRow("a royal flush") << 4000 << HandKind::RoyalFlush << SoundCue::BigWin;
}

void TableSoundTest::aDrawIsHeardByItsWin()
{
    QFETCH(int, win);
    QFETCH(HandKind, kind);
    QFETCH(SoundCue, cue);
    QCOMPARE(TableSound::DrawCue(win, kind), cue);
}

void TableSoundTest::aHandIsHeardOnlyWithSoundOn_data()
{
    QTest::addColumn<bool>("on");
    QTest::newRow("Sound on") << true;
    QTest::newRow("Sound off") << false;
}

// A deal, a card turned down and up again, the draw (a win not doubled).
void TableSoundTest::aHandIsHeardOnlyWithSoundOn()
{
    QFETCH(bool, on);
    SoundTable play(StatisticsPath());
    play.controller.SetSound(on);
    play.table.answers = {BoxAnswer::No};
    play.controller.DealOrDraw();
    play.controller.ChooseCard(1);
    play.controller.ChooseCard(1);
    play.controller.DealOrDraw();
    play.controller.PointerOverCards();
    play.controller.ChooseCard(2); // between hands: no card turns
    QCOMPARE(play.loadings, on ? 1 : 0);
    if (!on) {
        QVERIFY(play.player.cues.empty());
        return;
    }
    QCOMPARE(play.player.cues.size(), std::size_t(4));
    QCOMPARE(play.player.cues[0], SoundCue::Deal);
    QCOMPARE(play.player.cues[1], SoundCue::CardTurned);
    QCOMPARE(play.player.cues[2], SoundCue::CardTurned);
    QVERIFY(IsDrawCue(play.player.cues[3]));
    QCOMPARE(play.player.boxesBefore[3], std::size_t(0)); // a win's offer comes after its sound
}

void TableSoundTest::theDoubleUpIsHeardByItsOutcome()
{
    SoundTable play(StatisticsPath());
    play.controller.SetSound(true);
    for (int hand = 0; hand < 200 && play.table.boxes.empty(); ++hand) {
        play.controller.DealOrDraw();
        play.table.answers = {BoxAnswer::Yes, BoxAnswer::No}; // double once, then take it
        play.controller.DealOrDraw();
    }
    QVERIFY2(!play.table.boxes.empty(), "no win in 200 hands");
    QVERIFY(play.controller.Game().State().inDouble);
    const std::size_t cuesBefore = play.player.cues.size();
    const std::int32_t cashBefore = play.controller.Game().State().cash;
    play.controller.ChooseCard(2);
    QCOMPARE(play.player.cues.size(), cuesBefore + 1);
    const bool won = play.controller.Game().State().cash > cashBefore;
    QCOMPARE(play.player.cues.back(), won ? SoundCue::DoubleUpWon : SoundCue::DoubleUpLost);
}

void TableSoundTest::theBoxOfNoMoneyIsHeardAsItOpens()
{
    QFile saved(dir_->filePath("Quintaro.ini"));
    QVERIFY(saved.open(QIODevice::WriteOnly));
    saved.write("[Game]\r\nBet=1\r\nCash=0\r\n");
    saved.close();
    SoundTable play(StatisticsPath());
    play.controller.SetSound(true);
    play.controller.SavedGame().ExeDir = (dir_->path() + '/').toStdString();
    play.controller.RestoreGame();
    play.table.answers = {BoxAnswer::Yes}; // a new game
    play.controller.DealOrDraw();
    QCOMPARE(play.table.boxes.size(), std::size_t(1));
    QCOMPARE(play.player.cues.front(), SoundCue::MoneyGone);
    QCOMPARE(play.player.boxesBefore.front(), std::size_t(0));
    QCOMPARE(play.player.cues.back(), SoundCue::Deal); // the new game's first hand
}

void TableSoundTest::theModuleIsAskedForOnceWhenSoundIsFirstOn()
{
    SoundTable play(StatisticsPath(), false); // a module that cannot be loaded
    play.sound.TableShown();
    play.controller.DealOrDraw();
    QCOMPARE(play.loadings, 0);
    play.controller.SetSound(true);
    QCOMPARE(play.loadings, 1);
    play.controller.DealOrDraw();
    play.controller.SetSound(false);
    play.controller.SetSound(true);
    play.controller.DealOrDraw();
    QCOMPARE(play.loadings, 1); // not asked again for each sound
}

// Not while the window is made and shown, so that the start does not wait for it; but before
// the first deal.
void TableSoundTest::soundKeptOnIsLoadedOnceTheFirstFrameIsPainted()
{
    SoundTable(StatisticsPath()).controller.SetSound(true);
    SoundTable next(StatisticsPath());
    QVERIFY(next.controller.SoundOn());
    QCoreApplication::processEvents();
    QCOMPARE(next.loadings, 0);
    next.sound.TableShown();
    QCOMPARE(next.loadings, 1);
    next.sound.TableShown();
    next.controller.DealOrDraw();
    QCOMPARE(next.loadings, 1);
    QCOMPARE(next.player.cues.size(), std::size_t(1));
}

QTEST_GUILESS_MAIN(TableSoundTest)
#include "tst_TableSound.moc"

// While one of the game's boxes waits for the player's answer, no command changes the hand,
// the money, the game or the statistics: not the option menu's, the bet menu's or the Game
// submenu's items, fired as the desktop tray's menu fires them while the box does not block
// it, nor the keys or the session's own slots. The answer then takes the game on exactly as
// it would have without them, and Exit still ends the game at once.
#include "game/GameVariant.h"
#include "session/TableController.h"
#include "strategy/HoldVerdict.h"
#include "tablewindow/GameMenus.h"
#include "tablewindow/TableWindow.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

namespace {

enum class Question { DoubleUpOffer, Lost, MoneyGone, NotEnoughMoney, Trainer };

// The table, its saved game in a folder of its own.
struct Table {
    QTemporaryDir dir;
    TableWindow form{nullptr, dir.filePath("statistics.json")};
    TableController& game = form.Controller();

    Table()
    {
        game.SavedGame().ExeDir = (dir.path() + '/').toStdString();
        form.show();
    }
    const GameState& State() const { return game.Game().State(); }
    GameBox::Kind Box() const { return State().box.kind; }
    QMessageBox* OpenBox() const
    {
        return qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    }
    // Answers the open box as the player does, with its button.
    void Answer(QMessageBox::StandardButton button)
    {
        QMessageBox* box = OpenBox();
        QVERIFY(box);
        box->button(button)->click();
        QTRY_VERIFY(OpenBox() != box);
    }
    void WriteSavedGame(const QByteArray& lines)
    {
        QFile file(dir.filePath("Quintaro.ini"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(lines);
    }
    // The game's lifetime figures in the statistics file, by game id.
    QJsonObject Lifetime() const
    {
        game.WaitForStatistics();
        QFile file(dir.filePath("statistics.json"));
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QJsonDocument::fromJson(file.readAll()).object().value("lifetime").toObject();
    }
    // Plays the deal (held as dealt) and the draw, each box answered `answer`, till `until`.
    void PlayUntil(const std::function<bool()>& until, QMessageBox::StandardButton answer)
    {
        for (int step = 0; step < 400 && !until(); ++step) {
            if (Box() == GameBox::Kind::DoubleUpOffer)
                Answer(answer);
            else if (Box() == GameBox::Kind::MoneyGone)
                Answer(QMessageBox::Yes); // play on
            else if (Box() != GameBox::Kind::None)
                Answer(QMessageBox::Ok);
            else if (State().inDouble)
                game.ChooseCard(2);
            else
                game.DealOrDraw();
        }
        QVERIFY2(until(), "the question never came");
    }
    void BringTo(Question question)
    {
        switch (question) {
        case Question::DoubleUpOffer:
            PlayUntil([this] { return Box() == GameBox::Kind::DoubleUpOffer; }, QMessageBox::No);
            break;
        case Question::Lost:
            PlayUntil([this] { return Box() == GameBox::Kind::Lost && State().inDouble; },
                      QMessageBox::Yes);
            break;
        case Question::MoneyGone:
            WriteSavedGame("[Game]\r\nCash=0\r\nBet=1\r\n");
            game.RestoreGame();
            game.DealOrDraw();
            break;
        case Question::NotEnoughMoney:
            WriteSavedGame("[Game]\r\nCash=3\r\nBet=5\r\n");
            game.RestoreGame();
            game.DealOrDraw();
            break;
        case Question::Trainer:
            game.SetTrainer(true);
            PlayUntil(
                [this] {
                    if (!State().inDraw || Box() != GameBox::Kind::None)
                        return false;
                    for (int slot = 1; slot <= HandSize; ++slot)
                        if (State().held[slot])
                            game.ChooseCard(slot); // every card thrown away
                    return Strategy::JudgeHold(game.Analysis().Sums(), game.Game()).GivesAway();
                },
                QMessageBox::No);
            game.DealOrDraw();
            break;
        }
    }
};

// What a command may not change while a box waits.
struct Snapshot {
    GameState state;
    std::string game;
    QJsonObject lifetime;
    bool savedGame = false;

    static Snapshot Of(const Table& table)
    {
        return {table.State(), std::string(table.game.Variant().id), table.Lifetime(),
                QFile::exists(table.dir.filePath("Quintaro.ini"))};
    }
};

using Command = std::function<void(Table&)>;

// An item of the menus by its name. The desktop tray's menu shares the option menu's items
// (only its submenus are its own), and fires them as trigger() does.
QAction* MenuItem(Table& table, const QString& name)
{
    table.form.Menus().DesktopTrayMenu();
    return table.form.findChild<QAction*>(name);
}

Command Trigger(const char* name)
{
    return [name](Table& table) {
        QAction* item = MenuItem(table, name);
        QVERIFY2(item, name);
        item->trigger();
    };
}

} // namespace

Q_DECLARE_METATYPE(Question)
Q_DECLARE_METATYPE(Command)

class QuestionsWaitTest : public QObject {
    Q_OBJECT

private slots:
    void commandsWaitForTheAnswer_data();
    void commandsWaitForTheAnswer();
    void theMenusFollowTheGamesState();
    void exitEndsTheGameAtOnce();
};

void QuestionsWaitTest::commandsWaitForTheAnswer_data()
{
    QTest::addColumn<Question>("question");
    QTest::addColumn<Command>("command");
    const std::pair<const char*, Question> questions[] = {
        {"double it?", Question::DoubleUpOffer}, {"you lost", Question::Lost},
        {"no money left", Question::MoneyGone}, {"not enough money", Question::NotEnoughMoney},
        {"trainer", Question::Trainer}};
    const std::pair<const char*, Command> commands[] = {
        {"New", Trigger("New1")},
        {"Restore Game", Trigger("Open1")},
        {"Backup Game", Trigger("SaveGame1")},
        {"Game: Jacks or Better 9/6", Trigger("GameMnu_jacks-9-6")},
        {"Game: Deuces Wild", Trigger("GameMnu_deuces-wild")},
        {"bet $5", Trigger("BetMnu3")},
        {"bet $10", Trigger("BetMnu4")},
        {"Deck Picture: Beach", Trigger("MnuBeach1")},
        {"Trainer", Trigger("Trainer1")},
        // The session's slots themselves, as a host that ignores a disabled item would
        // reach them, and the keys sent past the box.
        {"slot: new game", [](Table& t) { t.game.NewGame(); }},
        {"slot: choose a game", [](Table& t) { t.game.ChooseGame("bonus-8-5"); }},
        {"slot: choose a stake", [](Table& t) { t.game.ChooseStake(2); }},
        {"slot: restore", [](Table& t) { t.game.RestoreGame(); }},
        {"slot: backup", [](Table& t) { t.game.BackUpGame(); }},
        {"slot: deal or draw", [](Table& t) { t.game.DealOrDraw(); }},
        {"slot: card 3", [](Table& t) { t.game.ChooseCard(3); }},
        {"slot: hint", [](Table& t) { t.game.ShowBestHold(); }},
        {"keys Space, 2, H", [](Table& t) {
             for (const Qt::Key key : {Qt::Key_Space, Qt::Key_2, Qt::Key_H})
                 QTest::keyClick(&t.form, key);
         }},
    };
    for (const auto& [questionName, question] : questions)
        for (const auto& [commandName, command] : commands)
            QTest::addRow("%s, %s", questionName, commandName) << question << command;
}

void QuestionsWaitTest::commandsWaitForTheAnswer()
{
    QFETCH(Question, question);
    QFETCH(Command, command);
    Table table;
    table.BringTo(question);
    QVERIFY(table.OpenBox());
    const GameBox::Kind kind = table.Box();
    QVERIFY(kind != GameBox::Kind::None);
    // The restore and the backup find a saved game that would change the cash and stake.
    table.WriteSavedGame("[Game]\r\nCash=250\r\nBet=5\r\n");
    QFile::remove(table.dir.filePath("Quintaro.ini.bak"));
    const Snapshot before = Snapshot::Of(table);
    const QByteArray savedBefore = [&table] {
        QFile file(table.dir.filePath("Quintaro.ini"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();

    command(table);

    const Snapshot after = Snapshot::Of(table);
    QCOMPARE(table.Box(), kind); // the same box, still waiting
    QVERIFY(table.OpenBox());
    QCOMPARE(after.state.cash, before.state.cash);
    QCOMPARE(after.state.payout, before.state.payout);
    QCOMPARE(after.state.bet, before.state.bet);
    QCOMPARE(after.state.inDraw, before.state.inDraw);
    QCOMPARE(after.state.inDouble, before.state.inDouble);
    QVERIFY(after.state.hand == before.state.hand && after.state.held == before.state.held);
    QCOMPARE(after.game, before.game);
    QCOMPARE(after.lifetime, before.lifetime);
    QFile saved(table.dir.filePath("Quintaro.ini"));
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QCOMPARE(saved.readAll(), savedBefore);

    // The answer goes on from where the box opened, as if nothing had been fired.
    const QJsonObject classic = before.lifetime.value("quintaro").toObject();
    const int handsBefore = classic.value("hands").toInt();
    switch (question) {
    case Question::DoubleUpOffer: // No: the win collected
        table.Answer(QMessageBox::No);
        QCOMPARE(table.State().cash, before.state.cash + before.state.payout);
        QCOMPARE(table.Lifetime().value("quintaro").toObject().value("hands").toInt(),
                 handsBefore + 1);
        break;
    case Question::Lost: // the loss taken
        table.Answer(QMessageBox::Ok);
        QCOMPARE(table.State().cash, before.state.cash);
        QCOMPARE(table.State().payout, 0);
        QVERIFY(!table.State().inDouble);
        QCOMPARE(table.Lifetime().value("quintaro").toObject().value("hands").toInt(),
                 handsBefore + 1);
        break;
    case Question::MoneyGone: // Yes: a new game, its first hand staked
        table.Answer(QMessageBox::Yes);
        QCOMPARE(table.State().cash, 99);
        QVERIFY(table.State().inDraw);
        break;
    case Question::NotEnoughMoney: // read: the hand stays unstaked
        table.Answer(QMessageBox::Ok);
        QCOMPARE(table.State().cash, 3);
        QVERIFY(!table.State().inDraw);
        break;
    case Question::Trainer: // No: back to the hold
        table.Answer(QMessageBox::No);
        QVERIFY(table.State().inDraw);
        QVERIFY(table.State().held == before.state.held);
        QCOMPARE(table.State().cash, before.state.cash);
        break;
    }
    QCOMPARE(table.Box(), GameBox::Kind::None);
    QCOMPARE(table.game.Variant().id, "quintaro");
    const QStringList games = table.Lifetime().keys();
    QVERIFY2(games == QStringList{"quintaro"} || games.isEmpty(), qPrintable(games.join(' ')));
}

// The enabled states follow the game: between hands everything, a hand in play no stake or
// game, a box open not even New or the saved game; and back once it is answered.
void QuestionsWaitTest::theMenusFollowTheGamesState()
{
    Table table;
    GameMenus& menus = table.form.Menus();
    const auto* stakeButton = table.form.findChild<QWidget*>("BetBtn1");
    const auto enabled = [&] {
        return QList<bool>{stakeButton->isEnabled(), menus.gameMenuItem->isEnabled(),
                           menus.gameItems.back()->isEnabled(), menus.stakeItems[2]->isEnabled(),
                           menus.newGame->isEnabled(), menus.restoreGame->isEnabled(),
                           menus.backupGame->isEnabled(), menus.exitGame->isEnabled()};
    };
    using L = QList<bool>;
    QCOMPARE(enabled(), (L{true, true, true, true, true, true, true, true}));
    table.game.DealOrDraw();
    QCOMPARE(enabled(), (L{false, false, false, false, true, true, true, true}));
    table.BringTo(Question::DoubleUpOffer);
    QCOMPARE(enabled(), (L{false, false, false, false, false, false, false, true}));
    table.Answer(QMessageBox::No);
    QCOMPARE(enabled(), (L{true, true, true, true, true, true, true, true}));
    // A new game in the middle of a hand leaves no hand in play.
    table.game.DealOrDraw();
    table.game.NewGame();
    QCOMPARE(enabled(), (L{true, true, true, true, true, true, true, true}));
}

void QuestionsWaitTest::exitEndsTheGameAtOnce()
{
    Table table;
    table.BringTo(Question::DoubleUpOffer);
    const QJsonObject lifetime = table.Lifetime();
    QSignalSpy closed(&table.form, &TableWindow::Closed);
    table.form.Menus().exitGame->trigger();
    QCOMPARE(closed.count(), 1);
    QVERIFY(!table.form.isVisible());
    QCOMPARE(table.Lifetime(), lifetime); // the hand on the table is not counted
}

QTEST_MAIN(QuestionsWaitTest)
#include "tst_QuestionsWait.moc"

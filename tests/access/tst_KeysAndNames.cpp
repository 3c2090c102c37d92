// The table without the mouse: each key against the click it stands for, in each state of
// a hand, and the names a screen reader gets for the controls.
#include "cardview/CardView.h"
#include "game/GameVariant.h"
#include "platform/FlatButton.h"
#include "platform/HelpViewer.h"
#include "platform/HelpWindow.h"
#include "session/BoxTexts.h"
#include "session/PlayerMoney.h"
#include "session/TableController.h"
#include "session/TrainerQuestion.h"
#include "strategy/DrawCounts.h"
#include "strategy/HoldValue.h"
#include "tablewindow/GameMenus.h"
#include "tablewindow/TableWindow.h"
#include "tests/BoxAnswerer.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QtTest>


namespace {

// What a key or a click may change.
struct TableState {
    bool inDraw, inDouble;
    std::array<bool, 5> held;
    std::array<bool, 6> faceDown;
    std::int32_t cash, payout;
    QString status;
    friend bool operator==(const TableState&, const TableState&) = default;
};

TableState StateOf(TableWindow& form)
{
    const GameEngine& game = form.Controller().Game();
    const GameState& now = game.State();
    TableState state{now.inDraw, now.inDouble, {}, {}, now.cash, now.payout,
                     form.findChild<QLabel*>("Label10")->text()};
    for (int slot = 1; slot <= 5; ++slot)
        state.held[std::size_t(slot - 1)] = now.held[slot];
    for (int view = 1; view <= 6; ++view)
        state.faceDown[std::size_t(view - 1)] = game.IsFaceDown(view);
    return state;
}

QString Spoken(QObject* control, QAccessible::Text kind = QAccessible::Name)
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
    return accessible ? accessible->text(kind) : QStringLiteral("<none>");
}

QString CardName(CardCode code)
{
    static const char* const ranks[] = {"Ace", "Two",  "Three", "Four", "Five",  "Six", "Seven",
                                        "Eight", "Nine", "Ten", "Jack", "Queen", "King"};
    static const char* const suits[] = {"hearts", "diamonds", "clubs", "spades"}; // code order
    return QString("%1 of %2").arg(ranks[CardRank(code) - 1],
                                   suits[CardSuitNo(code) - 1]);
}

struct Table {
    TableWindow form;
    BoxAnswerer boxes{&form};

    Table()
    {
        form.show();
        form.activateWindow();
    }
    CardView* CardAt(int view) { return form.findChild<CardView*>(QString("Cardz%1").arg(view)); }
    // A key or a click, and the answers to the boxes it opens.
    void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(&form, Qt::Key(key), modifiers);
        WaitForTheBoxes(form.Controller());
    }
    void Click(int view)
    {
        QTest::mouseClick(CardAt(view), Qt::LeftButton);
        WaitForTheBoxes(form.Controller());
    }
    // Deals and draws until a hand wins and its double-up is taken (a win comes long
    // before the money runs out; the bound keeps a fault from looping for ever).
    void IntoADoubleUp()
    {
        for (int hand = 0; hand < 50 && !form.Controller().Game().State().inDouble; ++hand) {
            Key(Qt::Key_Space);
            boxes.answers = {QMessageBox::Yes};
            Key(Qt::Key_Space);
        }
        boxes.answers.clear();
    }
};

// Presses `control` as a screen reader does, through its action interface, and lets the
// press take effect (it comes after the reader's call has returned).
bool PressAsAScreenReader(QWidget* control)
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
    QAccessibleActionInterface* actions = accessible ? accessible->actionInterface() : nullptr;
    if (!actions || !actions->actionNames().contains(QAccessibleActionInterface::pressAction()))
        return false;
    actions->doAction(QAccessibleActionInterface::pressAction());
    QTest::qWait(20);
    return true;
}

enum class Stage { BeforeTheFirstDeal, WaitingForTheDraw, AfterTheDraw, DoubleUp };

void BringTo(Table& table, Stage stage)
{
    switch (stage) {
    case Stage::BeforeTheFirstDeal: break;
    case Stage::WaitingForTheDraw: table.Key(Qt::Key_Space); break;
    case Stage::AfterTheDraw:
        table.Key(Qt::Key_Space);
        table.Key(Qt::Key_Space); // a win is offered the double-up: No
        break;
    case Stage::DoubleUp:
        table.IntoADoubleUp();
        QVERIFY2(table.form.Controller().Game().State().inDouble, "no hand won in fifty");
        break;
    }
}

} // namespace

Q_DECLARE_METATYPE(Stage)

class KeysAndNamesTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void slotKeysGiveTheSlotClicks_data();
    void slotKeysGiveTheSlotClicks();
    void slotKeysPickDuringADoubleUp();
    void deckKeysGiveTheDeckClick_data();
    void deckKeysGiveTheDeckClick();
    void hintKeyHoldsTheBestCards();
    void trainerQuestionsAHoldWorthLess_data();
    void trainerQuestionsAHoldWorthLess();
    void menuAndHelpKeys();
    void heldDownOrModifiedKeysDoNothing();
    void controlsHaveNames();
    void theWindowIsAFrameNamedByItsTitle();
    void aScreenReadersPressIsTheClick_data();
    void aScreenReadersPressIsTheClick();
    void cardNamesFollowTheTable();
    void aCasinoGamesRowsAndItsJokerAreSaid();

private:
    // Each test a new player's data directory: a trainer switched on is kept in it.
    std::unique_ptr<QTemporaryDir> dataHome_;
};

void KeysAndNamesTest::init()
{
    dataHome_ = std::make_unique<QTemporaryDir>();
    qputenv("XDG_DATA_HOME", dataHome_->path().toLocal8Bit());
}

void KeysAndNamesTest::slotKeysGiveTheSlotClicks_data()
{
    QTest::addColumn<Stage>("stage");
    QTest::addColumn<int>("slot");
    QTest::addColumn<bool>("acts");
    for (int slot = 1; slot <= 5; ++slot) {
        QTest::addRow("before the first deal, %d", slot) << Stage::BeforeTheFirstDeal << slot << false;
        QTest::addRow("waiting for the draw, %d", slot) << Stage::WaitingForTheDraw << slot << true;
        QTest::addRow("after the draw, %d", slot) << Stage::AfterTheDraw << slot << false;
    }
}

void KeysAndNamesTest::slotKeysGiveTheSlotClicks()
{
    QFETCH(Stage, stage);
    QFETCH(int, slot);
    QFETCH(bool, acts);
    Table table;
    BringTo(table, stage);
    const TableState before = StateOf(table.form);
    table.Key(Qt::Key_0 + slot);
    const TableState afterKey = StateOf(table.form);
    QCOMPARE(afterKey == before, !acts);
    // The click undoes what the key did: both turn the same card.
    table.Click(slot);
    QVERIFY(StateOf(table.form) == before);
    if (acts) {
        QCOMPARE(afterKey.held[std::size_t(slot - 1)], !before.held[std::size_t(slot - 1)]);
        QCOMPARE(afterKey.faceDown[std::size_t(slot - 1)], !before.faceDown[std::size_t(slot - 1)]);
    }
}

void KeysAndNamesTest::slotKeysPickDuringADoubleUp()
{
    Table table;
    BringTo(table, Stage::DoubleUp);
    const TableState before = StateOf(table.form);
    table.Key(Qt::Key_1); // the dealer's card: nothing, as its click
    QVERIFY(StateOf(table.form) == before);
    table.boxes.answers = {QMessageBox::No};
    table.Key(Qt::Key_3);
    // The pick turned the third slot up and settled: lost, or won and the offer refused.
    QVERIFY(!table.form.Controller().Game().State().inDouble);
    QVERIFY(!table.form.Controller().Game().IsFaceDown(3));
    QVERIFY(!table.boxes.texts.isEmpty());
}

void KeysAndNamesTest::deckKeysGiveTheDeckClick_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::newRow("space") << int(Qt::Key_Space) << Qt::KeyboardModifiers();
    QTest::newRow("enter") << int(Qt::Key_Return) << Qt::KeyboardModifiers();
    QTest::newRow("keypad enter") << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier);
}

void KeysAndNamesTest::deckKeysGiveTheDeckClick()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    Table table;
    const GameEngine& game = table.form.Controller().Game();
    table.Key(key, modifiers);
    QVERIFY(game.State().inDraw);
    QCOMPARE(game.State().cash, 99);
    table.Key(key, modifiers);
    QVERIFY(!game.State().inDraw);

    table.IntoADoubleUp();
    const TableState before = StateOf(table.form);
    table.Key(key, modifiers); // the deck's click does nothing during a double-up
    QVERIFY(StateOf(table.form) == before);
}

void KeysAndNamesTest::hintKeyHoldsTheBestCards()
{
    Table table;
    const GameEngine& game = table.form.Controller().Game();
    const TableState fresh = StateOf(table.form);
    table.Key(Qt::Key_H);
    QVERIFY(StateOf(table.form) == fresh);

    const Strategy::DrawCounts counts;
    const Strategy::PayoutSums sums(counts, PayTable::Classic());
    for (int hand = 0; hand < 5; ++hand) {
        table.Key(Qt::Key_Space);
        const Strategy::HoldValue best = Strategy::BestHold(sums, Strategy::DealtHandOf(game));
        table.Key(Qt::Key_H);
        for (int slot = 1; slot <= 5; ++slot) {
            QCOMPARE(game.State().held[slot], best.Holds(slot));
            QCOMPARE(game.IsFaceDown(slot), !best.Holds(slot));
        }
        // The hint with its worth: with the Expert chart's line where the line has room.
        const QString worth = CentsMoneyText(best.ExpectedPayout()) + " per $1";
        QVERIFY2(StateOf(table.form).status.startsWith(QString("Hint: "))
                     && StateOf(table.form).status.contains(worth),
                 qPrintable(StateOf(table.form).status));
        table.Key(Qt::Key_Space);
        const TableState drawn = StateOf(table.form);
        table.Key(Qt::Key_H); // after the draw: nothing
        QVERIFY(StateOf(table.form) == drawn);
    }
}

void KeysAndNamesTest::trainerQuestionsAHoldWorthLess_data()
{
    QTest::addColumn<bool>("trainer");
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    QTest::newRow("trainer off") << false << QMessageBox::No;
    QTest::newRow("trainer on, No goes back to the hold") << true << QMessageBox::No;
    QTest::newRow("trainer on, Yes draws") << true << QMessageBox::Yes;
}

// Keyboard only, as a player would: Space deals, H holds the best cards, 1 changes the
// first card's hold, Space draws; the Trainer item is checked from the option menu.
void KeysAndNamesTest::trainerQuestionsAHoldWorthLess()
{
    QFETCH(bool, trainer);
    QFETCH(QMessageBox::StandardButton, answer);
    Table table;
    const GameEngine& game = table.form.Controller().Game();
    QVERIFY(!table.form.Controller().TrainerOn());
    if (trainer)
        table.form.Menus().trainer->trigger();
    QCOMPARE(table.form.Controller().TrainerOn(), trainer);

    Strategy::AnalysisTables tables;
    for (int hand = 0;; ++hand) { // a deal whose best hold is worth more than its change
        QVERIFY(hand < 50);
        table.Key(Qt::Key_Space);
        table.Key(Qt::Key_H);
        table.Key(Qt::Key_1);
        if (Strategy::JudgeHold(tables.Sums(), game).GivesAway())
            break;
        table.Key(Qt::Key_Space);
        QTRY_VERIFY(!game.State().inDraw && QApplication::activeModalWidget() == nullptr);
    }
    const QString question =
        BoxText(TrainerQuestion(Strategy::JudgeHold(tables.Sums(), game), game.State()));
    table.boxes.answers = {answer};
    table.boxes.texts.clear();
    table.Key(Qt::Key_Space);
    QTRY_VERIFY(!game.BoxOpen()); // the box answered, and any double-up offer after it
    // The question, and before its last paragraph the chart's lines for the hold and the deal.
    const QString shown = table.boxes.texts.isEmpty() ? QString() : table.boxes.texts.first();
    const QString asking = QString(question).replace('\r', '\n');
    const qsizetype lastParagraph = asking.lastIndexOf(QStringLiteral("\n\n"));
    const bool asked = shown.startsWith(asking.left(lastParagraph) + u'\n')
        && shown.endsWith(asking.mid(lastParagraph))
        && (shown.contains(QStringLiteral("Your hold: ")) || shown.contains(QStringLiteral("fits no line")));
    QCOMPARE(asked, trainer);
    QCOMPARE(game.State().inDraw, trainer && answer == QMessageBox::No);
}

void KeysAndNamesTest::menuAndHelpKeys()
{
    Table table;
    QMenu* options = table.form.Menus().optionMenu;
    QMenu* bets = table.form.Menus().stakeMenu;
    // A screen reader's press opens the two buttons' menus as a click does.
    QVERIFY(PressAsAScreenReader(table.form.findChild<FlatButton*>("MenuBtn1")));
    QTRY_VERIFY(options->isVisible());
    options->close();
    QVERIFY(PressAsAScreenReader(table.form.findChild<FlatButton*>("BetBtn1")));
    QTRY_VERIFY(bets->isVisible());
    bets->close();
    table.Key(Qt::Key_F10);
    QTRY_VERIFY(options->isVisible());
    QCOMPARE(options->pos(), table.form.findChild<FlatButton*>("MenuBtn1")->mapToGlobal(QPoint(0, 20)));
    options->close();
    table.Key(Qt::Key_B);
    QTRY_VERIFY(bets->isVisible());
    bets->close();
    table.Key(Qt::Key_Space); // while the hand waits for its draw the bet is fixed
    table.Key(Qt::Key_B);
    QTest::qWait(50);
    QVERIFY(!bets->isVisible());

    HelpViewer help({QStringLiteral(QNTARO_HELP_DIR)});
    table.form.SetHelpViewer(&help);
    table.Key(Qt::Key_F1);
    QVERIFY(help.Window() && help.Window()->isVisible());
    help.Quit();
}

void KeysAndNamesTest::heldDownOrModifiedKeysDoNothing()
{
    Table table;
    const TableState fresh = StateOf(table.form);
    table.Key(Qt::Key_Space, Qt::ControlModifier);
    table.Key(Qt::Key_Space, Qt::AltModifier);
    QVERIFY(StateOf(table.form) == fresh);
    QKeyEvent repeated(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, " ", true);
    QApplication::sendEvent(&table.form, &repeated);
    QVERIFY(StateOf(table.form) == fresh);
}

void KeysAndNamesTest::theWindowIsAFrameNamedByItsTitle()
{
    Table table;
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&table.form);
    QVERIFY(window);
    QCOMPARE(window->role(), QAccessible::Window); // a frame, over AT-SPI
    QCOMPARE(window->text(QAccessible::Name), QString("Quintaro 2.02a"));
}

void KeysAndNamesTest::aScreenReadersPressIsTheClick_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<Stage>("stage");
    QTest::addColumn<int>("key"); // the key that stands for the same click
    QTest::newRow("deck, deals") << "Cardz6" << Stage::BeforeTheFirstDeal << int(Qt::Key_Space);
    QTest::newRow("deck, draws") << "Cardz6" << Stage::WaitingForTheDraw << int(Qt::Key_Space);
    QTest::newRow("first card") << "Cardz1" << Stage::WaitingForTheDraw << int(Qt::Key_1);
    QTest::newRow("fifth card") << "Cardz5" << Stage::WaitingForTheDraw << int(Qt::Key_5);
    QTest::newRow("a double-up pick") << "Cardz3" << Stage::DoubleUp << int(Qt::Key_3);
}

void KeysAndNamesTest::aScreenReadersPressIsTheClick()
{
    QFETCH(QString, control);
    QFETCH(Stage, stage);
    QFETCH(int, key);
    // The two tables deal different cards (each window has its own clock and generator), so
    // they are compared through what the press and the key changed, not card for card.
    Table byKey, byPress;
    BringTo(byKey, stage);
    BringTo(byPress, stage);
    const TableState beforeKey = StateOf(byKey.form), beforePress = StateOf(byPress.form);
    byKey.Key(key);
    QVERIFY(PressAsAScreenReader(byPress.form.findChild<QWidget*>(control)));
    const TableState afterKey = StateOf(byKey.form), afterPress = StateOf(byPress.form);
    QCOMPARE(afterPress.inDraw, afterKey.inDraw);
    QCOMPARE(afterPress.inDouble == beforePress.inDouble, afterKey.inDouble == beforeKey.inDouble);
    QCOMPARE(afterPress.faceDown != beforePress.faceDown, afterKey.faceDown != beforeKey.faceDown);
    QCOMPARE(afterPress.held != beforePress.held, afterKey.held != beforeKey.held);
    QVERIFY(!(afterPress == beforePress));
}

void KeysAndNamesTest::controlsHaveNames()
{
    Table table;
    const auto named = [&](const char* control) { return Spoken(table.form.findChild<QWidget*>(control)); };
    for (int slot = 1; slot <= 5; ++slot) {
        QCOMPARE(Spoken(table.CardAt(slot)), QString("No card"));
        QCOMPARE(Spoken(table.CardAt(slot), QAccessible::Description), table.CardAt(slot)->toolTip());
    }
    QCOMPARE(Spoken(table.CardAt(6)), QString("Deck"));
    // A new game shows its amounts without the dollar sign.
    QCOMPARE(named("CashLabel1"), QString("Cash: 100"));
    QCOMPARE(named("PayoutLabel1"), QString("Payout: 0"));
    QCOMPARE(named("BetLabel1"), QString("Bet: $1"));
    QCOMPARE(named("Label10"), QString("Click on the deck to deal."));
    QCOMPARE(named("Label1"), QString("Royal flush - 500 : 1"));
    QCOMPARE(named("MenuBtn1"), QString("Option menu"));
    QCOMPARE(named("BetBtn1"), QString("Change bet amount"));
    QCOMPARE(named("MinimizeBtn1"), QString("Minimize"));
    QCOMPARE(named("ExitBtn1"), QString("Close"));
    QCOMPARE(named("AboutLabel1"), QString("About Quintaro 2.0"));

    table.form.SetPayRowColour(7, clYellow);
    QCOMPARE(named("Label7"), QString("Three of a kind - 5 : 1, lit"));
    table.form.SetPayRowColour(7, clSilver);
    QCOMPARE(named("Label7"), QString("Three of a kind - 5 : 1"));
}

void KeysAndNamesTest::cardNamesFollowTheTable()
{
    Table table;
    const GameEngine& game = table.form.Controller().Game();
    table.Key(Qt::Key_Space);
    QCOMPARE(Spoken(table.form.findChild<QWidget*>("CashLabel1")), QString("Cash: $99"));
    for (int slot = 1; slot <= 5; ++slot)
        QCOMPARE(Spoken(table.CardAt(slot)), CardName(game.State().hand[slot]) + ", held");
    table.Key(Qt::Key_2);
    QCOMPARE(Spoken(table.CardAt(2)), QString("Face down"));
    table.Key(Qt::Key_Space);
    for (int slot = 1; slot <= 5; ++slot) // no hold once the hand is drawn
        QCOMPARE(Spoken(table.CardAt(slot)), CardName(game.State().hand[slot]));
    for (int row = 1; row <= 9; ++row) {
        auto* label = table.form.findChild<QLabel*>(QString("Label%1").arg(row));
        const bool lit = label->palette().color(QPalette::WindowText) == QColor(255, 255, 0);
        QCOMPARE(Spoken(label).endsWith(", lit"), lit);
    }
}

// Joker Poker's eleven rows by what they pay at the stake, the one lit, the window by the
// game's name, and the joker by its own.
void KeysAndNamesTest::aCasinoGamesRowsAndItsJokerAreSaid()
{
    QTemporaryDir dir; // the game chosen is kept there, not for the other tests' windows
    TableWindow form(nullptr, dir.filePath("statistics.json"));
    BoxAnswerer boxes(&form);
    form.show();
    form.Menus().GameItem(*FindGameVariant("joker-poker"))->trigger();
    const auto row = [&](int row) { return Spoken(form.findChild<QWidget*>(QString("PayRow%1").arg(row))); };
    QCOMPARE(Spoken(&form), QString("Joker Poker - Quintaro 2.02a"));
    QCOMPARE(row(1), QString("Natural royal flush - 800 : 1"));
    QCOMPARE(row(11), QString("Kings or better - 1 : 1"));
    form.Menus().StakeItem(1)->trigger();
    QCOMPARE(row(1), QString("Natural royal flush - 250 : 1"));
    QCOMPARE(Spoken(form.findChild<QWidget*>("BetLabel1")), QString("Bet: $1"));

    const GameEngine& game = form.Controller().Game();
    int jokerSlot = 0;
    for (int hand = 0; hand < 100 && jokerSlot == 0; ++hand) {
        QTest::keyClick(&form, Qt::Key_Space);
        WaitForTheBoxes(form.Controller());
        for (int slot = 1; slot <= 5; ++slot)
            if (game.State().hand[slot] == JokerCode)
                jokerSlot = slot;
        if (jokerSlot == 0) {
            QTest::keyClick(&form, Qt::Key_Space); // a win's double-up: No
            WaitForTheBoxes(form.Controller());
        }
    }
    QVERIFY2(jokerSlot != 0, "no joker in a hundred deals");
    QCOMPARE(Spoken(form.findChild<QWidget*>(QString("Cardz%1").arg(jokerSlot))),
             QString("Joker, held"));
    const int lit = HandEvaluator(game.PayTableInUse()).CategoryOf(game.State().hand);
    for (int category = 1; category <= 11; ++category)
        QCOMPARE(row(category).endsWith(", lit"), category == lit);
}

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationDisplayName("Quintaro 2.02a");
    KeysAndNamesTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_KeysAndNames.moc"

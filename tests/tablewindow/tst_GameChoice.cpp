// The Game menu at work in the window: each casino game's pay rows, stakes and name, the
// lit row, what the royal flush pays by the stake, a restored stake the game does not offer,
// and the classic game exactly as it was when the player comes back to it.
#include "game/GameVariant.h"
#include "session/TableController.h"
#include "tablewindow/GameMenus.h"
#include "tablewindow/PayRowBand.h"
#include "tablewindow/PayRowLabel.h"
#include "tablewindow/TableWindow.h"
#include "tests/BoxAnswerer.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QColor Yellow(255, 255, 0), Silver(192, 192, 192);

QColor TextColour(const QWidget* label) { return label->palette().color(QPalette::WindowText); }

// "name:caption" of every stake the bet menu shows.
QStringList ShownStakes(GameMenus& menus)
{
    QStringList stakes;
    for (const QAction* item : menus.stakeMenu->actions())
        if (item->isVisible())
            stakes << item->objectName() + ":" + item->text();
    return stakes;
}

// A table whose statistics, and so its kept game, live in a folder of its own.
struct Table {
    QTemporaryDir dir;
    TableWindow form{nullptr, dir.filePath("statistics.json")};
    BoxAnswerer boxes{&form};

    GameMenus& Menus() { return form.Menus(); }
    void Choose(const char* id) { Menus().GameItem(*FindGameVariant(id))->trigger(); }
    void ChooseStake(int stake) { Menus().StakeItem(stake)->trigger(); }
    QLabel* Label(const QString& name) { return form.findChild<QLabel*>(name); }
    PayRowLabel* CasinoRow(int row) { return form.findChild<PayRowLabel*>(QString("PayRow%1").arg(row)); }
    QString Text(const char* name) { return Label(name)->text(); }
};

} // namespace

class GameChoiceTest : public QObject {
    Q_OBJECT

private slots:
    void theMenuDealsAGameWithItsRowsStakesAndName_data();
    void theMenuDealsAGameWithItsRowsStakesAndName();
    void theRowsFitBetweenTheCardsAndTheStatusLine_data();
    void theRowsFitBetweenTheCardsAndTheStatusLine();
    void theRoyalFlushPaysLessBelowFiveCoins_data();
    void theRoyalFlushPaysLessBelowFiveCoins();
    void theHandsRowIsLitInEveryRow();
    void theGameIsChosenBetweenHandsOnly();
    void aRestoredStakeTheGameDoesNotOfferIsTheNearest();
    void theKeptGameIsCheckedAtStart();
};

void GameChoiceTest::theMenuDealsAGameWithItsRowsStakesAndName_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("top");    // the row above the others
    QTest::addColumn<QString>("bottom"); // the royal flush's
    for (const GameVariant& game : GameVariants().subspan(1)) {
        const int rows = game.payTable.Rows();
        QTest::newRow(game.name.data())
            << QString::fromUtf8(game.id)
            << QString::fromStdString(std::string(game.payTable.RowName(rows)) + " - "
                                      + std::to_string(game.payTable.multiplier[std::size_t(rows)]) + " : 1")
            << QString::fromStdString(std::string(game.payTable.RowName(1)) + " - 800 : 1");
    }
}

void GameChoiceTest::theMenuDealsAGameWithItsRowsStakesAndName()
{
    QFETCH(QString, id);
    QFETCH(QString, top);
    QFETCH(QString, bottom);
    Table table;
    const QStringList classicRows = [&] {
        QStringList rows;
        for (int row = 1; row <= 9; ++row)
            rows << table.Text(qPrintable(QString("Label%1").arg(row)));
        return rows;
    }();
    const QStringList classicStakes = ShownStakes(table.Menus());
    table.ChooseStake(10);
    table.form.show();

    table.Choose(qPrintable(id));
    const GameVariant& game = table.form.Controller().Variant();
    QCOMPARE(QString::fromUtf8(game.id), id);
    QVERIFY(table.Menus().GameItem(game)->isChecked());
    const int rows = game.payTable.Rows();
    QCOMPARE(table.form.PayRows().Rows().size(), rows);
    for (int row = 1; row <= 9; ++row)
        QVERIFY(!table.Label(QString("Label%1").arg(row))->isVisible());
    for (int row = 1; row <= rows; ++row) {
        PayRowLabel* label = table.CasinoRow(row);
        QCOMPARE(table.form.PayRows().Row(row), label);
        QVERIFY(label->isVisible());
        QCOMPARE(label->Hand(), QString::fromUtf8(game.payTable.RowName(row).data()));
        QCOMPARE(TextColour(label), Silver);
    }
    QVERIFY(!table.CasinoRow(rows + 1)->isVisible());
    QCOMPARE(table.CasinoRow(rows)->text(), top);
    QCOMPARE(table.CasinoRow(1)->text(), bottom);
    QCOMPARE(ShownStakes(table.Menus()), (QStringList{"CoinMnu1:$&1", "CoinMnu2:$&2", "CoinMnu3:$&3",
                                                      "CoinMnu4:$&4", "CoinMnu5:$&5"}));
    QVERIFY(table.Menus().StakeItem(5)->isChecked());
    QCOMPARE(table.Text("BetLabel1"), QString("Bet: $5"));
    const QString name = QString::fromUtf8(game.name);
    QCOMPARE(table.Text("TitleLabel1"), "Quintaro 2.02b - " + name);
    QCOMPARE(table.Label("TitleLabel1")->size(), table.Label("TitleLabel1")->sizeHint());
    QCOMPARE(table.form.windowTitle(), name + " - Quintaro 2.02a");

    table.Choose("quintaro");
    QVERIFY(table.Menus().gameItems.front()->isChecked());
    for (int row = 1; row <= 9; ++row) {
        QLabel* label = table.Label(QString("Label%1").arg(row));
        QVERIFY(label->isVisible());
        QCOMPARE(label->text(), classicRows[row - 1]);
        QCOMPARE(TextColour(label), Silver);
        QCOMPARE(table.form.PayRows().Row(row), label);
    }
    for (int row = 1; row <= PayRowBand::MostRows; ++row)
        QVERIFY(!table.CasinoRow(row)->isVisible());
    QCOMPARE(ShownStakes(table.Menus()), classicStakes);
    QVERIFY(table.Menus().StakeItem(1)->isChecked());
    QCOMPARE(table.Text("BetLabel1"), QString("Bet: $1"));
    QCOMPARE(table.Text("TitleLabel1"), QString("Quintaro 2.02b"));
    QCOMPARE(table.form.windowTitle(), QString("Quintaro 2.02a"));
}

void GameChoiceTest::theRowsFitBetweenTheCardsAndTheStatusLine_data()
{
    QTest::addColumn<QString>("id");
    for (const GameVariant& game : GameVariants().subspan(1))
        QTest::newRow(game.name.data()) << QString::fromUtf8(game.id);
}

// Every row inside the felt between the cards (bottom 136) and the status line's box (top
// 270), right of the cash's box (right 233); its name and amount apart; each row's letters
// clear of the next row's.
void GameChoiceTest::theRowsFitBetweenTheCardsAndTheStatusLine()
{
    QFETCH(QString, id);
    Table table;
    table.Choose(qPrintable(id));
    const QList<QLabel*> rows = table.form.PayRows().Rows();
    for (int row = 1; row <= rows.size(); ++row) {
        const auto* label = static_cast<PayRowLabel*>(rows[row - 1]);
        const QFontMetrics metrics = label->fontMetrics();
        const QRect letters(label->x(), label->y(), label->width(), metrics.height());
        QVERIFY2(letters.top() > 136 && letters.bottom() < 270 && letters.left() > 233
                     && letters.right() < TableWindow::ClientWidth - 10,
                 qPrintable(label->text()));
        QVERIFY2(metrics.horizontalAdvance(label->Hand()) + metrics.horizontalAdvance("  ")
                         + metrics.horizontalAdvance(label->Amount()) <= label->width(),
                 qPrintable(label->text()));
        QVERIFY2(label->height() >= metrics.height(), qPrintable(label->text()));
        if (row > 1) {
            const QLabel* below = rows[row - 2];
            // From this row's cap tops to the lowest descender of its letters.
            const int inkBottom = label->y() + metrics.ascent() + metrics.descent();
            const int capTopBelow = below->y() + metrics.ascent() - metrics.capHeight();
            QVERIFY2(inkBottom <= capTopBelow + 1, qPrintable(label->text()));
            QVERIFY(below->y() > label->y());
        }
    }
}

void GameChoiceTest::theRoyalFlushPaysLessBelowFiveCoins_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<int>("stake");
    QTest::addColumn<QString>("royal");
    QTest::newRow("1 coin") << "jacks-9-6" << 1 << "Royal flush - 250 : 1";
    QTest::newRow("4 coins") << "jacks-9-6" << 4 << "Royal flush - 250 : 1";
    QTest::newRow("5 coins") << "jacks-9-6" << 5 << "Royal flush - 800 : 1";
    QTest::newRow("Deuces Wild, 4 coins") << "deuces-wild" << 4 << "Natural royal flush - 250 : 1";
}

// The stake chosen from the bet menu; the other rows pay the same at every stake.
void GameChoiceTest::theRoyalFlushPaysLessBelowFiveCoins()
{
    QFETCH(QString, id);
    QFETCH(int, stake);
    QFETCH(QString, royal);
    Table table;
    table.Choose(qPrintable(id));
    const QString straightFlush = table.CasinoRow(2)->text();
    table.ChooseStake(3);
    table.ChooseStake(stake);
    QCOMPARE(table.CasinoRow(1)->text(), royal);
    QCOMPARE(table.CasinoRow(1)->Amount(), royal.section(' ', -3, -3));
    QCOMPARE(table.CasinoRow(2)->text(), straightFlush);
    QCOMPARE(table.Text("BetLabel1"), QString("Bet: $%1").arg(stake));
    QVERIFY(table.Menus().StakeItem(stake)->isChecked());
}

// Each row of the game with the most rows lights, on the screen too, and goes out again;
// a hand the game deals lights its own row.
void GameChoiceTest::theHandsRowIsLitInEveryRow()
{
    Table table;
    table.form.show();
    table.Choose("double-double-bonus-9-6");
    for (int row = 1; row <= 13; ++row) {
        PayRowLabel* label = table.CasinoRow(row);
        table.form.SetPayRowColour(row, clYellow);
        QCOMPARE(TextColour(label), Yellow);
        const QImage shown = label->grab().toImage();
        bool yellowShown = false;
        for (int y = 0; y < shown.height() && !yellowShown; ++y)
            for (int x = shown.width() / 2; x < shown.width(); ++x) { // the amount's column
                const QColor pixel = shown.pixelColor(x, y);
                yellowShown = yellowShown
                    || (pixel.red() > 200 && pixel.green() > 200 && pixel.blue() < 100);
            }
        QVERIFY2(yellowShown, qPrintable(label->text()));
        table.form.SetPayRowColour(row, clSilver);
        QCOMPARE(TextColour(label), Silver);
    }

    const GameEngine& game = table.form.Controller().Game();
    const HandEvaluator evaluator(game.PayTableInUse());
    for (int hand = 0; hand < 15; ++hand) { // as long as the money lasts at five coins
        table.form.Controller().DealOrDraw();
        const int category = evaluator.CategoryOf(game.State().hand);
        for (int row = 1; row <= 13; ++row)
            QCOMPARE(TextColour(table.CasinoRow(row)), row == category ? Yellow : Silver);
        table.form.Controller().DealOrDraw(); // a win's double-up: No
        WaitForTheBoxes(table.form.Controller());
    }
}

// As the bet button, the Game menu waits for the hand on the table to end.
void GameChoiceTest::theGameIsChosenBetweenHandsOnly()
{
    Table table;
    QAction* gameMenu = table.Menus().gameMenuItem;
    table.form.Controller().DealOrDraw();
    QVERIFY(!gameMenu->isEnabled());
    QVERIFY(!table.Menus().GameItem(*FindGameVariant("deuces-wild"))->isEnabled());
    table.form.Controller().DealOrDraw();
    WaitForTheBoxes(table.form.Controller());
    QVERIFY(gameMenu->isEnabled());
    table.Choose("deuces-wild");
    QCOMPARE(table.form.Controller().Variant().id, "deuces-wild");
}

// A saved $10 in a casino game: five coins, its menu item checked, its royal flush's
// amount, and the reason on the status line until the next deal.
void GameChoiceTest::aRestoredStakeTheGameDoesNotOfferIsTheNearest()
{
    Table table;
    table.form.Controller().SavedGame().ExeDir = (table.dir.path() + '/').toStdString();
    QFile saved(table.dir.filePath("Quintaro.ini"));
    QVERIFY(saved.open(QIODevice::WriteOnly));
    saved.write("[Game]\r\nCash=250\r\nBet=10\r\n");
    saved.close();
    table.Choose("joker-poker");
    table.ChooseStake(2);
    table.Menus().restoreGame->trigger();
    QCOMPARE(table.Text("BetLabel1"), QString("Bet: $5"));
    QVERIFY(table.Menus().StakeItem(5)->isChecked());
    QCOMPARE(table.CasinoRow(1)->Amount(), QString("800"));
    QCOMPARE(table.Text("CashLabel1"), QString("250"));
    QCOMPARE(table.Text("Label10"), QString("Saved bet $10 not offered: the bet is $5."));
    QVERIFY(table.boxes.texts.isEmpty());
    table.form.Controller().DealOrDraw();
    QCOMPARE(table.Text("Label10"), QString("Click on the deck to change."));
    QCOMPARE(table.Text("CashLabel1"), QString("$245"));
}

void GameChoiceTest::theKeptGameIsCheckedAtStart()
{
    QTemporaryDir dir;
    const QString statistics = dir.filePath("statistics.json");
    {
        TableWindow first(nullptr, statistics);
        first.Menus().GameItem(*FindGameVariant("bonus-8-5"))->trigger();
    }
    TableWindow second(nullptr, statistics);
    QCOMPARE(second.Controller().Variant().id, "bonus-8-5");
    QCOMPARE(second.PayRows().Rows().size(), 11);
    QCOMPARE(second.findChild<QLabel*>("TitleLabel1")->text(), QString("Quintaro 2.02b - Bonus Poker 8/5"));
    // The menus are built after the choice was dealt.
    QVERIFY(second.Menus().GameItem(*FindGameVariant("bonus-8-5"))->isChecked());
    QVERIFY(second.Menus().StakeItem(5)->isChecked());
}

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationDisplayName("Quintaro 2.02a");
    GameChoiceTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_GameChoice.moc"

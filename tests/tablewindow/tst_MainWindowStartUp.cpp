// The window as the player first sees it.
#include "session/TableController.h"
#include "tablewindow/TableWindow.h"

#include <QApplication>
#include <QLabel>
#include <QtTest>

// One test checks the opening state on a window really shown, the other checks positions row by
// row on a window that is only built.
class MainWindowStartUpTest : public QObject {
    Q_OBJECT

private slots:
    void opensWithTheStartState();
    void tableControlsStandInTheirPlaces_data();
    void tableControlsStandInTheirPlaces();
};

void MainWindowStartUpTest::opensWithTheStartState()
{
    TableWindow form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCOMPARE(form.size(), QSize(402, 302));
    QCOMPARE(form.findChild<QLabel*>("CashLabel1")->text(), QString("100"));
    QCOMPARE(form.findChild<QLabel*>("PayoutLabel1")->text(), QString("0"));
    QCOMPARE(form.findChild<QLabel*>("BetLabel1")->text(), QString("Bet: $1"));
    QCOMPARE(form.findChild<QLabel*>("Label10")->text(), QString("Click on the deck to deal."));
    // The labels above could hold fixed texts, so the game's own state is checked as well: cash
    // and stake must agree with what the player reads.
    QCOMPARE(form.Controller().Game().State().cash, 100);
    QCOMPARE(form.Controller().Game().State().bet, 1);
    // The closing slash lets a file name be appended to the folder directly.
    QVERIFY(QString::fromStdString(form.Controller().SavedGame().ExeDir).endsWith('/'));
}

void MainWindowStartUpTest::tableControlsStandInTheirPlaces_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    // Cardz1 and Cardz5 are the ends of the hand: four steps of 75 from x = 15 give 315.
    QTest::newRow("Cardz1") << "Cardz1" << QRect(15, 40, 71, 96);
    QTest::newRow("Cardz5") << "Cardz5" << QRect(315, 40, 71, 96);
    QTest::newRow("Cardz6") << "Cardz6" << QRect(15, 155, 71, 96);
    QTest::newRow("Label9") << "Label9" << QRect(245, 144, 140, 13);
    QTest::newRow("Label5") << "Label5" << QRect(245, 197, 140, 13);
    QTest::newRow("Label1") << "Label1" << QRect(245, 248, 140, 13);
    QTest::newRow("Label10") << "Label10" << QRect(16, 272, 286, 22);
    QTest::newRow("CashLabel1") << "CashLabel1" << QRect(147, 175, 83, 21);
    QTest::newRow("PayoutLabel1") << "PayoutLabel1" << QRect(149, 147, 48, 22);
    QTest::newRow("BetLabel1") << "BetLabel1" << QRect(329, 271, 60, 22);
    QTest::newRow("BetBtn1") << "BetBtn1" << QRect(310, 273, 18, 18);
}

void MainWindowStartUpTest::tableControlsStandInTheirPlaces()
{
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    TableWindow form;
    // Looked up as a plain QWidget because the rows mix card views, labels and a button.
    const QWidget* control = form.findChild<QWidget*>(name);
    QVERIFY(control);
    // Positions are relative to the window and set when it is built, so no show() is needed.
    QCOMPARE(control->geometry(), geometry);
}

int main(int argc, char* argv[])
{
    // The application object must exist before any widget is created.
    QApplication application(argc, argv);
    QApplication::setApplicationDisplayName("Quintaro 2.02a");
    MainWindowStartUpTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_MainWindowStartUp.moc"

// The window and the statistics file: the trainer setting and the lifetime figures kept
// between runs, the statistics window following the play and its Reset, a damaged file said
// once on the status line, and a data directory that cannot be written.
#include "BoxAnswerer.h"
#include "GameMenus.h"
#include "MainForm.h"

#include "StatisticsWindow.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

namespace {
QString StatusLine(TForm1& form) { return form.findChild<QLabel*>("Label10")->text(); }

// What the statistics window shows in a row, in the session's column (0) or the lifetime's (1).
QString Cell(const StatisticsWindow& window, const QString& row, int column)
{
    const auto* table = window.findChild<QTableWidget*>("StatisticsTable");
    for (int index = 0; index < table->rowCount(); ++index)
        if (table->verticalHeaderItem(index)->text() == row)
            return table->item(index, column)->text();
    return "no row " + row;
}

// Deals and draws with the cards as dealt; a win's double-up is declined.
void PlayHands(TForm1& form, int hands)
{
    for (int hand = 0; hand < hands; ++hand) {
        QTest::keyClick(&form, Qt::Key_Space);
        QTest::keyClick(&form, Qt::Key_Space);
    }
}
} // namespace

class StatisticsWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void trainerIsKeptBetweenRuns();
    void handsAreKeptForTheSessionAndTheLifetime();
    void resetIsAskedFirst();
    void goesIntoTheTrayWithTheTable();
    void damagedFileIsSaidOnceAndPlayGoesOn();
    void unwritableDataDirectoryIsSaidOnce();

private:
    std::unique_ptr<QTemporaryDir> dataHome_;
    QString StatisticsPath() const
    {
        return dataHome_->filePath("tst_StatisticsWindow/statistics.json");
    }
    PlayFigures FiguresOnDisk() const
    {
        std::string notice;
        return StatisticsFile(StatisticsPath()).Load(notice).lifetime;
    }
};

void StatisticsWindowTest::init()
{
    dataHome_ = std::make_unique<QTemporaryDir>();
    qputenv("XDG_DATA_HOME", dataHome_->path().toLocal8Bit());
}

void StatisticsWindowTest::trainerIsKeptBetweenRuns()
{
    {
        TForm1 first;
        QVERIFY(!first.TrainerOn());
        first.Menus().Trainer1->trigger();
        QVERIFY(first.TrainerOn());
    }
    QVERIFY(QFile::exists(StatisticsPath()));
    TForm1 second;
    QVERIFY(second.TrainerOn());
    QVERIFY(second.Menus().Trainer1->isChecked());
    QCOMPARE(StatusLine(second), QString("Click on the deck to deal."));
    second.Menus().Trainer1->trigger();
    TForm1 third;
    QVERIFY(!third.TrainerOn());
}

void StatisticsWindowTest::handsAreKeptForTheSessionAndTheLifetime()
{
    {
        TForm1 first;
        BoxAnswerer boxes(&first);
        first.show();
        PlayHands(first, 2);
        first.Menus().Statistics1->trigger();
        StatisticsWindow* window = first.StatisticsShown();
        QVERIFY(window && window->isVisible());
        QCOMPARE(Cell(*window, "Hands played", 0), QString("2"));
        PlayHands(first, 3); // with the window open, it follows each hand
        QCOMPARE(Cell(*window, "Hands played", 0), QString("5"));
        QCOMPARE(Cell(*window, "Hands played", 1), QString("5"));
        QCOMPARE(Cell(*window, "Staked", 0), QString("$5"));
        QCOMPARE(Cell(*window, "Net", 0),
                 (first.Game().Cash >= 100 ? "$" : "-$") + QString::number(std::abs(first.Game().Cash - 100)));
        QVERIFY(FiguresOnDisk() == first.Lifetime()); // written after each hand
        QCOMPARE(first.Lifetime().hands, 5);
        // A hand dealt but not drawn is not a played hand yet.
        QTest::keyClick(&first, Qt::Key_Space);
        QCOMPARE(FiguresOnDisk().hands, 5);
    }
    TForm1 second;
    BoxAnswerer boxes(&second);
    second.show();
    QCOMPARE(second.Session().Figures().hands, 0);
    QCOMPARE(second.Lifetime().hands, 5);
    PlayHands(second, 1);
    second.Menus().Statistics1->trigger();
    QCOMPARE(Cell(*second.StatisticsShown(), "Hands played", 0), QString("1"));
    QCOMPARE(Cell(*second.StatisticsShown(), "Hands played", 1), QString("6"));
    QCOMPARE(FiguresOnDisk().hands, 6);
}

void StatisticsWindowTest::resetIsAskedFirst()
{
    TForm1 form;
    BoxAnswerer tableBoxes(&form);
    form.show();
    PlayHands(form, 4);
    form.Menus().Statistics1->trigger();
    StatisticsWindow& window = *form.StatisticsShown();
    BoxAnswerer boxes(&window);
    auto* reset = window.findChild<QPushButton*>("ResetLifetime");

    boxes.answers = {QMessageBox::No};
    reset->click();
    QCOMPARE(boxes.texts, QStringList{"Reset the lifetime statistics?\n\nThe figures of all your "
                                      "play so far start again from zero."});
    QCOMPARE(form.Lifetime().hands, 4);
    QCOMPARE(FiguresOnDisk().hands, 4);

    boxes.answers = {QMessageBox::Yes};
    reset->click();
    QVERIFY(form.Lifetime() == PlayFigures{});
    QVERIFY(FiguresOnDisk() == PlayFigures{});
    QCOMPARE(Cell(window, "Hands played", 1), QString("0"));
    QCOMPARE(Cell(window, "Hands played", 0), QString("4")); // the session's own figures stay
    PlayHands(form, 1);
    QCOMPARE(FiguresOnDisk().hands, 1);
}

void StatisticsWindowTest::goesIntoTheTrayWithTheTable()
{
    TForm1 form;
    form.show();
    form.Menus().Statistics1->trigger();
    StatisticsWindow& window = *form.StatisticsShown();
    form.hide(); // as the minimize button does with a tray on the desktop
    QVERIFY(!window.isVisible());
    form.show(); // the tray icon's click
    QVERIFY(window.isVisible());
    // Closed by the player, it stays closed.
    window.close();
    form.hide();
    form.show();
    QVERIFY(!window.isVisible());
}

void StatisticsWindowTest::damagedFileIsSaidOnceAndPlayGoesOn()
{
    QDir().mkpath(QFileInfo(StatisticsPath()).absolutePath());
    QFile damaged(StatisticsPath());
    QVERIFY(damaged.open(QIODevice::WriteOnly));
    damaged.write("{\"trainer\": tr");
    damaged.close();

    TForm1 form;
    BoxAnswerer boxes(&form);
    form.show();
    QCOMPARE(StatusLine(form),
             QString("The statistics file was damaged; it is kept as statistics.json.damaged."));
    QVERIFY(!form.TrainerOn());
    QVERIFY(QFile::exists(StatisticsPath() + ".damaged"));
    QTest::keyClick(&form, Qt::Key_Space);
    QVERIFY(form.Game().InDraw);
    form.Menus().Trainer1->trigger(); // a sound file again
    TForm1 next;
    QVERIFY(next.TrainerOn());
    QCOMPARE(StatusLine(next), QString("Click on the deck to deal."));
}

void StatisticsWindowTest::unwritableDataDirectoryIsSaidOnce()
{
    // The data directory's place is taken by a file: nothing can be made there.
    QFile blocker(QFileInfo(StatisticsPath()).absolutePath());
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    TForm1 form;
    BoxAnswerer boxes(&form);
    form.show();
    form.Menus().Trainer1->trigger();
    QVERIFY(form.TrainerOn()); // the setting holds for this run
    const QString said = StatusLine(form);
    QCOMPARE(said, "The statistics cannot be saved in " + QFileInfo(StatisticsPath()).absolutePath() + ".");
    QTest::keyClick(&form, Qt::Key_Space); // the game plays on
    QVERIFY(form.Game().InDraw);
    form.Menus().Trainer1->trigger();
    QVERIFY(StatusLine(form) != said); // not said again
}

QTEST_MAIN(StatisticsWindowTest)
#include "tst_StatisticsWindow.moc"

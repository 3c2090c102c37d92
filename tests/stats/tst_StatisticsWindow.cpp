// The window and the statistics file: the trainer setting kept between runs, a damaged
// file said once on the status line, and a data directory that cannot be written.
#include "BoxAnswerer.h"
#include "GameMenus.h"
#include "MainForm.h"

#include <QAction>
#include <QLabel>
#include <QtTest>

namespace {
QString StatusLine(TForm1& form) { return form.findChild<QLabel*>("Label10")->text(); }
} // namespace

class StatisticsWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void trainerIsKeptBetweenRuns();
    void damagedFileIsSaidOnceAndPlayGoesOn();
    void unwritableDataDirectoryIsSaidOnce();

private:
    std::unique_ptr<QTemporaryDir> dataHome_;
    QString StatisticsPath() const { return dataHome_->filePath("tst_StatisticsWindow/statistics.json"); }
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

// Backup and restore as the player reaches them, from the option menu of the window: what the
// error box says, and what the file on disk holds afterwards.
#include "FileBytes.h"
#include "session/TableController.h"
#include "tablewindow/GameMenus.h"
#include "tablewindow/TableWindow.h"
#include "tests/BoxAnswerer.h"
#include "tests/FullVolume.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The window with its saved game in `dir`, and the boxes it opens.
struct Window {
    TableWindow form;
    BoxAnswerer boxes;

    explicit Window(const QString& dir) { form.Controller().SavedGame().ExeDir = (dir + '/').toStdString(); }

    void Choose(QAction* GameMenus::*item)
    {
        (form.Menus().*item)->trigger();
        QTRY_VERIFY(QApplication::activeModalWidget() == nullptr);
    }
};

const QByteArray MyNotes = "; my notes\r\n[Game]\r\nCash=4321\r\nBet=5\r\n";

} // namespace

class SavedGameWindowTest : public QObject {
    Q_OBJECT

private slots:
    void backupOnAFullDiskShowsTheBoxAndKeepsTheFile();
    void theBoxShowsTheFilesTextAsItIs_data();
    void theBoxShowsTheFilesTextAsItIs();
};

void SavedGameWindowTest::backupOnAFullDiskShowsTheBoxAndKeepsTheFile()
{
    FullVolume volume;
    QNTARO_REQUIRE_FULL_VOLUME(volume);
    const QString path = volume.FilePath("Quintaro.ini");
    WriteBytes(path, MyNotes);
    QVERIFY(volume.Fill());

    Window window(volume.Path());
    window.Choose(&GameMenus::backupGame);
    QCOMPARE(window.boxes.texts, QStringList{"Unable to write to " + path + "."});
    QCOMPARE(ReadBytes(path), MyNotes);
    QCOMPARE(volume.Entries(), QStringList{"Quintaro.ini"});
}

void SavedGameWindowTest::theBoxShowsTheFilesTextAsItIs_data()
{
    QTest::addColumn<QByteArray>("bet");
    QTest::newRow("bold tags") << QByteArray("<b>7</b>");
    QTest::newRow("an entity") << QByteArray("&lt;7");
    QTest::newRow("a line break tag") << QByteArray("7<br>8");
}

void SavedGameWindowTest::theBoxShowsTheFilesTextAsItIs()
{
    QFETCH(QByteArray, bet);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    WriteBytes(dir.filePath("Quintaro.ini"), "[Game]\r\nBet=" + bet + "\r\n");
    Window window(dir.path());
    window.Choose(&GameMenus::restoreGame);
    const QString expected = "'" + QString::fromLatin1(bet) + "' is not a valid integer value.";
    QCOMPARE(window.boxes.texts, QStringList{expected});
    QCOMPARE(window.boxes.formats, QList<Qt::TextFormat>{Qt::PlainText});
}

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationDisplayName("Quintaro 2.02a");
    SavedGameWindowTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_SavedGameWindow.moc"

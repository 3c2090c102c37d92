// The help layer: finding the document whatever the letter case, showing it at a topic,
// saying so when it is missing, and closing at the end of the program.
#include "DocumentAnchors.h"
#include "platform/HelpViewer.h"
#include "platform/HelpWindow.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QScrollBar>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTimer>
#include <QtTest>

namespace {

// A document long enough to scroll, with topics far down, named both ways HTML allows.
QByteArray FixtureDocument()
{
    // Used before each topic, to push it below the first screen, and after the last, so that the
    // page can scroll far enough to bring that topic to the top of the view.
    QByteArray filler;
    for (int i = 0; i < 60; ++i)
        filler += "<p>Filler paragraph " + QByteArray::number(i) + ".</p>\n";
    // IDH_110 is marked by a name and IDH_ID by an id attribute, so a jump to each tries one of
    // the two forms. The title is what the window's caption is compared with.
    return "<html><head><meta charset=\"utf-8\"><title>Fixture Help</title></head><body>\n"
           "<h1>Contents</h1><p><a href=\"#IDH_110\">The topic</a></p>\n" +
           filler + "<h2><a name=\"IDH_110\">The topic</a></h2>\n" + filler +
           "<h2 id=\"IDH_ID\">The id topic</h2>\n" + filler + "</body></html>\n";
}

void WriteFile(const QString& path, const QByteArray& contents)
{
    QFile file(path);
    // A failed QVERIFY returns from this helper only: the failure is recorded, but the calling
    // test goes on.
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The QFile closes at the end of the function, so the contents are written out before the
    // caller looks for the file.
    file.write(contents);
}

// Shared by the polling timer, which fills it in, and the test, which reads it once the box is
// gone.
struct SeenBox {
    // Stays false when no box was seen, which is how a test notices that the message never came.
    bool shown = false;
    QString title;
    QString text;
};

// Closes the next message box that opens, and tells what it showed.
std::shared_ptr<SeenBox> CloseNextBox()
{
    // Shared ownership, because the timer's callback may still be waiting when the caller has let
    // go of its pointer.
    auto seen = std::make_shared<SeenBox>();
    // Call this before the action that opens the box: that action does not return until the box is
    // closed, and the timer fires inside the box's own event loop.
    auto* poll = new QTimer;
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, [seen, poll] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(widget);
            if (box && box->isVisible()) {
                *seen = {true, box->windowTitle(), box->text()};
                // Title and text are copied before this, as the box may be gone once it is
                // accepted.
                box->accept();
                poll->stop();
                // Deleted later, not at once, since this code runs inside the timer's own signal.
                poll->deleteLater();
                return;
            }
        }
    });
    poll->start();
    // Gives up after 5 seconds if no box came. With poll as the receiver, the call is dropped when
    // the timer has already been deleted.
    QTimer::singleShot(5000, poll, &QObject::deleteLater);
    return seen;
}

} // namespace

// Tests the help layer against small files written into two fresh directories that stand for the
// program's own and the data directory. The usual path is WriteFile, a HelpViewer on those
// directories, SetHelpFile to name the document, then JumpToContext, which finds the file and
// shows it in a HelpWindow. Window() is null until the first successful jump and again after Quit,
// so a test that opens help ends with Quit, and cleanup() checks that no window is left.
class HelpViewerTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void findsTheFileWhateverTheCase_data();
    void findsTheFileWhateverTheCase();
    void searchesBesideTheProgramThenTheDataDirectory();

    void opensAtTheTopic_data();
    void opensAtTheTopic();
    void jumpsAgainInTheSameWindow();
    void missingDocumentSaysSoAndChangesNothing();

    void contentsAndHistoryNavigate();
    void findsTextInThePageAndGoesRound();

    void quitClosesTheWindow();
    void helpWindowDoesNotKeepTheProgramRunning();

private:
    // Removes itself with everything in it when the test object goes, so no test deletes its
    // files.
    QTemporaryDir root_;
    QString exeDir_;
    QString dataDir_;
};

void HelpViewerTest::initTestCase()
{
    // The title expected on the box for a missing document.
    QApplication::setApplicationDisplayName("Quintaro Test");
    QVERIFY(root_.isValid());
}

// Each test starts from two empty directories: beside the program, and the data directory.
void HelpViewerTest::init()
{
    // init() runs before each data row as well as each test, so the counter gives every run its
    // own pair, exe1 and data1, then exe2 and data2, and no row sees the files of another.
    static int run = 0;
    ++run;
    exeDir_ = root_.filePath(QString("exe%1").arg(run));
    dataDir_ = root_.filePath(QString("data%1").arg(run));
    QVERIFY(QDir().mkpath(exeDir_));
    QVERIFY(QDir().mkpath(dataDir_));
}

// The list of top-level widgets includes hidden ones, so a window that was closed but never
// destroyed is caught too.
void HelpViewerTest::cleanup()
{
    // No help window may outlive its test.
    for (QWidget* widget : QApplication::topLevelWidgets())
        QVERIFY2(!qobject_cast<HelpWindow*>(widget), "a help window was left behind");
}

void HelpViewerTest::findsTheFileWhateverTheCase_data()
{
    QTest::addColumn<QStringList>("filesOnDisk");  // a trailing "/" makes a directory
    QTest::addColumn<QString>("asked");
    QTest::addColumn<QString>("found");            // empty: not found

    QTest::newRow("same case") << QStringList{"Qntaro20.hlp"} << "Qntaro20.hlp" << "Qntaro20.hlp";
    QTest::newRow("asked in capitals") << QStringList{"Qntaro20.hlp"} << "Qntaro20.HLP"
                                       << "Qntaro20.hlp";
    QTest::newRow("file in capitals") << QStringList{"QNTARO20.HLP"} << "Qntaro20.hlp"
                                      << "QNTARO20.HLP";
    // These three names need a file system that tells upper from lower case; elsewhere they would
    // all be one file.
    QTest::newRow("exact case preferred") << QStringList{"QNTARO20.HLP", "Qntaro20.HLP",
                                                         "qntaro20.hlp"}
                                          << "Qntaro20.HLP" << "Qntaro20.HLP";
    QTest::newRow("other files only") << QStringList{"Qntaro20.txt", "Quintaro.ini"}
                                      << "Qntaro20.hlp" << "";
    // A matching name is not enough: the entry must be a file.
    QTest::newRow("a directory of that name") << QStringList{"Qntaro20.hlp/"} << "Qntaro20.hlp"
                                              << "";
    // The name is compared as it stands. Passed on as a directory filter, "*" would match the
    // file.
    QTest::newRow("no wildcards") << QStringList{"Qntaro20.hlp"} << "Qntaro20.*" << "";
    QTest::newRow("empty name") << QStringList{"Qntaro20.hlp"} << "" << "";
}

void HelpViewerTest::findsTheFileWhateverTheCase()
{
    QFETCH(QStringList, filesOnDisk);
    QFETCH(QString, asked);
    QFETCH(QString, found);
    for (const QString& name : filesOnDisk) {
        // The trailing "/" only marks the entry as a directory and is cut off before it is made.
        if (name.endsWith('/'))
            QVERIFY(QDir(exeDir_).mkdir(name.chopped(1)));
        else
            WriteFile(QDir(exeDir_).filePath(name), "<p>help</p>");
    }
    // The result has the spelling on disk, not the one asked for. An empty name is kept apart
    // because filePath("") would give the directory itself.
    QCOMPARE(HelpViewer::FindHelpFile(asked, {exeDir_}),
             found.isEmpty() ? QString() : QDir(exeDir_).filePath(found));
}

void HelpViewerTest::searchesBesideTheProgramThenTheDataDirectory()
{
    // The order of the list is the order of the search.
    const QStringList dirs{exeDir_, dataDir_};
    const QString inData = QDir(dataDir_).filePath("qntaro20.hlp");
    const QString besideProgram = QDir(exeDir_).filePath("Qntaro20.hlp");

    QCOMPARE(HelpViewer::FindHelpFile("Qntaro20.hlp", dirs), QString());
    WriteFile(inData, "<p>installed</p>");
    // The call that found nothing a moment ago finds the new file, so a miss must not be
    // remembered.
    QCOMPARE(HelpViewer::FindHelpFile("Qntaro20.HLP", dirs), inData);
    WriteFile(besideProgram, "<p>beside</p>");
    // Both copies exist now and neither has the exact case asked for, so the earlier directory
    // decides.
    QCOMPARE(HelpViewer::FindHelpFile("Qntaro20.HLP", dirs), besideProgram);
    // A directory that does not exist or is not set is passed over.
    QCOMPARE(HelpViewer::FindHelpFile("Qntaro20.hlp", {root_.filePath("gone"), "", dataDir_}),
             inData);

    const QStringList defaults = HelpViewer::DefaultSearchDirs();
    QCOMPARE(defaults.size(), 3);
    QCOMPARE(defaults[0], QCoreApplication::applicationDirPath());
    // For a program in /opt/game/bin this is /opt/game/share/quintaro.
    QCOMPARE(defaults[1], QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../share/quintaro"));
    QVERIFY(QDir::isAbsolutePath(defaults[2]));
    QVERIFY(defaults[2].endsWith("/quintaro"));
}

void HelpViewerTest::opensAtTheTopic_data()
{
    QTest::addColumn<QString>("context");
    QTest::addColumn<bool>("atTop");
    QTest::newRow("a name") << "IDH_110" << false;
    QTest::newRow("an id") << "IDH_ID" << false;
    // An unknown topic is no failure: the jump still succeeds and shows the page from its top.
    QTest::newRow("no such topic") << "IDH_999" << true;
}

void HelpViewerTest::opensAtTheTopic()
{
    QFETCH(QString, context);
    QFETCH(bool, atTop);
    WriteFile(QDir(exeDir_).filePath("Qntaro20.hlp"), FixtureDocument());

    HelpViewer help({exeDir_, dataDir_});
    help.SetHelpFile("Qntaro20.HLP");
    // The name is kept as it was given, while the browser's source below has the spelling found on
    // disk.
    QCOMPARE(help.HelpFile(), QString("Qntaro20.HLP"));
    // Naming the file opens nothing; the window comes with the first jump.
    QVERIFY(!help.Window());
    QVERIFY(help.JumpToContext(context, nullptr));

    HelpWindow* window = help.Window();
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QTextBrowser* browser = window->Browser();
    QCOMPARE(browser->source().toLocalFile(), QDir(exeDir_).filePath("Qntaro20.hlp"));
    QCOMPARE(browser->source().fragment(), context);
    QCOMPARE(window->windowTitle(), QString("Fixture Help"));
    // Read as HTML although the name ends in .hlp.
    QVERIFY(browser->toPlainText().startsWith("Contents"));

    const int scrolled = browser->verticalScrollBar()->value();
    if (atTop) {
        QCOMPARE(scrolled, 0);
    } else {
        const int top = AnchorTop(browser->document(), context);
        // Rules out both -1, for an anchor that was not found, and a topic at the very top, where
        // an unscrolled page would pass.
        QVERIFY(top > 0);
        // Asks repeatedly, because the view may reach its place only after the layout has settled;
        // 2 pixels of difference are allowed.
        QTRY_VERIFY2(qAbs(browser->verticalScrollBar()->value() - top) <= 2,
                     qPrintable(QString("scrolled to %1, topic at %2").arg(scrolled).arg(top)));
    }
    help.Quit();
}

void HelpViewerTest::jumpsAgainInTheSameWindow()
{
    // Only the second directory has the document here, so the jump also depends on the search
    // going on past the first.
    WriteFile(QDir(dataDir_).filePath("Qntaro20.hlp"), FixtureDocument());
    HelpViewer help({exeDir_, dataDir_});
    help.SetHelpFile("Qntaro20.hlp");
    QVERIFY(help.JumpToContext("IDH_110", nullptr));
    HelpWindow* window = help.Window();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QScrollBar* scroll = window->Browser()->verticalScrollBar();
    const int topic = scroll->value();
    QVERIFY(topic > 0);

    // The player scrolls away and closes the window; the next jump brings both back.
    scroll->setValue(0);
    // Closing only hides the window. HelpViewer keeps it, which is why the pointer can be used and
    // compared afterwards.
    window->close();
    QVERIFY(!window->isVisible());
    help.SetHelpFile("Qntaro20.HLP");
    // File and topic are the same as before, so the jump has to scroll even though the address
    // does not change.
    QVERIFY(help.JumpToContext("IDH_110", nullptr));
    QCOMPARE(help.Window(), window);
    QVERIFY(window->isVisible());
    QTRY_COMPARE(scroll->value(), topic);
    help.Quit();
}

void HelpViewerTest::missingDocumentSaysSoAndChangesNothing()
{
    WriteFile(QDir(exeDir_).filePath("Qntaro20.hlp"), FixtureDocument());
    QWidget requester;
    requester.show();
    HelpViewer help({exeDir_, dataDir_});

    // Before any help window: the box, and still no window.
    help.SetHelpFile("Missing.hlp");
    // The watcher must be running before the jump, which blocks while the box is open.
    auto seen = CloseNextBox();
    QVERIFY(!help.JumpToContext("IDH_110", &requester));
    QVERIFY(seen->shown);
    QCOMPARE(seen->title, QString("Quintaro Test"));
    // The message names the file in quotes and both directories that were searched.
    QVERIFY2(seen->text.contains("\"Missing.hlp\"") && seen->text.contains(exeDir_) &&
                 seen->text.contains(dataDir_),
             qPrintable(seen->text));
    QVERIFY(!help.Window());

    // With the help window open: the box, and the window keeps its page and place.
    help.SetHelpFile("Qntaro20.hlp");
    QVERIFY(help.JumpToContext("IDH_110", &requester));
    QVERIFY(QTest::qWaitForWindowExposed(help.Window()));
    QTextBrowser* browser = help.Window()->Browser();
    const QUrl source = browser->source();
    const int scrolled = browser->verticalScrollBar()->value();
    help.SetHelpFile("Missing.hlp");
    seen = CloseNextBox();
    // Asks for a different topic than the one on view, so a jump that wrongly went ahead would
    // change the source.
    QVERIFY(!help.JumpToContext("IDH_ID", &requester));
    QVERIFY(seen->shown);
    QCOMPARE(browser->source(), source);
    QCOMPARE(browser->verticalScrollBar()->value(), scrolled);
    // The failed name stays set; the viewer does not go back to the last one that worked.
    QCOMPARE(help.HelpFile(), QString("Missing.hlp"));
    help.Quit();
}

void HelpViewerTest::contentsAndHistoryNavigate()
{
    WriteFile(QDir(exeDir_).filePath("Qntaro20.hlp"), FixtureDocument());
    HelpViewer help({exeDir_});
    help.SetHelpFile("Qntaro20.hlp");
    QVERIFY(help.JumpToContext("IDH_110", nullptr));
    HelpWindow* window = help.Window();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QTextBrowser* browser = window->Browser();
    auto* back = window->findChild<QAction*>("backAction");
    auto* forward = window->findChild<QAction*>("forwardAction");
    auto* contents = window->findChild<QAction*>("contentsAction");
    QVERIFY(back && forward && contents);
    // Opening at a topic must not itself count as a step in the history, or Back would lead to a
    // page the player never saw.
    QVERIFY(!back->isEnabled());
    QVERIFY(!forward->isEnabled());

    // Goes to the same file without a fragment, which shows it from the top and adds the first
    // step to the history.
    contents->trigger();
    QCOMPARE(browser->verticalScrollBar()->value(), 0);
    QCOMPARE(browser->source().fragment(), QString());
    QVERIFY(back->isEnabled());

    back->trigger();
    QCOMPARE(browser->source().fragment(), QString("IDH_110"));
    // The old scroll position may come back a little after the source does, so this check waits
    // for it.
    QTRY_VERIFY(browser->verticalScrollBar()->value() > 0);
    QVERIFY(forward->isEnabled());
    forward->trigger();
    QCOMPARE(browser->source().fragment(), QString());
    help.Quit();
}

void HelpViewerTest::findsTextInThePageAndGoesRound()
{
    WriteFile(QDir(exeDir_).filePath("Qntaro20.hlp"), FixtureDocument());
    HelpViewer help({exeDir_});
    help.SetHelpFile("Qntaro20.hlp");
    QVERIFY(help.JumpToContext("IDH_110", nullptr));
    HelpWindow* window = help.Window();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QTextBrowser* browser = window->Browser();
    auto* field = window->findChild<QLineEdit*>("findField");
    auto* next = window->findChild<QAction*>("findNextAction");
    auto* previous = window->findChild<QAction*>("findPreviousAction");
    QVERIFY(field && next && previous);

    // Typed letter by letter, in another case than the page's.
    QTest::keyClicks(field, "THE ID TOPIC");
    QCOMPARE(browser->textCursor().selectedText(), QString("The id topic"));
    const int match = browser->textCursor().selectionStart();
    // It stands once on the page: going on, either way, comes round to it again.
    next->trigger();
    // With a single match, the search runs off the end of the page and starts over at the other
    // end, back to the same place.
    QCOMPARE(browser->textCursor().selectionStart(), match);
    previous->trigger();
    QCOMPARE(browser->textCursor().selectionStart(), match);
    // Going round is not reported; the message is kept for text that is not there.
    QVERIFY(window->statusBar()->currentMessage().isEmpty());

    field->setText("no such words");
    // setText sends no key presses, so Return is what asks for this search.
    QTest::keyClick(field, Qt::Key_Return);
    // A failed search leaves the last match selected.
    QCOMPARE(browser->textCursor().selectionStart(), match);
    QVERIFY(window->statusBar()->currentMessage().contains("not on this page"));
    help.Quit();
}

void HelpViewerTest::quitClosesTheWindow()
{
    WriteFile(QDir(exeDir_).filePath("Qntaro20.hlp"), FixtureDocument());
    HelpViewer help({exeDir_});
    help.SetHelpFile("Qntaro20.hlp");
    help.Quit();  // no help window yet: nothing happens
    QVERIFY(!help.Window());

    QVERIFY(help.JumpToContext("IDH_110", nullptr));
    // The QPointer turns null when the window is destroyed. No events are processed between Quit
    // and the check, so Quit has to delete the window itself, not merely hide it or leave it for
    // later.
    QPointer<HelpWindow> window = help.Window();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    help.Quit();
    QVERIFY(!window);
    QVERIFY(!help.Window());
    // A repeated Quit must do no harm.
    help.Quit();

    // Help can still be opened afterwards, in a new window.
    QVERIFY(help.JumpToContext("IDH_110", nullptr));
    QVERIFY(help.Window());
    QVERIFY(help.Window()->isVisible());
    help.Quit();
}

void HelpViewerTest::helpWindowDoesNotKeepTheProgramRunning()
{
    WriteFile(QDir(exeDir_).filePath("Qntaro20.hlp"), FixtureDocument());
    QWidget game;
    game.show();
    HelpViewer help({exeDir_});
    help.SetHelpFile("Qntaro20.hlp");
    QVERIFY(help.JumpToContext("IDH_110", &game));

    // Closing the game's window ends the event loop although help is still on view.
    bool ended = true;
    // Fires as soon as exec() below starts its loop.
    QTimer::singleShot(0, &game, &QWidget::close);
    // A way out if the loop does not end by itself: after 5 seconds it is stopped with status 1,
    // so the test fails instead of hanging.
    QTimer::singleShot(5000, [&ended] {
        ended = false;
        QCoreApplication::exit(1);
    });
    // Qt leaves the loop with 0 when the last window that counts for quitting is closed, so the
    // help window, still visible, must not be one of those.
    QCOMPARE(QApplication::exec(), 0);
    QVERIFY(ended);
    help.Quit();
}

QTEST_MAIN(HelpViewerTest)
#include "tst_HelpViewer.moc"

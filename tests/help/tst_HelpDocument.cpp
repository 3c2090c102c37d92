// The help document the game ships: beside the game in the build tree, opening at its
// contents, and with no link that leads nowhere.
#include "DocumentAnchors.h"
#include "platform/HelpViewer.h"
#include "platform/HelpWindow.h"

#include <QFile>
#include <QScrollBar>
#include <QTextBrowser>
#include <QtTest>

// Checks the shipped help from three sides: the copy beside the game equals the source file byte
// for byte, the viewer opens it at its first block, and its links and anchors match in both
// directions. The link test reads the source into a QTextDocument directly and needs no window.
class HelpDocumentTest : public QObject {
    Q_OBJECT

private slots:
    void liesBesideTheGame();
    void opensAtItsContents();
    void everyLinkLeadsSomewhereAndEverySectionIsListed();

private:
    QByteArray ReadAll(const QString& path)
    {
        QFile file(path);
        // A file that cannot be opened reads as empty.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

void HelpDocumentTest::liesBesideTheGame()
{
    const QString copy = HelpViewer::FindHelpFile("Qntaro20.HLP", {QNTARO_GAME_DIR});
    QVERIFY2(!copy.isEmpty(), "no help document beside the game");
    QCOMPARE(ReadAll(copy), ReadAll(QNTARO_HELP_SOURCE));
}

void HelpDocumentTest::opensAtItsContents()
{
    HelpViewer help({QFileInfo(QNTARO_HELP_SOURCE).absolutePath()});
    help.SetHelpFile("Qntaro20.hlp");
    QVERIFY(help.JumpToContext("IDH_110", nullptr));
    QVERIFY(QTest::qWaitForWindowExposed(help.Window()));
    QTextBrowser* browser = help.Window()->Browser();
    QCOMPARE(help.Window()->windowTitle(), QString("Quintaro Help"));
    // The topic is the document's first block, so the page shows from its beginning.
    QTextDocument* document = browser->document();
    // The first block need not start at 0, as margins can push it down, so its top is measured.
    const int firstTop =
        qRound(document->documentLayout()->blockBoundingRect(document->begin()).top());
    QCOMPARE(AnchorTop(document, "IDH_110"), firstTop);
    QVERIFY(qAbs(browser->verticalScrollBar()->value() - firstTop) <= 2);
    QVERIFY(browser->toPlainText().contains("Contents"));
    help.Quit();
}

void HelpDocumentTest::everyLinkLeadsSomewhereAndEverySectionIsListed()
{
    QTextDocument document;
    document.setHtml(QString::fromUtf8(ReadAll(QNTARO_HELP_SOURCE)));
    const QStringList anchors = AnchorNames(&document);
    const QStringList links = LinkTargets(&document);
    QVERIFY(anchors.contains("IDH_110"));
    // Without enough anchors the loops below would pass having checked next to nothing.
    QVERIFY(anchors.size() > 10);

    for (const QString& link : links) {
        QVERIFY2(link.startsWith('#'), qPrintable("a link out of the document: " + link));
        // mid(1) drops the "#": "#IDH_110" must match the anchor "IDH_110".
        QVERIFY2(anchors.contains(link.mid(1)), qPrintable("a link to nowhere: " + link));
    }
    // The other direction: each section needs a link to it, save IDH_110, which is the contents
    // itself.
    for (const QString& anchor : anchors)
        QVERIFY2(anchor == "IDH_110" || links.contains('#' + anchor),
                 qPrintable("a section missing from the contents: " + anchor));
}

QTEST_MAIN(HelpDocumentTest)
#include "tst_HelpDocument.moc"

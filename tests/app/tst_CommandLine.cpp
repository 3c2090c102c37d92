// The command line: "--version" and "--help" answer and end the program, anything else is
// left to the window as before.
#include "app/CommandLine.h"

#include <QtTest>

#include <sstream>

// Runs HandleCommandLine on a table of argument lists and compares its optional exit status and
// the text it writes to a stream. answers_data fills the table, and Qt Test calls answers once for
// each row.
class CommandLineTest : public QObject {
    Q_OBJECT

private slots:
    void answers_data();
    void answers();
};

void CommandLineTest::answers_data()
{
    const QString version = "Quintaro " QNTARO_VERSION "\n";
    QTest::addColumn<QStringList>("args"); // after the program's name
    QTest::addColumn<bool>("exits");
    QTest::addColumn<QString>("output"); // for --help: how it begins

    QTest::newRow("nothing") << QStringList{} << false << "";
    QTest::newRow("version") << QStringList{"--version"} << true << version;
    QTest::newRow("help") << QStringList{"--help"} << true << "Usage: Qntaro202 ";
    QTest::newRow("the first answer wins") << QStringList{"--version", "--help"} << true << version;
    QTest::newRow("after other words") << QStringList{"game.ini", "-x", "--help"} << true << "Usage: Qntaro202 ";
    QTest::newRow("unknown option") << QStringList{"--fullscreen"} << false << "";
    // Matching is exact: another case, a short form or an attached value keeps an argument from
    // being an answer.
    QTest::newRow("short and odd spellings") << QStringList{"-v", "-h", "--VERSION", "--help=1"} << false << "";
}

void CommandLineTest::answers()
{
    QFETCH(QStringList, args);
    QFETCH(bool, exits);
    QFETCH(QString, output);

    std::ostringstream out;
    // The program's path goes first, as in a real argument list, so the row's own words start at
    // index 1.
    const std::optional<int> status = HandleCommandLine(QStringList{"/usr/bin/Qntaro202"} + args, out);
    QCOMPARE(status.has_value(), exits);
    if (exits)
        QCOMPARE(*status, 0);
    const QString written = QString::fromStdString(out.str());
    // A prefix test, because the help row holds just the start of its line; the newline checks
    // below cover the end.
    QVERIFY2(written.startsWith(output), qPrintable(written));
    // One line, ended.
    QCOMPARE(written.count('\n'), exits ? 1 : 0);
    QCOMPARE(written.endsWith('\n'), exits);
}

QTEST_GUILESS_MAIN(CommandLineTest)
#include "tst_CommandLine.moc"

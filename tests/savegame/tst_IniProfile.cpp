// The INI profile: the rules on a file's text, and the file on disk with its failures.
#include "FileBytes.h"
#include "profile/IniFile.h"
#include "profile/IniProfileText.h"
#include "profile/PlatformError.h"
#include "tests/FullVolume.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <optional>
#include <string>

namespace {

// The copy goes by length, not up to the first zero byte, which the "zero bytes" row depends on.
std::string Text(const QByteArray& bytes) { return bytes.toStdString(); }


// Runs a write that must be refused, and gives the message.
QString RefusedWrite(IniFile& file)
{
    try {
        file.WriteString("Game", "Cash", "250");
    } catch (const PlatformError& error) {
        return QString::fromStdString(error.Message());
    }
    // No caller expects this text, so a write that goes through fails the comparison there. An
    // exception of another type is not caught here and also fails the test.
    return "<written>";
}

// A saved game that a player has annotated and shared with another program.
const QByteArray AnnotatedFile = "; Quintaro saved game\r\n"
                                 "[Window]\r\n"
                                 "Cash=7\r\n"
                                 "\r\n"
                                 "[Game]\r\n"
                                 "; my best run\r\n"
                                 "Cash = 900 \r\n"
                                 "Bet=5\r\n"
                                 "Theme=dark\n"
                                 "\r\n"
                                 "[Other]\r\n"
                                 "Bet=2";

} // namespace

// The first five slots work on text in memory through FindProfileValue() and WithProfileValue();
// those named file... go through IniFile to a real disk. A slot ending in _data fills the table
// for the slot of the same name, which then runs once for each row.
class IniProfileTest : public QObject {
    Q_OBJECT

private slots:
    void findsValues_data();
    void findsValues();
    void writesValues_data();
    void writesValues();
    void writeThenReadGivesTheValue();

    void fileReadsDefaultsWhenMissing();
    void fileWriteCreatesAndReplaces();
    void fileWriteKeepsPermissions();
    void fileWriteRefused_data();
    void fileWriteRefused();
    void fileWriteOnAFullDisk_data();
    void fileWriteOnAFullDisk();
    void fileWithBinaryAndLongLines();
};

// The section looked for is always "Game", whatever spelling the row's text uses. Where found is
// false, value is not looked at.
void IniProfileTest::findsValues_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QByteArray>("value");

    QTest::newRow("plain") << QByteArray("[Game]\r\nCash=250\r\n") << QByteArray("Cash") << true << QByteArray("250");
    QTest::newRow("capitals") << QByteArray("[GAME]\r\nBET=3\r\nCASH=40\r\n") << QByteArray("Cash") << true << QByteArray("40");
    QTest::newRow("lower case") << QByteArray("[game]\nbet=3\n") << QByteArray("Bet") << true << QByteArray("3");
    // Blanks are cut from both ends of the key and of the value, but the one inside "12 x" stays.
    QTest::newRow("blanks around") << QByteArray("[Game]\r\n \t Cash \t= \t12 x \t\r\n") << QByteArray("Cash") << true << QByteArray("12 x");
    // Blanks inside the brackets do not count towards the name, and text behind the closing
    // bracket is ignored.
    QTest::newRow("blanks in header") << QByteArray(" [ Game ] trailing\r\nCash=1\r\n") << QByteArray("Cash") << true << QByteArray("1");
    // An empty value still counts as found, which is what keeps ReadString() from giving the
    // default for it.
    QTest::newRow("empty value") << QByteArray("[Game]\r\nBet=\r\n") << QByteArray("Bet") << true << QByteArray("");
    QTest::newRow("blank value") << QByteArray("[Game]\r\nBet=  \r\n") << QByteArray("Bet") << true << QByteArray("");
    QTest::newRow("second = belongs to the value") << QByteArray("[Game]\r\nBet=1=2\r\n") << QByteArray("Bet") << true << QByteArray("1=2");
    QTest::newRow("last line without break") << QByteArray("[Game]\r\nBet=4") << QByteArray("Bet") << true << QByteArray("4");
    QTest::newRow("last line ends in CR") << QByteArray("[Game]\r\nBet=4\r") << QByteArray("Bet") << true << QByteArray("4");
    // The mark's three bytes must be passed over, or the first line would not begin with a bracket
    // and its section would be lost.
    QTest::newRow("byte-order mark") << QByteArray("\xEF\xBB\xBF[Game]\r\nBet=6\r\n") << QByteArray("Bet") << true << QByteArray("6");
    QTest::newRow("first duplicate key") << QByteArray("[Game]\r\nBet=1\r\nBet=2\r\n") << QByteArray("Bet") << true << QByteArray("1");
    // The search ends with the first section of that name. A later one is not joined to it, so its
    // Bet stays unseen.
    QTest::newRow("first duplicate section") << QByteArray("[Game]\r\nX=1\r\n[Game]\r\nBet=2\r\n") << QByteArray("Bet") << false << QByteArray();
    QTest::newRow("annotated") << AnnotatedFile << QByteArray("Cash") << true << QByteArray("900");
    QTest::newRow("key of another section") << AnnotatedFile << QByteArray("Theme") << true << QByteArray("dark");
    QTest::newRow("missing key") << QByteArray("[Game]\r\nCash=1\r\n") << QByteArray("Bet") << false << QByteArray();
    QTest::newRow("missing section") << QByteArray("[Window]\r\nBet=1\r\n") << QByteArray("Bet") << false << QByteArray();
    QTest::newRow("key before any section") << QByteArray("Bet=1\r\n[Game]\r\n") << QByteArray("Bet") << false << QByteArray();
    QTest::newRow("commented out") << QByteArray("[Game]\r\n;Bet=1\r\n") << QByteArray("Bet") << false << QByteArray();
    // Without the closing bracket no section begins, so Bet belongs to none.
    QTest::newRow("unclosed header is no section") << QByteArray("[Game\r\nBet=1\r\n") << QByteArray("Bet") << false << QByteArray();
    QTest::newRow("empty text") << QByteArray() << QByteArray("Bet") << false << QByteArray();
    // The length is given because a plain C string would end at the first zero: 9 bytes for the
    // header line and 8 for the other make 17. The literal is split before the 1, as \01 would be
    // read as a single octal escape.
    QTest::newRow("zero bytes") << QByteArray("[Game]\0\r\nBet=\0" "1\r\n", 17) << QByteArray("Bet") << true << QByteArray("\0" "1", 2);
}

void IniProfileTest::findsValues()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, key);
    QFETCH(bool, found);
    QFETCH(QByteArray, value);
    const std::optional<std::string> read = FindProfileValue(Text(text), "Game", Text(key));
    QCOMPARE(read.has_value(), found);
    // An empty optional must not be dereferenced, so the value is compared only where one is
    // expected.
    if (found)
        QCOMPARE(*read, Text(value));
}

// Each row is the whole text before and after 250 is written to the key in section "Game", so any
// byte changed elsewhere shows up as well.
void IniProfileTest::writesValues_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<QByteArray>("after");

    QTest::newRow("empty text") << QByteArray() << QByteArray("Cash") << QByteArray("[Game]\r\nCash=250\r\n");
    // The mark has to stay in front of everything, so the new section goes behind it.
    QTest::newRow("only a byte-order mark") << QByteArray("\xEF\xBB\xBF") << QByteArray("Cash")
                                            << QByteArray("\xEF\xBB\xBF[Game]\r\nCash=250\r\n");
    QTest::newRow("replace in place")
        << QByteArray("[Game]\r\nCash=100\r\nBet=1\r\n") << QByteArray("Cash")
        << QByteArray("[Game]\r\nCash=250\r\nBet=1\r\n");
    // Only the characters of the value are exchanged. The key's capitals, the blanks on both sides
    // and the bare line feed stay, and the last line gets no break it did not have.
    QTest::newRow("replace keeps spelling, blanks and line end")
        << QByteArray("[GAME]\nCASH = 9 \t\nBet=1") << QByteArray("Cash")
        << QByteArray("[GAME]\nCASH = 250 \t\nBet=1");
    QTest::newRow("replace empty value")
        << QByteArray("[Game]\r\nCash=\r\n") << QByteArray("Cash") << QByteArray("[Game]\r\nCash=250\r\n");
    // This goes with the reading rule that the first duplicate wins: changing the second would
    // leave a reader with the old value.
    QTest::newRow("replace the first duplicate only")
        << QByteArray("[Game]\r\nCash=1\r\nCash=2\r\n") << QByteArray("Cash")
        << QByteArray("[Game]\r\nCash=250\r\nCash=2\r\n");
    QTest::newRow("annotated file: only the value changes")
        << AnnotatedFile << QByteArray("Cash")
        << QByteArray(AnnotatedFile).replace("Cash = 900 ", "Cash = 250 ");
    // The new line ends in CR LF although the line before it ends in a bare LF; existing breaks
    // are not made uniform.
    QTest::newRow("missing key goes at the end of its section, before the blank line")
        << AnnotatedFile << QByteArray("Score")
        << QByteArray(AnnotatedFile).replace("Theme=dark\n", "Theme=dark\nScore=250\r\n");
    QTest::newRow("missing key in a section of only a header")
        << QByteArray("[Game]\r\n\r\n[Other]\r\n") << QByteArray("Cash")
        << QByteArray("[Game]\r\nCash=250\r\n\r\n[Other]\r\n");
    // The old last line needs a break first, or the new key would run on as part of Bet's value.
    QTest::newRow("missing key after a last line without break")
        << QByteArray("[Game]\r\nBet=1") << QByteArray("Cash") << QByteArray("[Game]\r\nBet=1\r\nCash=250\r\n");
    // The lone CR becomes one whole CR LF, with no blank line between the two keys.
    QTest::newRow("missing key after a last line ending in CR")
        << QByteArray("[Game]\r\nBet=1\r") << QByteArray("Cash") << QByteArray("[Game]\r\nBet=1\r\nCash=250\r\n");
    QTest::newRow("missing section goes at the end")
        << QByteArray("; notes\r\n[Window]\r\nCash=7\r\n") << QByteArray("Cash")
        << QByteArray("; notes\r\n[Window]\r\nCash=7\r\n[Game]\r\nCash=250\r\n");
    QTest::newRow("missing section after a last line without break")
        << QByteArray("[Window]\nCash=7") << QByteArray("Cash")
        << QByteArray("[Window]\nCash=7\r\n[Game]\r\nCash=250\r\n");
}

void IniProfileTest::writesValues()
{
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, key);
    QFETCH(QByteArray, after);
    QCOMPARE(QByteArray::fromStdString(WithProfileValue(Text(before), "Game", Text(key), "250")), after);
}

void IniProfileTest::writeThenReadGivesTheValue()
{
    // Each key of the annotated file, and a new one, in upper case: the written value is read
    // back, and the other keys keep theirs.
    for (const char* key : {"CASH", "BET", "THEME", "NEW"}) {
        // Written under "GAME" and read back under "game", while the text itself says "Game":
        // neither call may depend on the case of the section.
        const std::string written = WithProfileValue(Text(AnnotatedFile), "GAME", key, "-3");
        QCOMPARE(FindProfileValue(written, "game", key), std::optional<std::string>("-3"));
        for (const char* other : {"Cash", "Bet", "Theme"}) {
            // The key just written is left out, as its value is meant to differ. For NEW nothing
            // is left out, and all three old keys are compared.
            if (QByteArray(other).toUpper() != key)
                QCOMPARE(FindProfileValue(written, "Game", other), FindProfileValue(Text(AnnotatedFile), "Game", other));
        }
        // Cash and Bet also stand in other sections, where a write to "Game" must not reach them.
        QCOMPARE(FindProfileValue(written, "Window", "Cash"), std::optional<std::string>("7"));
        QCOMPARE(FindProfileValue(written, "Other", "Bet"), std::optional<std::string>("2"));
    }
}

void IniProfileTest::fileReadsDefaultsWhenMissing()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const IniFile missing(dir.filePath("Quintaro.ini").toStdString());
    QCOMPARE(missing.ReadString("Game", "Bet", "1"), std::string("1"));
    // A directory in place of the file reads as a missing file.
    const IniFile directory(dir.path().toStdString());
    QCOMPARE(directory.ReadString("Game", "Cash", "100"), std::string("100"));

    WriteBytes(dir.filePath("Quintaro.ini"), "[Game]\r\nBet=\r\n");
    // The same object read this path before the file existed, so it has to look at the disk again
    // on each read. The key is there with an empty value, so the default "1" is not used.
    QCOMPARE(missing.ReadString("Game", "Bet", "1"), std::string(""));
    QCOMPARE(missing.ReadString("Game", "Cash", "100"), std::string("100"));
    QCOMPARE(missing.ReadString("Window", "Bet", "1"), std::string("1"));
}

void IniProfileTest::fileWriteCreatesAndReplaces()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("Quintaro.ini");
    IniFile file(path.toStdString());

    file.WriteString("Game", "Cash", "250");
    file.WriteString("Game", "Bet", "5");
    QCOMPARE(ReadBytes(path), QByteArray("[Game]\r\nCash=250\r\nBet=5\r\n"));

    // The file is exchanged behind the object's back. The next write must start from what is on
    // disk now, not from the text it wrote earlier.
    WriteBytes(path, AnnotatedFile);
    file.WriteString("Game", "Cash", "250");
    QCOMPARE(ReadBytes(path), QByteArray(AnnotatedFile).replace("Cash = 900 ", "Cash = 250 "));
    QCOMPARE(file.ReadString("Game", "Cash", "100"), std::string("250"));

    // The new text was renamed into place: no temporary file stays behind.
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{"Quintaro.ini"});
}

void IniProfileTest::fileWriteKeepsPermissions()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("Quintaro.ini");
    WriteBytes(path, "[Game]\r\nCash=1\r\n");
    // A file renamed into place brings its own permissions with it, so the old ones have to be
    // carried over. Read access for the group but not for others is a mix that a newly made file
    // would seldom have by chance.
    const auto permissions = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup;
    QVERIFY(QFile::setPermissions(path, permissions));

    IniFile(path.toStdString()).WriteString("Game", "Cash", "2");
    QCOMPARE(ReadBytes(path), QByteArray("[Game]\r\nCash=2\r\n"));
    // The User bits tell what the current user may do and are reported in addition to the Owner
    // bits, so they are masked out before comparing.
    QCOMPARE(QFile::permissions(path) & ~(QFileDevice::ReadUser | QFileDevice::WriteUser), permissions);
}

void IniProfileTest::fileWriteRefused_data()
{
    // How the player's folder is set up; each way must refuse the write even for root, whom
    // permission bits alone do not stop.
    QTest::addColumn<QString>("setUp");
    // The second string picks the branch in fileWriteRefused() and must match it letter for
    // letter. A string without a branch would leave an empty, writable folder, where the write is
    // not refused.
    QTest::newRow("read-only file") << "read-only file";
    QTest::newRow("read-only new file") << "read-only directory, no file";
    QTest::newRow("writable file in read-only directory") << "read-only directory";
    QTest::newRow("directory is a regular file") << "directory is a file";
    QTest::newRow("directory missing") << "directory missing";
    QTest::newRow("directory in place of the file") << "file is a directory";
}

void IniProfileTest::fileWriteRefused()
{
    QFETCH(QString, setUp);
    QTemporaryDir temp;
    QVERIFY(temp.isValid());
    const QString folder = temp.filePath("Games");
    QString path = folder + "/Quintaro.ini";
    const QByteArray old = AnnotatedFile;
    const auto readOnly = QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    // A directory needs its execute bits for names inside it to be reached; without them even
    // looking up the old file would fail.
    const auto readOnlyDir = readOnly | QFileDevice::ExeOwner | QFileDevice::ExeGroup | QFileDevice::ExeOther;

    QVERIFY(QDir().mkpath(folder));
    if (setUp == "read-only file") {
        WriteBytes(path, old);
        // The folder stays writable here, and a rename asks only for the folder's permission. The
        // refusal therefore has to come from the file's own read-only state.
        QVERIFY(QFile::setPermissions(path, readOnly));
    } else if (setUp == "read-only directory, no file") {
        QVERIFY(QFile::setPermissions(folder, readOnlyDir));
    } else if (setUp == "read-only directory") {
        // The old file must be in place before the folder is closed to new entries.
        WriteBytes(path, old);
        QVERIFY(QFile::setPermissions(folder, readOnlyDir));
    } else if (setUp == "directory is a file") {
        // The folder gives up its name to a regular file, so the path now leads through something
        // that is not a directory.
        QVERIFY(QDir(folder).removeRecursively());
        WriteBytes(folder, old);
    } else if (setUp == "directory missing") {
        path = folder + "/Missing/Quintaro.ini";
    } else if (setUp == "file is a directory") {
        QVERIFY(QDir().mkpath(path));
    }
    // Taken after the set-up and just before the write, so that any entry the refused write leaves
    // behind makes a difference. Where the folder is a file or is empty, the list is empty both
    // times.
    const QStringList entries = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);

    IniFile file(path.toStdString());
    QCOMPARE(RefusedWrite(file), "Unable to write to " + path);

    // Gives the folder its write permission back, so that the temporary directory can delete what
    // is in it at the end.
    if (setUp.startsWith("read-only"))
        QVERIFY(QFile::setPermissions(folder, readOnlyDir | QFileDevice::WriteOwner));
    // Only the rows that put an old file at this path have contents to compare. A file that should
    // not have appeared is caught by the list of entries below.
    if (QFileInfo(path).isFile())
        QCOMPARE(ReadBytes(path), old);
    if (setUp == "directory is a file")
        QCOMPARE(ReadBytes(folder), old);
    // Nothing was added: no new file, no temporary file.
    QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), entries);
}

void IniProfileTest::fileWriteOnAFullDisk_data()
{
    // The new text is as long as the old or longer; either way there is no room for it.
    QTest::addColumn<QByteArray>("old");
    QTest::newRow("annotated file") << AnnotatedFile;
    QTest::newRow("two keys") << QByteArray("[Game]\r\nCash=4321\r\nBet=5\r\n");
    // Empty bytes stand for no file at all, not for a file of length zero; fileWriteOnAFullDisk()
    // then writes nothing beforehand.
    QTest::newRow("no file yet") << QByteArray();
}

void IniProfileTest::fileWriteOnAFullDisk()
{
    QFETCH(QByteArray, old);
    FullVolume volume;
    QNTARO_REQUIRE_FULL_VOLUME(volume);
    const QString path = volume.FilePath("Quintaro.ini");
    // The old file has to be written while there is still room, so this and the list of entries
    // come before Fill().
    if (!old.isEmpty())
        WriteBytes(path, old);
    const QStringList entries = volume.Entries();
    QVERIFY(volume.Fill());

    IniFile file(path.toStdString());
    QCOMPARE(RefusedWrite(file), "Unable to write to " + path);
    // The whole old file, or still none; no temporary file.
    if (old.isEmpty())
        QVERIFY(!QFile::exists(path));
    else
        QCOMPARE(ReadBytes(path), old);
    // The list from before the disk was filled must be found again, so a half-written temporary
    // file would show here.
    QCOMPARE(volume.Entries(), entries);
}

void IniProfileTest::fileWithBinaryAndLongLines()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("Quintaro.ini");
    IniFile file(path.toStdString());

    // Every byte value, a line of 16 MiB with no break, and a key behind it.
    QByteArray noise;
    // 7919 is odd, so its multiples run through all 256 byte values before one repeats; 4096 steps
    // give each value 16 times, line breaks, brackets and zero among them. The largest product,
    // 4095 * 7919, is about 32 million and fits an int.
    for (int i = 0; i < 4096; ++i)
        noise.append(static_cast<char>((i * 7919) & 0xFF));
    const QByteArray longLine(16 * 1024 * 1024, 'x');
    // The long run of x is used twice: as a line without an equals sign before any section, and as
    // the name of a key inside "Game" that has to be passed to reach Bet.
    const QByteArray old = noise + "\r\n" + longLine + "\r\n[Game]\r\n" + longLine + "=1\r\nBet=3\r\n";
    WriteBytes(path, old);

    QElapsedTimer timer;
    timer.start();
    QCOMPARE(file.ReadString("Game", "Bet", "1"), std::string("3"));
    file.WriteString("Game", "Bet", "4");
    // Cash is not in the file yet, so it goes to the end of its section, right behind Bet. All the
    // bytes in front must come through both writes unchanged.
    file.WriteString("Game", "Cash", "9");
    QCOMPARE(ReadBytes(path), QByteArray(old).replace("Bet=3\r\n", "Bet=4\r\nCash=9\r\n"));
    // The limit is generous for one read and two writes of some 32 MiB, but work that grows with
    // the square of a line's length would go far beyond it.
    QVERIFY2(timer.elapsed() < 20000, "reading and writing a large file took too long");
}

// These tests need no window, so the main function made here starts only a core application and
// runs without a display.
QTEST_GUILESS_MAIN(IniProfileTest)
#include "tst_IniProfile.moc"

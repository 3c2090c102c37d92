// The integer conversion of the saved-game file's values, and the error box text.
#include "profile/PlatformError.h"
#include "profile/StrToInt.h"

#include <QtTest>

#include <cstdint>
#include <string>

class StrToIntTest : public QObject {
    Q_OBJECT

private slots:
    void convertsNumbers_data();
    void convertsNumbers();
    void refusesOtherText_data();
    void refusesOtherText();
    void errorBoxAddsOneFullStop_data();
    void errorBoxAddsOneFullStop();
};

void StrToIntTest::convertsNumbers_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<qint32>("value");

    QTest::newRow("zero") << QByteArray("0") << 0;
    QTest::newRow("decimal") << QByteArray("250") << 250;
    QTest::newRow("minus") << QByteArray("-5") << -5;
    QTest::newRow("plus") << QByteArray("+5") << 5;
    QTest::newRow("minus zero") << QByteArray("-0") << 0;
    QTest::newRow("leading zeros") << QByteArray("007") << 7;
    QTest::newRow("many leading zeros") << QByteArray("000000000000002147483647") << 2147483647;
    QTest::newRow("leading blank") << QByteArray(" 12") << 12;
    QTest::newRow("leading blanks and tab") << QByteArray(" \t -12") << -12;
    QTest::newRow("highest") << QByteArray("2147483647") << 2147483647;
    QTest::newRow("lowest") << QByteArray("-2147483648") << qint32(-2147483647 - 1);
    QTest::newRow("dollar hex") << QByteArray("$7FFFFFFF") << 2147483647;
    QTest::newRow("dollar hex all ones") << QByteArray("$FFFFFFFF") << -1;
    QTest::newRow("dollar hex sign bit") << QByteArray("$80000000") << qint32(-2147483647 - 1);
    QTest::newRow("dollar hex lower case") << QByteArray("$ff") << 255;
    QTest::newRow("0x") << QByteArray("0x10") << 16;
    QTest::newRow("0X mixed case") << QByteArray("0X1f") << 31;
    QTest::newRow("x") << QByteArray("x1F") << 31;
    QTest::newRow("X") << QByteArray("X10") << 16;
    QTest::newRow("hex zero") << QByteArray("0x0") << 0;
    QTest::newRow("hex behind blanks") << QByteArray("  $10") << 16;
    QTest::newRow("hex leading zeros are not significant") << QByteArray("$000000001") << 1;
}

void StrToIntTest::convertsNumbers()
{
    QFETCH(QByteArray, text);
    QFETCH(qint32, value);
    QCOMPARE(StrToInt(text.toStdString()), value);
}

void StrToIntTest::refusesOtherText_data()
{
    QTest::addColumn<QByteArray>("text");

    QTest::newRow("empty") << QByteArray("");
    QTest::newRow("blank") << QByteArray(" ");
    QTest::newRow("letters") << QByteArray("abc");
    QTest::newRow("trailing blank") << QByteArray("12 ");
    QTest::newRow("blank inside") << QByteArray("1 2");
    QTest::newRow("trailing letter") << QByteArray("12a");
    QTest::newRow("sign alone") << QByteArray("-");
    QTest::newRow("plus alone") << QByteArray("+");
    QTest::newRow("two signs") << QByteArray("+-5");
    QTest::newRow("blank after sign") << QByteArray("- 5");
    QTest::newRow("decimal point") << QByteArray("1.5");
    QTest::newRow("exponent") << QByteArray("1e3");
    QTest::newRow("thousands separator") << QByteArray("1,000");
    QTest::newRow("one above highest") << QByteArray("2147483648");
    QTest::newRow("one below lowest") << QByteArray("-2147483649");
    QTest::newRow("far too long") << QByteArray("99999999999999999999999999");
    QTest::newRow("0x without digits") << QByteArray("0x");
    QTest::newRow("$ without digits") << QByteArray("$");
    QTest::newRow("x without digits") << QByteArray("x");
    QTest::newRow("signed hex") << QByteArray("-0x10");
    QTest::newRow("plus hex") << QByteArray("+$10");
    QTest::newRow("sign behind $") << QByteArray("$-1");
    QTest::newRow("not a hex digit") << QByteArray("$1G");
    QTest::newRow("blank behind prefix") << QByteArray("0x 10");
    QTest::newRow("nine significant hex digits") << QByteArray("$100000000");
    QTest::newRow("zero byte after digits") << QByteArray("12\0", 3);
    QTest::newRow("zero byte before digits") << QByteArray("\0" "12", 3);
    QTest::newRow("non-ASCII digit") << QByteArray("\xd9\xa1");
}

void StrToIntTest::refusesOtherText()
{
    QFETCH(QByteArray, text);
    const std::string input = text.toStdString();
    try {
        const std::int32_t value = StrToInt(input);
        QFAIL(qPrintable(QString("converted to %1").arg(value)));
    } catch (const PlatformError& error) {
        // The text stands unchanged between the quotes.
        QCOMPARE(error.Message(), "'" + input + "' is not a valid integer value");
    }
}

void StrToIntTest::errorBoxAddsOneFullStop_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("boxText");

    QTest::newRow("conversion") << "'abc' is not a valid integer value"
                                << "'abc' is not a valid integer value.";
    QTest::newRow("write") << "Unable to write to /games/Quintaro.ini"
                           << "Unable to write to /games/Quintaro.ini.";
    QTest::newRow("already ends in one") << "Done." << "Done.";
    QTest::newRow("empty") << "" << ".";
}

void StrToIntTest::errorBoxAddsOneFullStop()
{
    QFETCH(QString, message);
    QFETCH(QString, boxText);
    QCOMPARE(QString::fromStdString(ErrorBoxText(PlatformError(message.toStdString()))), boxText);
}

QTEST_APPLESS_MAIN(StrToIntTest)
#include "tst_StrToInt.moc"

// Money as the program writes it, each style at its edges.
#include "game/Money.h"

#include <QtTest>

#include <limits>

// Two data-driven pairs check how amounts become text: Qt Test runs styles() and cents() once for
// each row that the matching _data slot adds. Whole amounts go through both DollarText and
// SignedDollarText, so one row holds the expected text of each style, while CentsText takes a
// double and has its own table.
class MoneyTest : public QObject {
    Q_OBJECT

private slots:
    void styles_data();
    void styles();
    void cents_data();
    void cents();
};

void MoneyTest::styles_data()
{
    constexpr std::int64_t lowest = std::numeric_limits<std::int64_t>::min();
    QTest::addColumn<qint64>("amount");
    QTest::addColumn<QString>("label");  // the table's labels
    QTest::addColumn<QString>("figure"); // the statistics
    QTest::newRow("zero") << qint64(0) << "$0" << "$0";
    QTest::newRow("win") << qint64(500) << "$500" << "$500";
    // The styles differ only below zero: -5 gives "$-5" as a label and "-$5" as a figure.
    QTest::newRow("loss") << qint64(-5) << "$-5" << "-$5";
    QTest::newRow("lowest stake") << qint64(std::numeric_limits<std::int32_t>::min())
                                  << "$-2147483648" << "-$2147483648";
    // This value has no positive counterpart in 64 bits, so simply negating it to move the sign
    // would overflow.
    QTest::newRow("lowest of all") << qint64(lowest) << "$-9223372036854775808"
                                   << "-$9223372036854775808";
}

void MoneyTest::styles()
{
    QFETCH(qint64, amount);
    QFETCH(QString, label);
    QFETCH(QString, figure);
    QCOMPARE(QString::fromStdString(DollarText(amount)), label);
    QCOMPARE(QString::fromStdString(SignedDollarText(amount)), figure);
}

void MoneyTest::cents_data()
{
    QTest::addColumn<double>("amount");
    QTest::addColumn<QString>("text");
    QTest::newRow("rounded down") << 3.263274746 << "$3.26";
    QTest::newRow("rounded up") << 0.905 << "$0.91";
    QTest::newRow("whole") << 189.0 << "$189.00";
    QTest::newRow("negative") << -0.5 << "$-0.50";
    // The nearest double to 1e40 has these 41 digits; with "$" and ".00" the text takes 45
    // characters.
    QTest::newRow("too long for a small buffer") << 1e40 << "$10000000000000000303786028427003666890752.00";
}

void MoneyTest::cents()
{
    QFETCH(double, amount);
    QFETCH(QString, text);
    QCOMPARE(QString::fromStdString(CentsText(amount)), text);
}

QTEST_APPLESS_MAIN(MoneyTest)
#include "tst_Money.moc"

/*
 * Checks how card codes 1 to 52 turn into a rank, a suit number, a card value and a suit. A table
 * of chosen codes, mostly the first and last of a suit, is compared with all four conversions; a
 * sweep over the whole range then shows that no two codes give the same card. Codes run suit by
 * suit, thirteen to a suit, in the order hearts, diamonds, clubs, spades.
 */
#include "game/CardCode.h"

#include <QtTest>

class CardCodesTest : public QObject {
    Q_OBJECT

private slots:
    void conversions_data();
    void conversions();
    void everyCodeIsOneDistinctCard();
};

void CardCodesTest::conversions_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("rank");
    QTest::addColumn<int>("suitNo");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("suit");

    const int hearts = int(Suit::Hearts), diamonds = int(Suit::Diamonds),
              clubs = int(Suit::Clubs), spades = int(Suit::Spades);
    const int ace = int(Card::Ace), seven = int(Card::Seven), king = int(Card::King);
    QTest::newRow("ace of hearts") << 1 << 1 << 1 << ace << hearts;
    QTest::newRow("seven of hearts") << 7 << 7 << 1 << seven << hearts;
    QTest::newRow("king of hearts") << 13 << 13 << 1 << king << hearts;
    QTest::newRow("ace of diamonds") << 14 << 1 << 2 << ace << diamonds;
    QTest::newRow("king of diamonds") << 26 << 13 << 2 << king << diamonds;
    QTest::newRow("ace of clubs") << 27 << 1 << 3 << ace << clubs;
    QTest::newRow("king of clubs") << 39 << 13 << 3 << king << clubs;
    QTest::newRow("ace of spades") << 40 << 1 << 4 << ace << spades;
    QTest::newRow("king of spades") << 52 << 13 << 4 << king << spades;
}

void CardCodesTest::conversions()
{
    QFETCH(int, code);
    QFETCH(int, rank);
    QFETCH(int, suitNo);
    QFETCH(int, value);
    QFETCH(int, suit);
    QCOMPARE(CardRank(code), rank);
    QCOMPARE(CardSuitNo(code), suitNo);
    QCOMPARE(int(CardOf(code)), value);
    QCOMPARE(int(SuitOf(code)), suit);
}

void CardCodesTest::everyCodeIsOneDistinctCard()
{
    // The card views are told value and suit; each code must give its own pair.
    QSet<int> shown;
    for (int code = 1; code <= 52; ++code) {
        // Puts the code together again from its parts: code 27 has suit number 3 and rank 1, and
        // 13 * 2 + 1 is 27.
        QCOMPARE(13 * (CardSuitNo(code) - 1) + CardRank(code), code);
        shown.insert(int(SuitOf(code)) * 16 + int(CardOf(code)));
    }
    // The set drops duplicates, so two codes with the same packed value and suit would leave fewer
    // than 52 entries.
    QCOMPARE(shown.size(), 52);
}

QTEST_APPLESS_MAIN(CardCodesTest)
#include "tst_CardCodes.moc"

// What a screen reader says of a card's place in German and French, from the translations the
// build made: the empty and the face-down slot, and a card's whole name in the language's own
// order and words (never a German or French value and suit around an English "of").
#include "cardview/CardView.h"

#include <QApplication>
#include <QTranslator>
#include <QtTest>

#include <memory>
#include <optional>

namespace {

// A slot shows a card face up, its back, or no card at all.
struct Shown {
    std::optional<Card> card;
    Suit suit = Suit::Spades;
    CardBack back = CardBack::Default;
};

Shown Face(Card card, Suit suit = Suit::Spades)
{
    Shown shown;
    shown.card = card;
    shown.suit = suit;
    return shown;
}

Shown Back(CardBack back)
{
    Shown shown;
    shown.back = back;
    return shown;
}

} // namespace

Q_DECLARE_METATYPE(Shown)

class TranslatedCardNamesTest : public QObject {
    Q_OBJECT

private slots:
    void spokenName_data();
    void spokenName();
    void cleanup() { translator_.reset(); }

private:
    std::unique_ptr<QTranslator> translator_;
};

void TranslatedCardNamesTest::spokenName_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<Shown>("shown");
    QTest::addColumn<QString>("spoken");
    const Shown noCard = Back(CardBack::Empty);
    const Shown faceDown = Back(CardBack::Fishes1);
    const Shown joker = Face(Card::Joker);
    QTest::newRow("de: no card") << "de" << noCard << "Keine Karte";
    QTest::newRow("de: face down") << "de" << faceDown << "Verdeckt";
    QTest::newRow("de: three of hearts") << "de" << Face(Card::Three, Suit::Hearts) << "Herz-Drei";
    QTest::newRow("de: queen of diamonds") << "de" << Face(Card::Queen, Suit::Diamonds) << "Karo-Dame";
    QTest::newRow("de: joker") << "de" << joker << "Joker";
    QTest::newRow("fr: no card") << "fr" << noCard << "Aucune carte";
    QTest::newRow("fr: face down") << "fr" << faceDown << "Face cachée";
    QTest::newRow("fr: three of diamonds") << "fr" << Face(Card::Three, Suit::Diamonds)
                                           << "trois de carreau";
    QTest::newRow("fr: ace of clubs") << "fr" << Face(Card::Ace, Suit::Clubs) << "as de trèfle";
    QTest::newRow("fr: joker") << "fr" << joker << "joker";
    // Without a translation the words are the program's own.
    QTest::newRow("en: no card") << "" << noCard << "No card";
    QTest::newRow("en: ten of hearts") << "" << Face(Card::Ten, Suit::Hearts) << "Ten of hearts";
}

void TranslatedCardNamesTest::spokenName()
{
    QFETCH(QString, language);
    QFETCH(Shown, shown);
    QFETCH(QString, spoken);
    if (!language.isEmpty()) {
        translator_ = std::make_unique<QTranslator>();
        QVERIFY(translator_->load(QLocale(language), "quintaro", "_",
                                  QNTARO_BUILD_TRANSLATION_DIR));
        QCoreApplication::installTranslator(translator_.get());
    }
    CardView view;
    view.SetBack(shown.back);
    if (shown.card) {
        view.SetCard(*shown.card);
        view.SetSuit(shown.suit);
    }
    view.SetShowsBack(!shown.card);
    QCOMPARE(view.SpokenName(), spoken);
}

QTEST_MAIN(TranslatedCardNamesTest)
#include "tst_TranslatedCardNames.moc"

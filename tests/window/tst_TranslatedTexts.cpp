// The game in German and French: every text of the engine and the session reaches the window
// translated, English stays exactly as it was, and each translated text fits the place the
// fixed-size window shows it in, in the window's own fonts.
#include "BestHoldHint.h"
#include "GameTexts.h"
#include "GameVariant.h"
#include "HandKind.h"
#include "HoldVerdict.h"
#include "Money.h"
#include "PayRowBand.h"
#include "PayRowLabel.h"
#include "PlatformError.h"
#include "StatisticsStore.h"
#include "StatisticsTableModel.h"
#include "StatisticsWindow.h"
#include "StrToInt.h"
#include "TableController.h"
#include "TableTexts.h"
#include "TableWindow.h"
#include "TrainerQuestion.h"

#include <QHeaderView>
#include <QLabel>
#include <QTableView>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include <memory>

namespace {

// A hold of `held` cards worth `perDollar` for each dollar staked.
Strategy::HoldValue Hold(int held, std::int64_t perDollar)
{
    Strategy::HoldValue hold;
    hold.slotMask = (1u << held) - 1;
    hold.held = held;
    hold.draws = 1;
    hold.totalPayout = perDollar;
    return hold;
}

// The trainer's question with the widest amounts and cards it can hold.
std::string WidestTrainerQuestion(int bestHeld)
{
    GameState state;
    state.bet = 10;
    for (int slot = 1; slot <= HandSize; ++slot)
        state.hand[slot] = CardCode(9 + 13 * (slot % 4)); // tens
    return TrainerQuestion({Hold(0, 1), Hold(bestHeld, 800)}, state);
}

// Every text the engine and the session send through the TableView, with amounts in them,
// and the saved game's errors.
std::vector<std::string> EngineTexts()
{
    std::vector<std::string> texts = {
        GameTexts::ClickToDeal, GameTexts::ClickToChange, GameTexts::ChooseACard,
        GameTexts::NoMoneyLeft, GameTexts::YouLost,
        GameTexts::NotEnoughMoney + DollarText(10) + GameTexts::NotEnoughMoneyEnd,
        GameTexts::CurrentPayout + DollarText(8000) + GameTexts::OfferToDouble,
        "Bet: " + DollarText(10), WidestTrainerQuestion(0), WidestTrainerQuestion(2)};
    for (const char* hint : GameTexts::SlotHints)
        texts.push_back(hint);
    texts.push_back(GameTexts::DoubleUpHints[0]);
    for (int held = 0; held <= HandSize; ++held)
        texts.push_back(HintText(Hold(held, 800)));
    // The saved game's error boxes.
    try {
        StrToInt("12x");
    } catch (const PlatformError& error) {
        texts.push_back(ErrorBoxText(error));
    }
    texts.push_back(ErrorBoxText(PlatformError("Unable to write to /home/player/Quintaro.ini")));
    return texts;
}

// The status line's texts: the game's, the hint's and the notices it may show.
QStringList StatusLineTexts()
{
    QStringList texts;
    for (const std::string& text : {std::string(GameTexts::ClickToDeal),
                                    std::string(GameTexts::ClickToChange),
                                    std::string(GameTexts::ChooseACard)})
        texts << TranslatedTableText(text);
    for (int held = 0; held <= HandSize; ++held)
        texts << TranslatedTableText(HintText(Hold(held, 800)));
    texts << QCoreApplication::translate("TableController",
                                         "Saved bet %1 not offered: the bet is %2.")
                 .arg("$10", "$5");
    // The store's notices; those that name a file or folder are shortened in its name.
    texts << StatisticsStore::tr("Statistics were written by a later version of Quintaro.")
          << StatisticsStore::tr("Statistics file unreadable; figures not kept.")
          << StatisticsStore::tr("Damaged statistics kept as %1.").arg("")
          << StatisticsStore::tr("The statistics cannot be saved in %1.").arg("");
    return texts;
}

void VerifyFits(const QFontMetrics& metrics, const QString& text, int width, const char* place)
{
    const int advance = metrics.horizontalAdvance(text);
    QVERIFY2(advance <= width, qPrintable(QStringLiteral("%1: \"%2\" is %3 px wide, the place %4")
                                              .arg(place, text)
                                              .arg(advance)
                                              .arg(width)));
}

} // namespace

class TranslatedTextsTest : public QObject {
    Q_OBJECT

private slots:
    void englishStaysAsItIs();
    void piecedTextsKeepTheirPieces_data();
    void piecedTextsKeepTheirPieces();
    void everyEngineTextIsTranslated_data();
    void everyEngineTextIsTranslated();
    void textsFitTheTable_data();
    void textsFitTheTable();
    void statisticsHeadersFitTheirColumns_data();
    void statisticsHeadersFitTheirColumns();

private:
    void Speak(const QString& language);
    std::unique_ptr<QTranslator> translator_;
};

void TranslatedTextsTest::Speak(const QString& language)
{
    translator_ = std::make_unique<QTranslator>();
    QVERIFY(translator_->load(QLocale(language), "quintaro", "_", QNTARO_BUILD_TRANSLATION_DIR));
    QCoreApplication::installTranslator(translator_.get());
}

// With no translation loaded every text is shown as it came, byte for byte.
void TranslatedTextsTest::englishStaysAsItIs()
{
    for (const std::string& text : EngineTexts())
        QCOMPARE(TranslatedTableText(text), QString::fromStdString(text));
    QCOMPARE(PayRowCaption("Full house", 10), QStringLiteral("Full house - 10 : 1"));
}

void TranslatedTextsTest::piecedTextsKeepTheirPieces_data()
{
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("german");
    QTest::newRow("one piece") << "Bet: $10" << "Einsatz $10";
    QTest::newRow("a piece translated in turn")
        << "Hint: keep 2 cards, expected return $1.25 per $1"
        << "Tipp: 2 Karten halten, Erwartung $1.25 je $1";
    // The literal after a piece found again inside a later piece: the fewest characters
    // are taken first, and the match goes back when what follows does not fit.
    QTest::newRow("a literal repeated in a piece")
        << "Hint: keep 1 card, expected return , expected return  per $1"
        << "Tipp: 1 Karte halten, Erwartung , expected return  je $1";
    QTest::newRow("a piece with a placeholder of its own is not read again")
        << "Unable to write to /home/%2/Quintaro.ini."
        << "/home/%2/Quintaro.ini kann nicht geschrieben werden.";
    QTest::newRow("a pattern's start without its end") << "Bet: " << "Bet: ";
    QTest::newRow("an empty piece") << "Unable to write to ." << "Unable to write to .";
    QTest::newRow("an unknown text") << "Your bet: $10" << "Your bet: $10";
}

// A text with amounts is translated as its pattern, the amounts put where the translation
// puts them, exactly as they came.
void TranslatedTextsTest::piecedTextsKeepTheirPieces()
{
    QFETCH(QString, english);
    QFETCH(QString, german);
    Speak("de_DE");
    QCOMPARE(TranslatedTableText(english.toStdString()), german);
}

void TranslatedTextsTest::everyEngineTextIsTranslated_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("German") << "de_DE";
    QTest::newRow("French") << "fr_FR";
}

// Each text of the engine has its translation, and a text pieced together keeps its amounts:
// a text the window did not know would come out in English.
void TranslatedTextsTest::everyEngineTextIsTranslated()
{
    QFETCH(QString, language);
    Speak(language);
    for (const std::string& text : EngineTexts()) {
        const QString shown = TranslatedTableText(text);
        QVERIFY2(shown != QString::fromStdString(text), text.c_str());
        QVERIFY2(!shown.contains('%'), qPrintable(shown));
    }
    QVERIFY(TranslatedTableText("Bet: $10").endsWith("$10"));
    for (int kind = 0; kind < HandKindCount; ++kind)
        for (const WildCards wild : {WildCards::None, WildCards::Deuces}) {
            const std::string_view name = HandKindName(HandKind(kind), wild);
            QVERIFY2(!translator_->translate("HandNames", std::string(name).c_str()).isEmpty(),
                     std::string(name).c_str());
        }
    QVERIFY(!translator_->translate("HandNames", "No win").isEmpty());
    for (const GameVariant& game : GameVariants())
        QVERIFY2(!translator_->translate("GameNames", std::string(game.name).c_str()).isEmpty(),
                 game.name.data());
}

void TranslatedTextsTest::textsFitTheTable_data() { everyEngineTextIsTranslated_data(); }

// The status line, the stake, the captions beside the amounts, the title and every pay row
// of every game, each in its place on the table.
void TranslatedTextsTest::textsFitTheTable()
{
    QFETCH(QString, language);
    Speak(language);
    QTemporaryDir dir;
    TableWindow table(nullptr, dir.filePath("statistics.json"));
    // The first frame's text needs no font engine in any language.
    for (const TableLabel* label : table.findChildren<TableLabel*>())
        QVERIFY2(label->DrawsBakedText(), qPrintable(label->objectName()));

    const auto* status = table.findChild<QLabel*>("Label10");
    for (const QString& text : StatusLineTexts())
        VerifyFits(status->fontMetrics(), text, status->contentsRect().width(), "status line");

    auto* stake = table.findChild<QLabel*>("BetLabel1");
    for (const int bet : {1, 2, 5, 10}) {
        table.SetBetCaption("Bet: " + DollarText(bet));
        VerifyFits(stake->fontMetrics(), stake->text(), stake->contentsRect().width(), "stake");
    }
    // Each caption between the deck and its amount's box.
    const int deckRight = table.findChild<QWidget*>("Cardz6")->geometry().right();
    for (const auto& [caption, amount] : {std::pair{"Label11", "PayoutLabel1"},
                                          std::pair{"Label12", "CashLabel1"}}) {
        const auto* label = table.findChild<QLabel*>(caption);
        QVERIFY2(label->x() > deckRight, caption);
        VerifyFits(label->fontMetrics(), label->text(),
                   table.findChild<QLabel*>(amount)->x() - label->x(), caption);
    }

    const auto* title = table.findChild<QLabel*>("TitleLabel1");
    const int titleRoom = table.findChild<QWidget*>("MinimizeBtn1")->x() - title->x();
    for (const GameVariant& game : GameVariants()) {
        table.Controller().ChooseGame(game.id);
        table.Controller().ChooseStake(game.classic ? 10 : game.payTable.fullStakeCoins);
        VerifyFits(title->fontMetrics(), title->text(), titleRoom, "title");
        for (QLabel* row : table.PayRows().Rows()) {
            const QFontMetrics metrics = row->fontMetrics();
            if (const auto* casino = qobject_cast<PayRowLabel*>(row))
                VerifyFits(metrics, casino->Hand() + "  " + casino->Amount(), row->width(),
                           game.name.data());
            else
                VerifyFits(metrics, row->text(), row->contentsRect().width(), "pay row");
        }
    }
}

void TranslatedTextsTest::statisticsHeadersFitTheirColumns_data()
{
    everyEngineTextIsTranslated_data();
}

// Each column's header over its figures, whole, in every game's window.
void TranslatedTextsTest::statisticsHeadersFitTheirColumns()
{
    QFETCH(QString, language);
    Speak(language);
    QTemporaryDir dir;
    TableWindow table(nullptr, dir.filePath("statistics.json"));
    StatisticsWindow window(table.Controller(), &table);
    const auto* figures = window.findChild<QTableView*>("StatisticsTable");
    const QHeaderView* header = figures->horizontalHeader();
    for (const GameVariant& game : GameVariants()) {
        table.Controller().ChooseGame(game.id);
        for (int column = 0; column < StatisticsTableModel::ColumnCount; ++column)
            QVERIFY2(header->sectionSizeHint(column) <= header->sectionSize(column),
                     qPrintable(figures->model()->headerData(column, Qt::Horizontal).toString()));
    }
}

QTEST_MAIN(TranslatedTextsTest)
#include "tst_TranslatedTexts.moc"

// The game in German and French: every text of the engine and the session reaches the window
// translated, with amounts in the language's own money, English stays exactly as it was, and
// each translated text fits the place the fixed-size window shows it in, in the window's own
// fonts.
#include "game/GameTexts.h"
#include "game/GameVariant.h"
#include "game/HandKind.h"
#include "profile/PlatformError.h"
#include "session/BoxTexts.h"
#include "session/PlayerMoney.h"
#include "session/TableController.h"
#include "session/TableTexts.h"
#include "session/TrainerQuestion.h"
#include "stats/StatisticsStore.h"
#include "statswindow/StatisticsTableModel.h"
#include "statswindow/StatisticsWindow.h"
#include "strategy/HoldVerdict.h"
#include "tablewindow/PayRowBand.h"
#include "tablewindow/PayRowLabel.h"
#include "tablewindow/TableWindow.h"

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
    // Sets the lowest `held` bits: 0 cards give 0, 2 cards give 3 (binary 11), 5 cards give 31.
    hold.slotMask = (1u << held) - 1;
    hold.held = held;
    // With a single draw the total payout is also the average, so perDollar goes in unscaled.
    hold.draws = 1;
    hold.totalPayout = perDollar;
    return hold;
}

// The trainer's question with the widest amounts and cards it can hold.
GameBox WidestTrainerQuestion(int bestHeld)
{
    // The hand's slots count from 1. The remainder slot % 4 runs 1, 2, 3, 0, 1, which makes the
    // codes 22, 35, 48, 9 and 22. Slots 1 and 5 hold the same card, so this hand serves for
    // wording a question and is not one a single deck could deal.
    GameState state;
    state.bet = 10;
    for (int slot = 1; slot <= HandSize; ++slot)
        state.hand[slot] = CardCode(9 + 13 * (slot % 4)); // tens
    return TrainerQuestion({Hold(0, 1), Hold(bestHeld, 800)}, state);
}

// The fields not named here keep their defaults; a kind that needs more, such as the two worths of
// HoldGivesAway, has them set by the caller afterwards.
GameBox Box(GameBox::Kind kind, std::int32_t amount = 0) { return {.kind = kind, .amount = amount}; }

// Every text the table shows of the engine and the session, in the language spoken: the
// fixed ones, and those worded from what they report, at the widest amounts.
QStringList TableTexts()
{
    // everyEngineTextIsTranslated() calls this once in English and once in the other language and
    // compares the lists index by index. The number and order of the texts must therefore not
    // depend on the language.
    QStringList texts;
    for (const char* text : {GameTexts::ClickToDeal, GameTexts::ClickToChange,
                             GameTexts::ChooseACard, GameTexts::DoubleUpHints[0]})
        texts << TranslatedTableText(text);
    for (const char* hint : GameTexts::SlotHints)
        texts << TranslatedTableText(hint);
    // The trainer's question is asked for twice because a best hold of no cards has a wording of
    // its own, apart from one that keeps cards.
    for (const GameBox& box :
         {Box(GameBox::Kind::MoneyGone), Box(GameBox::Kind::Lost),
          Box(GameBox::Kind::NotEnoughMoney, 10), Box(GameBox::Kind::DoubleUpOffer, 8000),
          WidestTrainerQuestion(0), WidestTrainerQuestion(2)})
        texts << BoxText(box);
    texts << StakeText(10);
    // Every count from none to a full hand is taken, since none, one and several cards are worded
    // differently.
    for (int held = 0; held <= HandSize; ++held)
        texts << HintText(held, 800);
    texts << ErrorText(PlatformError::NotAnInteger("12x"))
          << ErrorText(PlatformError::CannotWrite("/home/player/Quintaro.ini"));
    return texts;
}

// The status line's texts: the game's, the hint's and the notices it may show.
QStringList StatusLineTexts()
{
    QStringList texts;
    for (const char* text :
         {GameTexts::ClickToDeal, GameTexts::ClickToChange, GameTexts::ChooseACard})
        texts << TranslatedTableText(text);
    for (int held = 0; held <= HandSize; ++held)
        texts << HintText(held, 800);
    // The context and the source text must match the translation's entry letter for letter. A
    // lookup that finds nothing returns the English, and the test would then measure the English
    // width instead. Both amounts go into one arg() call, which fills %1 and %2 in a single pass.
    texts << QCoreApplication::translate("TableController",
                                         "Saved bet %1 not offered: the bet is %2.")
                 .arg(MoneyText(10), MoneyText(5));
    // The store's notices; those that name a file or folder are shortened in its name.
    texts << StatisticsStore::tr("Statistics were written by a later version of Quintaro.")
          << StatisticsStore::tr("Statistics file unreadable; figures not kept.")
          << StatisticsStore::tr("Damaged statistics kept as %1.").arg("")
          << StatisticsStore::tr("The statistics cannot be saved in %1.").arg("");
    return texts;
}

// A failed QVERIFY2 returns only from this helper, so the caller goes on and one run reports each
// text that is too wide. A text exactly as wide as its place still fits: 140 px in 140 passes, 141
// does not.
void VerifyFits(const QFontMetrics& metrics, const QString& text, int width, const char* place)
{
    const int advance = metrics.horizontalAdvance(text);
    QVERIFY2(advance <= width, qPrintable(QStringLiteral("%1: \"%2\" is %3 px wide, the place %4")
                                              .arg(place, text)
                                              .arg(advance)
                                              .arg(width)));
}

} // namespace

// The tests share two settings that hold for the whole program: the installed translator and the
// money's language. Speak() changes both and cleanup(), which QtTest runs after each data row,
// puts both back.
class TranslatedTextsTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup();
    void englishStaysAsItIs_data();
    void englishStaysAsItIs();
    void amountsInTheLanguagesOwnForm_data();
    void amountsInTheLanguagesOwnForm();
    void everyEngineTextIsTranslated_data();
    void everyEngineTextIsTranslated();
    void textsFitTheTable_data();
    void textsFitTheTable();
    void statisticsHeadersFitTheirColumns_data();
    void statisticsHeadersFitTheirColumns();

private:
    void Speak(const QString& language);
    // Owned here, since installTranslator() takes no ownership; it has to live as long as texts
    // are being translated.
    std::unique_ptr<QTranslator> translator_;
};

void TranslatedTextsTest::Speak(const QString& language)
{
    translator_ = std::make_unique<QTranslator>();
    // For de_DE the loader tries quintaro_de_DE first and then the shorter quintaro_de. If neither
    // loads, the failure is recorded and Speak() returns before anything is installed, so texts
    // and money stay as they were.
    QVERIFY(translator_->load(QLocale(language), "quintaro", "_", QNTARO_BUILD_TRANSLATION_DIR));
    QCoreApplication::installTranslator(translator_.get());
    SetMoneyLanguage(QLocale(language)); // as the program does with the translation it finds
}

void TranslatedTextsTest::cleanup()
{
    // Destroying a translator also takes it out of the application. The money's language is kept
    // apart from it and needs its own reset on the next line.
    translator_.reset();
    SetMoneyLanguage(QLocale(QLocale::English));
}

// The shown texts are worded here, while the table of rows is being built, and not in the test
// itself. No translation may be in force at that moment, which holds because cleanup() has undone
// any earlier Speak().
void TranslatedTextsTest::englishStaysAsItIs_data()
{
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("english");
    QTest::newRow("status") << TranslatedTableText(GameTexts::ClickToDeal)
                            << "Click on the deck to deal.";
    // The boxes' lines are parted by a carriage return, and two in a row leave an empty line.
    QTest::newRow("no money") << BoxText(Box(GameBox::Kind::MoneyGone))
                              << "Sorry... but you don't have any money left.\rThank you for "
                                 "coming out.\r\rDo you want to start a new game?";
    QTest::newRow("lost") << BoxText(Box(GameBox::Kind::Lost)) << "Sorry... You Lost!";
    QTest::newRow("not enough") << BoxText(Box(GameBox::Kind::NotEnoughMoney, 10))
                                << "Sorry... but you don't have $10.\r\rChange your bet, then "
                                   "try again.";
    QTest::newRow("offer") << BoxText(Box(GameBox::Kind::DoubleUpOffer, 8000))
                           << "Current Payout: $8000\r\rWould you like to double it?";
    // The amount is the stake here. The hold loses 0.75 - 0.50 = 0.25 for each dollar, and at a
    // stake of 4 that makes the $1.00 expected below.
    GameBox nothingKept = Box(GameBox::Kind::HoldGivesAway, 4);
    nothingKept.heldWorth = 0.5;
    nothingKept.bestWorth = 0.75;
    QTest::newRow("trainer, no cards best")
        << BoxText(nothingKept)
        << "Your hold is worth $0.50 per $1.\rThe best hold keeps no cards: $0.75 per $1.\r"
           "This hold gives away $1.00 at your $4 stake.\r\rDraw anyway?";
    QTest::newRow("stake") << StakeText(10) << "Bet: $10";
    QTest::newRow("hint, none") << HintText(0, 0.73)
                                << "Hint: keep no cards, expected return $0.73 per $1";
    QTest::newRow("hint, one") << HintText(1, 0.95)
                               << "Hint: keep 1 card, expected return $0.95 per $1";
    QTest::newRow("hint, five") << HintText(5, 800)
                                << "Hint: keep 5 cards, expected return $800.00 per $1";
    QTest::newRow("not a number") << ErrorText(PlatformError::NotAnInteger("12x"))
                                  << "'12x' is not a valid integer value.";
    QTest::newRow("cannot write") << ErrorText(PlatformError::CannotWrite("/games/Quintaro.ini"))
                                  << "Unable to write to /games/Quintaro.ini.";
    // The minus sign comes after the dollar sign, not before it.
    QTest::newRow("a negative amount") << MoneyText(-5) << "$-5";
    QTest::newRow("no thousands' separator") << MoneyText(8000) << "$8000";
    QTest::newRow("pay row") << PayRowCaption("Full house", 10) << "Full house - 10 : 1";
}

// With no translation loaded every text is the program's English, byte for byte.
void TranslatedTextsTest::englishStaysAsItIs()
{
    QFETCH(QString, shown);
    QFETCH(QString, english);
    QCOMPARE(shown, english);
}

void TranslatedTextsTest::amountsInTheLanguagesOwnForm_data()
{
    QTest::addColumn<QString>("language");
    // An index into the array the test builds: 0 the stake, 1 the double-up offer, 2 the hint, 3
    // the error. The text itself cannot be a column, as the rows are made before Speak() has set
    // the language.
    QTest::addColumn<int>("text");
    QTest::addColumn<QString>("shown");
    QTest::newRow("German stake") << "de_DE" << 0 << u"Wette 10\u00a0$"_qs;
    QTest::newRow("German offer") << "de_DE" << 1
                                  << u"Aktueller Gewinn: 8.000\u00a0$\r\rMöchten Sie ihn im "
                                     u"Risiko verdoppeln?"_qs;
    QTest::newRow("German hint") << "de_DE" << 2
                                 << u"Tipp: 2 Karten halten, Erwartung 3,26\u00a0$ je 1\u00a0$"_qs;
    QTest::newRow("French stake") << "fr_FR" << 0 << u"Mise\u00a0: 10\u00a0$"_qs;
    QTest::newRow("French hint") << "fr_FR" << 2
                                 << u"Conseil\u00a0: garder 2 cartes, espérance 3,26\u00a0$ "
                                    u"par 1\u00a0$"_qs;
    // A path is put in as it is, its own "%2" never read as a placeholder.
    QTest::newRow("German error") << "de_DE" << 3
                                  << "/home/%2/Quintaro.ini kann nicht geschrieben werden.";
}

void TranslatedTextsTest::amountsInTheLanguagesOwnForm()
{
    QFETCH(QString, language);
    QFETCH(int, text);
    QFETCH(QString, shown);
    Speak(language);
    // Built only after Speak(), so that all four are in the row's language. Their order must agree
    // with the indexes in the data rows.
    const QString texts[] = {StakeText(10), BoxText(Box(GameBox::Kind::DoubleUpOffer, 8000)),
                             HintText(2, 3.26),
                             ErrorText(PlatformError::CannotWrite("/home/%2/Quintaro.ini"))};
    QCOMPARE(texts[text], shown);
}

void TranslatedTextsTest::everyEngineTextIsTranslated_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("German") << "de_DE";
    QTest::newRow("French") << "fr_FR";
}

// Each text of the table has its translation, with its amounts put in: a text missing from
// the translation would come out in English.
void TranslatedTextsTest::everyEngineTextIsTranslated()
{
    QFETCH(QString, language);
    // Must be taken before Speak(), or both lists would be in the same language and each
    // comparison below would fail.
    const QStringList english = TableTexts();
    Speak(language);
    const QStringList shown = TableTexts();
    for (qsizetype text = 0; text < shown.size(); ++text) {
        // A translation spelled exactly like the English counts as missing here.
        QVERIFY2(shown[text] != english[text], qPrintable(english[text]));
        // A percent sign left in the text means a placeholder that no amount was put into. The
        // check relies on no text of the table containing one of its own.
        QVERIFY2(!shown[text].contains('%'), qPrintable(shown[text]));
    }
    // Names are looked up in the translator directly, which gives an empty string for a missing
    // entry. A name that is spelled alike in both languages therefore still counts as translated,
    // unlike the texts above. Both settings of wild cards are asked for, because the name is
    // chosen by them too.
    for (int kind = 0; kind < HandKindCount; ++kind)
        for (const WildCards wild : {WildCards::None, WildCards::Deuces}) {
            const std::string_view name = HandKindName(HandKind(kind), wild);
            // A string_view need not end in a null character, so it is copied into a std::string
            // before being passed on as a C string.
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
    // The statistics go to a temporary folder, so a run leaves the player's own figures alone. The
    // folder is declared before the window and so is removed only after the window is gone. The
    // window itself is built after Speak(), when its texts can already be translated.
    QTemporaryDir dir;
    TableWindow table(nullptr, dir.filePath("statistics.json"));
    // The first frame's text needs no font engine in any language.
    for (const TableLabel* label : table.findChildren<TableLabel*>())
        QVERIFY2(label->DrawsBakedText(), qPrintable(label->objectName()));

    // The controls are found by their object names; findChild() returns null for a name that no
    // longer exists, so a rename has to be followed here.
    const auto* status = table.findChild<QLabel*>("Label10");
    for (const QString& text : StatusLineTexts())
        VerifyFits(status->fontMetrics(), text, status->contentsRect().width(), "status line");

    auto* stake = table.findChild<QLabel*>("BetLabel1");
    for (const int bet : {1, 2, 5, 10}) {
        // The label's text is read again after each change of stake, so the width measured belongs
        // to that bet.
        table.SetStake(bet);
        VerifyFits(stake->fontMetrics(), stake->text(), stake->contentsRect().width(), "stake");
    }
    // Each caption between the deck and its amount's box.
    const int deckRight = table.findChild<QWidget*>("Cardz6")->geometry().right();
    for (const auto& [caption, amount] : {std::pair{"Label11", "PayoutLabel1"},
                                          std::pair{"Label12", "CashLabel1"}}) {
        const auto* label = table.findChild<QLabel*>(caption);
        // right() is the last pixel column of the deck, so a caption may begin in the very next
        // one.
        QVERIFY2(label->x() > deckRight, caption);
        VerifyFits(label->fontMetrics(), label->text(),
                   table.findChild<QLabel*>(amount)->x() - label->x(), caption);
    }

    const auto* title = table.findChild<QLabel*>("TitleLabel1");
    // The room runs from the title's left edge to the minimize button's, whatever width the label
    // itself has.
    const int titleRoom = table.findChild<QWidget*>("MinimizeBtn1")->x() - title->x();
    for (const GameVariant& game : GameVariants()) {
        table.Controller().ChooseGame(game.id);
        // The game comes first, since the stake is picked to suit it: 10 in a classic game,
        // otherwise the coins of that game's full stake. The pay rows are then measured with the
        // amounts of that stake.
        table.Controller().ChooseStake(game.classic ? 10 : game.payTable.fullStakeCoins);
        VerifyFits(title->fontMetrics(), title->text(), titleRoom, "title");
        for (QLabel* row : table.PayRows().Rows()) {
            const QFontMetrics metrics = row->fontMetrics();
            // A PayRowLabel keeps its hand and its amount as two texts in one row, so they are
            // measured together, with two spaces as the smallest gap between them. Other rows hold
            // a single text and are measured as they stand.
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
    // The statistics window works on the table's controller, so it is declared after the table and
    // destroyed before it.
    StatisticsWindow window(table.Controller(), &table);
    const auto* figures = window.findChild<QTableView*>("StatisticsTable");
    const QHeaderView* header = figures->horizontalHeader();
    for (const GameVariant& game : GameVariants()) {
        table.Controller().ChooseGame(game.id);
        // The size hint is the width a header needs to show its text with its margins, the section
        // size what the column really has; equal widths pass. Headers are checked again after each
        // change of game.
        for (int column = 0; column < StatisticsTableModel::ColumnCount; ++column)
            QVERIFY2(header->sectionSizeHint(column) <= header->sectionSize(column),
                     qPrintable(figures->model()->headerData(column, Qt::Horizontal).toString()));
    }
}

QTEST_MAIN(TranslatedTextsTest)
#include "tst_TranslatedTexts.moc"

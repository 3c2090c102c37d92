// The card view: which picture it paints, its cut corners, its size, a missing picture.
#include "cardview/CardView.h"
#include "pictures/PictureSet.h"

#include <QApplication>
#include <QScreen>
#include <QTemporaryFile>
#include <QMessageBox>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

// Checks CardView by the picture name it works out and by the pixels it paints, with pictures
// loaded straight from PictureSet as the reference. The _data methods fill tables whose rows Qt
// Test passes one by one to the method of the same name, and TableWithCard gives painting tests a
// view on a coloured background. The picture loader is static, so a test that replaces it affects
// later views until cleanup restores it. main must lay out two offscreen screens before the
// application exists, since the scale test needs both.
const QColor Table(200, 0, 200); // a colour no card picture has at its corners

// True at the twelve corner pixels that the table shows through.
bool IsCutCorner(int x, int y)
{
    // Three pixels at each corner of a 71 by 96 card, so the last column is 70 and the last row
    // 95.
    static const QList<QPoint> corners{{0, 0},  {1, 0},  {0, 1},  {69, 0},  {70, 0},  {70, 1},
                                       {0, 94}, {0, 95}, {1, 95}, {70, 94}, {69, 95}, {70, 95}};
    return corners.contains(QPoint(x, y));
}

// A table of one colour with one card view on it.
struct TableWithCard {
    QWidget table;
    // A child of table, which deletes it; nothing else may.
    CardView* card;
    TableWithCard()
    {
        table.resize(100, 120);
        table.setAutoFillBackground(true);
        QPalette palette = table.palette();
        palette.setColor(QPalette::Window, Table);
        table.setPalette(palette);
        card = new CardView(&table);
        card->move(10, 10);
    }
    // The rectangle repeats the position given to move and the card's fixed size. Image pixels
    // match card coordinates one to one at scale 1 only.
    QImage CardOnTable() { return table.grab(QRect(10, 10, 71, 96)).toImage(); }
};

} // namespace

class CardViewTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this after each test or data row, even a failed one, so the loader that
    // withholds CARD_40 cannot reach the next test.
    void cleanup() { CardView::SetPictureLoader(&PictureSet::CardPicture); }

    void aNewViewShowsTheAceOfSpadesAtTheFixedSize();
    void backsAreNamedByDeck_data();
    void backsAreNamedByDeck();
    void facesAreNamedBySuitBaseAndValue_data();
    void facesAreNamedBySuitBaseAndValue();
    void paintsThePictureWithTheTableInTheCorners_data();
    void paintsThePictureWithTheTableInTheCorners();
    void everyWriteRepaints();
    void aMissingPictureShowsTheErrorAndPaintsNothing();
    void paintsAtTheScaleOfEachScreen();
};

void CardViewTest::aNewViewShowsTheAceOfSpadesAtTheFixedSize()
{
    CardView card;
    QCOMPARE(card.PictureName(), QString("CARD_40"));
    QCOMPARE(card.size(), QSize(71, 96));
    // Both ways of resizing must leave the fixed size as it is.
    card.resize(100, 120);
    card.setGeometry(0, 0, 100, 50);
    QCOMPARE(card.size(), QSize(71, 96));
}

void CardViewTest::backsAreNamedByDeck_data()
{
    QTest::addColumn<int>("deck");
    QTest::addColumn<QString>("name");
    // Indexed by the CardBack value, so the order must follow the enum. If Hand's value grows, the
    // loop below reads past the array until a name is added.
    const char* names[] = {"DECK_ORVLOGO", "DECK_STD1",    "DECK_STD2",    "DECK_STD3",
                           "DECK_FISHES1", "DECK_FISHES2", "DECK_BEACH",   "DECK_MUSIC",
                           "DECK_NIL",     "DECK_O",       "DECK_X",       "DECK_DIAMONDS",
                           "DECK_LEAVES1", "DECK_LEAVES2", "DECK_ROBOT",   "DECK_ROSES",
                           "DECK_SHELL",   "DECK_CASTLE",  "DECK_HAND"};
    for (int deck = 0; deck <= static_cast<int>(CardBack::Hand); ++deck)
        QTest::newRow(names[deck]) << deck << QString(names[deck]);
}

void CardViewTest::backsAreNamedByDeck()
{
    QFETCH(int, deck);
    QFETCH(QString, name);
    CardView card;
    card.SetBack(static_cast<CardBack>(deck));
    card.SetShowsBack(true);
    // Face value and suit play no part while the back is shown.
    for (const Card value : {Card::Ace, Card::King, Card::Joker}) {
        card.SetCard(value);
        card.SetSuit(Suit::Hearts);
        QCOMPARE(card.PictureName(), name);
    }
    QVERIFY(!PictureSet::CardPicture(name).isNull());
}

void CardViewTest::facesAreNamedBySuitBaseAndValue_data()
{
    QTest::addColumn<int>("suit");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("name");
    // Hides the enum Suit within this function; the rows carry suits as ints, which the test casts
    // back.
    struct Suit {
        const char* name;
        int base;
        int joker;
    };
    // The position is the Suit value. The bases split the numbers into runs of 13: hearts 1 to 13,
    // diamonds 14 to 26, clubs 27 to 39, spades 40 to 52.
    const Suit suits[] = {{"spades", 40, 54}, {"diamonds", 14, 53}, {"clubs", 27, 54},
                          {"hearts", 1, 53}};
    for (int suit = 0; suit < 4; ++suit) {
        for (int value = 0; value <= static_cast<int>(Card::Joker); ++value) {
            // The joker, value 13, falls outside the run: hearts would give 1 + 13 = 14, the ace
            // of diamonds, so it takes 53. The queen of diamonds is 14 + 11 = 25.
            const int number = value == 13 ? suits[suit].joker : suits[suit].base + value;
            QTest::addRow("%s %d", suits[suit].name, value)
                << suit << value << QString("CARD_%1").arg(number);
        }
    }
}

void CardViewTest::facesAreNamedBySuitBaseAndValue()
{
    QFETCH(int, suit);
    QFETCH(int, value);
    QFETCH(QString, name);
    CardView card;
    card.SetCard(static_cast<Card>(value));
    card.SetSuit(static_cast<Suit>(suit));
    card.SetShowsBack(false);
    // The back plays no part while the face is shown.
    card.SetBack(CardBack::Beach);
    QCOMPARE(card.PictureName(), name);
    QVERIFY(!PictureSet::CardPicture(name).isNull());
}

void CardViewTest::paintsThePictureWithTheTableInTheCorners_data()
{
    QTest::addColumn<bool>("showDeck");
    QTest::addColumn<int>("deck");
    QTest::newRow("ace of spades") << false << 0;
    QTest::newRow("default back, 256 colours") << true << static_cast<int>(CardBack::Default);
    QTest::newRow("empty place") << true << static_cast<int>(CardBack::Empty);
}

void CardViewTest::paintsThePictureWithTheTableInTheCorners()
{
    QFETCH(bool, showDeck);
    QFETCH(int, deck);
    TableWithCard fixture;
    fixture.card->SetBack(static_cast<CardBack>(deck));
    fixture.card->SetShowsBack(showDeck);
    const QImage shown = fixture.CardOnTable();
    // Brings the picture to opaque RGB first, because comparing QColor values compares alpha too.
    const QImage picture =
        PictureSet::CardPicture(fixture.card->PictureName()).convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < 96; ++y) {
        for (int x = 0; x < 71; ++x) {
            const QColor expected = IsCutCorner(x, y) ? Table : picture.pixelColor(x, y);
            // Stops at the first wrong pixel and names its place and both colours.
            if (shown.pixelColor(x, y) != expected)
                QFAIL(qPrintable(QString("pixel (%1, %2) is %3, not %4")
                                     .arg(x).arg(y)
                                     .arg(shown.pixelColor(x, y).name(), expected.name())));
        }
    }
}

void CardViewTest::everyWriteRepaints()
{
    struct PaintCounter : QObject {
        int paints = 0;
        bool eventFilter(QObject*, QEvent* event) override
        {
            paints += event->type() == QEvent::Paint;
            // False passes the event on, so the card still paints itself.
            return false;
        }
    } counter;
    CardView card;
    card.show();
    QVERIFY(QTest::qWaitForWindowExposed(&card));
    card.installEventFilter(&counter);
    // Each setter is given the value the card already holds, so one that skipped unchanged values
    // would fail here.
    const std::function<void()> writes[] = {
        [&] { card.SetCard(card.ShownCard()); }, [&] { card.SetSuit(card.ShownSuit()); },
        [&] { card.SetBack(card.Back()); }, [&] { card.SetShowsBack(card.ShowsBack()); }};
    for (const auto& write : writes) {
        const int before = counter.paints;
        write();
        // Painting may come later from the event loop, hence the wait. Waiting after each write
        // also keeps its repaint from being merged with the next one's. Qt may paint more than
        // once, so any increase counts.
        QTRY_VERIFY(counter.paints > before);
    }
}

void CardViewTest::aMissingPictureShowsTheErrorAndPaintsNothing()
{
    // CARD_40 is the ace of spades, which a new view shows, so the very first paint meets the gap.
    CardView::SetPictureLoader([](const QString& name, int scale) {
        return name == "CARD_40" ? QImage() : PictureSet::CardPicture(name, scale);
    });
    TableWithCard fixture;
    fixture.table.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fixture.table));

    QString text, caption;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    int boxes = 0;
    // Answers every box that opens; a second paint of the same gap must not open another.
    QTimer answerer;
    // A modal box runs its own event loop, in which timers still fire, so the box can be read and
    // closed while the code that opened it waits.
    connect(&answerer, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            ++boxes;
            text = box->text();
            caption = box->windowTitle();
            icon = box->icon();
            box->accept();
        }
    });
    answerer.start(20);
    QTRY_COMPARE(boxes, 1);
    QCOMPARE(text, QString("Resource CARD_40 not found."));
    QCOMPARE(caption, QString("Quintaro 2.02a"));
    QCOMPARE(icon, QMessageBox::Critical);

    const QImage shown = fixture.CardOnTable();
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            QCOMPARE(shown.pixelColor(x, y), Table);
    // Paints at once. The 100 ms after it are about five ticks of the timer, enough to count a
    // second box if one opened.
    fixture.card->repaint();
    QTest::qWait(100);
    QCOMPARE(boxes, 1);

    // A card whose picture exists paints again.
    fixture.card->SetCard(Card::King);
    // The suit is still spades, so the king is 40 + 12 = CARD_52. The pixel compared is the middle
    // of the card.
    QCOMPARE(fixture.CardOnTable().pixelColor(35, 48),
             PictureSet::CardPicture("CARD_52").pixelColor(35, 48));
}

// Paints pictures on a screen of scale 1 until the shared cache holds `primed` of them, then
// moves the table to a screen of scale 2, where the card and the mask are both new to the
// cache; for every size of the cache before, since growing moves the entries it holds.
void CardViewTest::paintsAtTheScaleOfEachScreen()
{
    QList<QScreen*> screens = QGuiApplication::screens();
    QCOMPARE(screens.size(), 2);
    // Sorted by scale, so the indexes below do not depend on the order in which the platform lists
    // the screens.
    std::sort(screens.begin(), screens.end(), [](const QScreen* a, const QScreen* b) {
        return a->devicePixelRatio() < b->devicePixelRatio();
    });
    QCOMPARE(screens[0]->devicePixelRatio(), 1.0);
    QCOMPARE(screens[1]->devicePixelRatio(), 2.0);
    // Every face and every back, one after the other.
    std::vector<std::function<void(CardView&)>> pictures;
    // Ending at the king gives 4 x 13 = 52 faces, without jokers. The lambdas capture by value
    // because they run after the loop variables are gone.
    for (int suit = 0; suit < 4; ++suit)
        for (int value = 0; value <= static_cast<int>(Card::King); ++value)
            pictures.push_back([suit, value](CardView& card) {
                card.SetShowsBack(false);
                card.SetSuit(static_cast<Suit>(suit));
                card.SetCard(static_cast<Card>(value));
            });
    for (int deck = 0; deck <= static_cast<int>(CardBack::Hand); ++deck)
        pictures.push_back([deck](CardView& card) {
            card.SetShowsBack(true);
            card.SetBack(static_cast<CardBack>(deck));
        });

    // With primed at 3, pictures 0 to 2 are painted at scale 1 and picture 3 is painted for the
    // first time at scale 2.
    for (std::size_t primed = 0; primed < pictures.size(); ++primed) {
        CardView::SetPictureLoader(&PictureSet::CardPicture); // an empty cache
        TableWithCard fixture;
        fixture.table.setScreen(screens[0]);
        fixture.table.move(screens[0]->geometry().topLeft());
        for (std::size_t i = 0; i < primed; ++i) {
            pictures[i](*fixture.card);
            // Renders the card without showing the window, which is what brings its picture into
            // the cache.
            fixture.card->grab();
        }
        // Chosen but not yet painted: a grab before the move would cache this picture at scale 1
        // as well.
        pictures[primed](*fixture.card);
        fixture.table.setScreen(screens[1]);
        fixture.table.move(screens[1]->geometry().topLeft());
        // Makes sure the move took effect, since the comparisons below mean nothing at scale 1.
        QCOMPARE(fixture.card->devicePixelRatioF(), 2.0);
        const QImage shown = fixture.card->grab().toImage();
        const QImage expected = PictureSet::CardPicture(fixture.card->PictureName(), 2);
        // Twice 71 by 96. The two pixels compared next are in device pixels: the middle of the
        // card and a point lower left.
        QCOMPARE(shown.size(), QSize(142, 192));
        QCOMPARE(shown.pixelColor(71, 96), expected.pixelColor(71, 96));
        QCOMPARE(shown.pixelColor(40, 150), expected.pixelColor(40, 150));
    }
}

int main(int argc, char* argv[])
{
    // Two offscreen screens side by side: scale 1, and scale 2 as on a high-density screen.
    QTemporaryFile screens(QDir::tempPath() + "/qntaro-screens-XXXXXX.json");
    // The object must live until main returns, as its destructor deletes the file.
    if (!screens.open())
        return 1;
    screens.write(R"({"screens": [
        {"name": "normal", "x": 0, "y": 0, "width": 800, "height": 600, "dpr": 1.0},
        {"name": "dense", "x": 800, "y": 0, "width": 800, "height": 600, "dpr": 2.0}]})");
    // Puts the buffered text on disk before the platform plugin reads the file by name.
    screens.flush();
    // Must come before QApplication, whose constructor picks and loads the platform plugin.
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(screens.fileName()));
    QApplication application(argc, argv);
    // The missing-picture test expects this same text as the caption of the error box.
    QApplication::setApplicationDisplayName("Quintaro 2.02a");
    CardViewTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_CardView.moc"

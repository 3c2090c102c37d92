// The picture set: every name a card view can ask for exists at both sizes, the corner
// rule that lets the mask cut the card's corners, the cursors' hotspots and the window's
// pictures.
#include "pictures/FileIconEngine.h"
#include "pictures/PictureSet.h"
#include "pictures/RawPicture.h"

#include <QTest>

#include <array>

namespace {

const std::array<const char*, 19> BackNames{
    "DECK_ORVLOGO", "DECK_STD1", "DECK_STD2", "DECK_STD3", "DECK_FISHES1", "DECK_FISHES2",
    "DECK_BEACH", "DECK_MUSIC", "DECK_NIL", "DECK_O", "DECK_X", "DECK_DIAMONDS",
    "DECK_LEAVES1", "DECK_LEAVES2", "DECK_ROBOT", "DECK_ROSES", "DECK_SHELL", "DECK_CASTLE",
    "DECK_HAND"};

// The twelve pixels the mask leaves to the table, three in each corner.
const std::array<QPoint, 12> CornerPixels{{
    {0, 0}, {1, 0}, {0, 1}, {69, 0}, {70, 0}, {70, 1},
    {0, 94}, {0, 95}, {1, 95}, {70, 94}, {69, 95}, {70, 95}}};

bool isCorner(int x, int y, int scale)
{
    for (const QPoint& corner : CornerPixels)
        if (corner == QPoint(x / scale, y / scale))
            return true;
    return false;
}

// All 73 card pictures: 54 faces and 19 backs.
QStringList cardPictureNames()
{
    QStringList names;
    for (int n = 1; n <= 54; ++n)
        names << QString("CARD_%1").arg(n);
    for (const char* back : BackNames)
        names << back;
    return names;
}

bool isBlackInk(const QColor& c) { return c.red() < 60 && c.green() < 60 && c.blue() < 60; }
bool isRedInk(const QColor& c) { return c.red() > 170 && c.green() < 70 && c.blue() < 70; }

} // namespace

class PictureSetTest : public QObject {
    Q_OBJECT

private slots:
    void everyCardViewValueNamesAPicture_data();
    void everyCardViewValueNamesAPicture();
    void cardPicturesKeepTheCornerRule_data();
    void cardPicturesKeepTheCornerRule();
    void maskIsWhiteAtExactlyTheCorners_data();
    void maskIsWhiteAtExactlyTheCorners();
    void acesShowTheirOwnCard_data();
    void acesShowTheirOwnCard();
    void missingPicturesAreNull();
    void cursorsHaveTheirSizeAndHotspot_data();
    void cursorsHaveTheirSizeAndHotspot();
    void iconHasTheSmallAndDesktopSizes();
    void anUnreadableIconPictureIsNamedOnce();
    void windowPicturesHaveTheirSizes_data();
    void windowPicturesHaveTheirSizes();
    void glyphStripsHaveFiveSeeThroughCells_data();
    void glyphStripsHaveFiveSeeThroughCells();
    void titleBarCoversTheBackgroundsBlueStrip();
    void openingPicturesAreShownInPlace_data();
    void openingPicturesAreShownInPlace();
    void rawPictureKeepsPixelsAndHotspot();
};

void PictureSetTest::everyCardViewValueNamesAPicture_data()
{
    QTest::addColumn<Card>("card");
    QTest::addColumn<Suit>("suit");
    QTest::addColumn<bool>("showDeck");
    QTest::addColumn<CardBack>("deck");
    QTest::addColumn<QString>("expected");

    for (int deck = 0; deck < int(BackNames.size()); ++deck)
        QTest::addRow("%s", BackNames[deck])
            << Card::King << Suit::Hearts << true << CardBack(deck) << QString(BackNames[deck]);

    // Suits in Suit order (spades, diamonds, clubs, hearts), each with the number of
    // its ace and of its joker.
    const int aceNumber[] = {40, 14, 27, 1};
    const int jokerNumber[] = {54, 53, 54, 53};
    const char* suitName[] = {"spades", "diamonds", "clubs", "hearts"};
    for (int suit = 0; suit < 4; ++suit) {
        for (int card = 0; card <= int(Card::Joker); ++card) {
            const int number = card == int(Card::Joker) ? jokerNumber[suit] : aceNumber[suit] + card;
            QTest::addRow("card %d of %s", card, suitName[suit])
                << Card(card) << Suit(suit) << false << CardBack::Hand
                << QString("CARD_%1").arg(number);
        }
    }
}

void PictureSetTest::everyCardViewValueNamesAPicture()
{
    QFETCH(Card, card);
    QFETCH(Suit, suit);
    QFETCH(bool, showDeck);
    QFETCH(CardBack, deck);
    QFETCH(QString, expected);

    const QString name = PictureSet::CardPictureName(card, suit, showDeck, deck);
    QCOMPARE(name, expected);
    const QImage normal = PictureSet::CardPicture(name, 1);
    QCOMPARE(normal.size(), QSize(71, 96));
    const QImage doubled = PictureSet::CardPicture(name, 2);
    QCOMPARE(doubled.size(), QSize(142, 192));
    QCOMPARE(doubled.devicePixelRatio(), 2.0);
}

void PictureSetTest::cardPicturesKeepTheCornerRule_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("scale");
    for (const QString& name : cardPictureNames())
        for (const int scale : {1, 2})
            QTest::addRow("%s at %dx", qPrintable(name), scale) << name << scale;
}

void PictureSetTest::cardPicturesKeepTheCornerRule()
{
    QFETCH(QString, name);
    QFETCH(int, scale);
    const QImage picture = PictureSet::CardPicture(name, scale);
    QVERIFY(!picture.isNull());
    for (const QPoint& corner : CornerPixels)
        for (int dy = 0; dy < scale; ++dy)
            for (int dx = 0; dx < scale; ++dx)
                QCOMPARE(picture.pixel(corner.x() * scale + dx, corner.y() * scale + dy), qRgb(0, 0, 0));
    // Next to the corners lies the card itself, not more black.
    QVERIFY(picture.pixel(2 * scale, 2 * scale) != qRgb(0, 0, 0)
            || picture.pixel(35 * scale, 48 * scale) != qRgb(0, 0, 0));
}

void PictureSetTest::maskIsWhiteAtExactlyTheCorners_data()
{
    QTest::addColumn<int>("scale");
    QTest::newRow("1x") << 1;
    QTest::newRow("2x") << 2;
}

void PictureSetTest::maskIsWhiteAtExactlyTheCorners()
{
    QFETCH(int, scale);
    const QImage mask = PictureSet::CardPicture("MASK", scale);
    QCOMPARE(mask.size(), QSize(71 * scale, 96 * scale));
    int white = 0;
    for (int y = 0; y < mask.height(); ++y) {
        for (int x = 0; x < mask.width(); ++x) {
            const QRgb pixel = mask.pixel(x, y);
            QVERIFY2(pixel == qRgb(0, 0, 0) || pixel == qRgb(255, 255, 255),
                     qPrintable(QString("(%1, %2) is neither black nor white").arg(x).arg(y)));
            if (pixel == qRgb(255, 255, 255)) {
                QVERIFY2(isCorner(x, y, scale), qPrintable(QString("(%1, %2) is white").arg(x).arg(y)));
                ++white;
            }
        }
    }
    QCOMPARE(white, 12 * scale * scale);
}

void PictureSetTest::acesShowTheirOwnCard_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("red");
    QTest::addColumn<QList<QPoint>>("inked");

    // Pixels inked on this card and, taken together, on no other face of the set:
    // two inside the large ornamental spade; the heart's index and its single pip.
    QTest::newRow("ace of spades") << "CARD_40" << false << QList<QPoint>{{36, 57}, {18, 50}};
    QTest::newRow("ace of hearts") << "CARD_1" << true << QList<QPoint>{{11, 14}, {4, 19}};
}

void PictureSetTest::acesShowTheirOwnCard()
{
    QFETCH(QString, name);
    QFETCH(bool, red);
    QFETCH(QList<QPoint>, inked);
    auto isInk = [red](const QColor& c) { return red ? isRedInk(c) : isBlackInk(c); };

    const QImage ace = PictureSet::CardPicture(name);
    for (const QPoint& pixel : inked)
        QVERIFY2(isInk(ace.pixelColor(pixel)), qPrintable(QString("(%1, %2)").arg(pixel.x()).arg(pixel.y())));
    for (int n = 1; n <= 54; ++n) {
        const QString other = QString("CARD_%1").arg(n);
        if (other == name)
            continue;
        const QImage picture = PictureSet::CardPicture(other);
        const bool same = std::all_of(inked.begin(), inked.end(),
                                      [&](const QPoint& p) { return isInk(picture.pixelColor(p)); });
        QVERIFY2(!same, qPrintable(other + " looks like " + name));
    }
}

void PictureSetTest::missingPicturesAreNull()
{
    QVERIFY(PictureSet::CardPicture("CARD_0").isNull());
    QVERIFY(PictureSet::CardPicture("CARD_55").isNull());
    QVERIFY(PictureSet::CardPicture("card_1").isNull());
    QVERIFY(PictureSet::CardPicture("CARD_1", 3).isNull());
    QVERIFY(!PictureSet::Cursor("PNOWHERE").has_value());
    QVERIFY(PictureSet::WindowPicture("CARD_1").isNull());
    QVERIFY(PictureSet::GlyphCell("GLYPH_BET", 5).isNull());
    // An enumeration value beyond the last names no picture at all.
    QVERIFY(PictureSet::CardPictureName(Card::Ace, Suit::Spades, true, CardBack(19)).isEmpty());
}

void PictureSetTest::cursorsHaveTheirSizeAndHotspot_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QPoint>("hotspot");
    for (const char* arrow : {"PNORMAL", "PINFO", "PMINIMIZE", "PMOVE", "POPTIONS", "PEXIT",
                              "PBET", "PDEAL", "PCHANGE"})
        QTest::newRow(arrow) << QString(arrow) << QPoint(0, 0);
    // The pointing hands point with the tip of the finger.
    QTest::newRow("PHAND") << "PHAND" << QPoint(4, 1);
    QTest::newRow("PNOP") << "PNOP" << QPoint(4, 1);
}

void PictureSetTest::cursorsHaveTheirSizeAndHotspot()
{
    QFETCH(QString, name);
    QFETCH(QPoint, hotspot);
    const auto cursor = PictureSet::Cursor(name);
    QVERIFY(cursor.has_value());
    QCOMPARE(cursor->image.size(), QSize(32, 32));
    QCOMPARE(cursor->hotspot, hotspot);
    QVERIFY(cursor->image.hasAlphaChannel());
    // The hotspot lies on the pointer itself, and the corner far from it is see-through.
    QVERIFY(qAlpha(cursor->image.pixel(hotspot)) > 128);
    QCOMPARE(qAlpha(cursor->image.pixel(31, 0)), 0);
}

void PictureSetTest::anUnreadableIconPictureIsNamedOnce()
{
    const FileIconEngine::Reader read = [](const QString& path) {
        QImage small(16, 16, QImage::Format_ARGB32);
        small.fill(Qt::red);
        return path == "small" ? small : QImage();
    };
    const QIcon icon(new FileIconEngine({{QSize(16, 16), "small"}, {QSize(32, 32), "broken"}}, read));
    QTest::ignoreMessage(QtWarningMsg, "The icon picture broken could not be read; another size serves.");
    QTest::failOnWarning(QRegularExpression("could not be read"));
    QVERIFY(icon.pixmap(16).toImage().pixelColor(8, 8) == QColor(Qt::red));
    QVERIFY(icon.pixmap(32).isNull() || icon.pixmap(32).toImage().pixelColor(8, 8) == QColor(Qt::red));
    icon.pixmap(32); // asked again: said once only
}

void PictureSetTest::iconHasTheSmallAndDesktopSizes()
{
    const QList<QSize> sizes = PictureSet::MainIcon().availableSizes();
    for (const int side : {16, 32, 48, 256})
        QVERIFY2(sizes.contains(QSize(side, side)), qPrintable(QString::number(side)));
    QVERIFY(!PictureSet::MainIcon().pixmap(QSize(16, 16)).isNull());
    // The window's sizes are stored uncompressed, the larger ones as PNG: both are read.
    QCOMPARE(PictureSet::MainIcon().pixmap(QSize(256, 256)).size(), QSize(256, 256));
}

void PictureSetTest::windowPicturesHaveTheirSizes_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    QTest::newRow("background") << "BACKGROUND" << QSize(402, 302);
    QTest::newRow("active bar") << "BAR_ACTIVE" << QSize(380, 20);
    QTest::newRow("inactive bar") << "BAR_INACTIVE" << QSize(380, 20);
}

void PictureSetTest::windowPicturesHaveTheirSizes()
{
    QFETCH(QString, name);
    QFETCH(QSize, size);
    QCOMPARE(PictureSet::WindowPicture(name).size(), size);
}

void PictureSetTest::glyphStripsHaveFiveSeeThroughCells_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("cell");
    QTest::newRow("menu") << "GLYPH_MENU" << QSize(16, 16);
    QTest::newRow("minimize") << "GLYPH_MINIMIZE" << QSize(16, 16);
    QTest::newRow("exit") << "GLYPH_EXIT" << QSize(16, 16);
    QTest::newRow("bet") << "GLYPH_BET" << QSize(16, 16);
    QTest::newRow("logo") << "GLYPH_ABOUT" << QSize(55, 56);
}

void PictureSetTest::glyphStripsHaveFiveSeeThroughCells()
{
    QFETCH(QString, name);
    QFETCH(QSize, cell);
    const QImage strip = PictureSet::WindowPicture(name);
    QCOMPARE(strip.size(), QSize(cell.width() * 5, cell.height()));
    const std::array<QImage, 5> cells = PictureSet::GlyphCells(name);
    for (int index = 0; index < 5; ++index) {
        // Every cell stands on see-through ground, shows something on it, and is read
        // where the strip lies.
        const QImage& glyph = cells[std::size_t(index)];
        QCOMPARE(glyph.size(), cell);
        QCOMPARE(glyph.constBits(), strip.constBits() + index * cell.width() * 4);
        QCOMPARE(glyph, PictureSet::GlyphCell(name, index));
        int opaque = 0;
        for (int y = 0; y < glyph.height(); ++y)
            for (int x = 0; x < glyph.width(); ++x)
                opaque += qAlpha(glyph.pixel(x, y)) == 255 ? 1 : 0;
        QVERIFY2(opaque > cell.width() * cell.height() / 10, qPrintable(QString("cell %1").arg(index + 1)));
        QCOMPARE(qAlpha(glyph.pixel(0, cell.height() - 1)), 0);
    }
}

void PictureSetTest::titleBarCoversTheBackgroundsBlueStrip()
{
    // Until the window is first activated the background's own strip shows in place of
    // the bar, so it must look the same, wells included.
    const QImage background = PictureSet::WindowPicture("BACKGROUND");
    const QImage bar = PictureSet::WindowPicture("BAR_ACTIVE");
    QCOMPARE(background.copy(11, 11, 380, 20).convertToFormat(QImage::Format_RGB32),
             bar.convertToFormat(QImage::Format_RGB32));
}

void PictureSetTest::openingPicturesAreShownInPlace_data()
{
    QTest::addColumn<QImage>("picture");
    QTest::addColumn<QImage>("again");
    QTest::addColumn<QImage::Format>("format");
    QTest::newRow("background") << PictureSet::WindowPicture("BACKGROUND")
                                << PictureSet::WindowPicture("BACKGROUND")
                                << QImage::Format_RGB888;
    QTest::newRow("empty place") << PictureSet::CardPicture("DECK_NIL")
                                 << PictureSet::CardPicture("DECK_NIL") << QImage::Format_RGB32;
    QTest::newRow("mask") << PictureSet::CardPicture("MASK") << PictureSet::CardPicture("MASK")
                          << QImage::Format_RGB32;
    QTest::newRow("cursor") << PictureSet::Cursor("PNORMAL")->image
                            << PictureSet::Cursor("PNORMAL")->image
                            << QImage::Format_ARGB32_Premultiplied;
}

void PictureSetTest::openingPicturesAreShownInPlace()
{
    // What the window shows as it opens is read where it lies in the program, neither decoded
    // nor copied, in a format that a pixmap takes as it is or, for the background that the
    // window draws itself, packed: two reads give the very same pixels.
    QFETCH(QImage, picture);
    QFETCH(QImage, again);
    QFETCH(QImage::Format, format);
    QVERIFY(!picture.isNull());
    QCOMPARE(picture.constBits(), again.constBits());
    QCOMPARE(picture.format(), format);
}

void PictureSetTest::rawPictureKeepsPixelsAndHotspot()
{
    QImage drawn(3, 2, QImage::Format_ARGB32);
    drawn.fill(Qt::transparent);
    drawn.setPixelColor(1, 0, QColor(255, 0, 0, 128));
    const QByteArray raw = RawPicture::Encode(drawn, QPoint(2, 1));
    const RawPicture::Decoded read =
        RawPicture::Decode(reinterpret_cast<const uchar*>(raw.constData()), raw.size());
    QCOMPARE(read.image.convertToFormat(QImage::Format_ARGB32), drawn);
    QCOMPARE(read.hotspot, QPoint(2, 1));
    // A truncated or foreign file is no picture.
    QVERIFY(RawPicture::Decode(reinterpret_cast<const uchar*>(raw.constData()), raw.size() - 4)
                .image.isNull());
    const QByteArray png("\x89PNG\r\n\x1a\n and so on");
    QVERIFY(RawPicture::Decode(reinterpret_cast<const uchar*>(png.constData()), png.size())
                .image.isNull());
}

QTEST_MAIN(PictureSetTest)
#include "PictureSetTest.moc"

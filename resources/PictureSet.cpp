/*
 * Turns cards, cursors, icons and button glyphs into resource names and loads the pictures behind
 * them. CardPictureName yields a name that CardPicture then loads at the wanted scale. The loaders
 * register the resources first, through load or directly. A picture that cannot be had comes back
 * as a null image or an empty optional, so callers must check.
 */
#include "PictureSet.h"


#include <array>

// The resources live in a static library; registering them here makes sure the linker
// keeps them and that they are loaded before the first look-up. Q_INIT_RESOURCE must be
// used outside any namespace.
static void registerPictures()
{
    // The static initializer runs once, on the first call; later calls cost next to nothing.
    static const bool registered = [] {
        Q_INIT_RESOURCE(pictures);
        return true;
    }();
    Q_UNUSED(registered);
}

namespace {

QImage load(const QString& path)
{
    registerPictures();
    return QImage(path);
}

constexpr int GlyphCellCount = 5;

} // namespace

namespace PictureSet {

QString CardPictureName(TCard card, TCardSuit suit, bool showDeck, TDecks deck)
{
    // Indexed by the value of TDecks, so the order must follow that enum.
    static const std::array<const char*, 19> backs{
        "DECK_ORVLOGO", "DECK_STD1", "DECK_STD2", "DECK_STD3", "DECK_FISHES1",
        "DECK_FISHES2", "DECK_BEACH", "DECK_MUSIC", "DECK_NIL", "DECK_O", "DECK_X",
        "DECK_DIAMONDS", "DECK_LEAVES1", "DECK_LEAVES2", "DECK_ROBOT", "DECK_ROSES",
        "DECK_SHELL", "DECK_CASTLE", "DECK_HAND"};
    // Indexed by TCardSuit: spades, diamonds, clubs, hearts.
    static const std::array<int, 4> suitBase{40, 14, 27, 1};
    static const std::array<int, 4> joker{54, 53, 54, 53};

    if (showDeck) {
        const auto index = static_cast<std::size_t>(deck);
        return index < backs.size() ? QString(backs[index]) : QString();
    }
    const auto suitIndex = static_cast<std::size_t>(suit);
    if (suitIndex >= suitBase.size() || card > TCard::cvJoker)
        return {};
    // The card's enum value is added to the first number of its suit: value 3 in hearts gives 1 +
    // 3, "CARD_4". Red suits share joker 53, black ones 54.
    const int number = card == TCard::cvJoker ? joker[suitIndex]
                                              : suitBase[suitIndex] + static_cast<int>(card);
    return QString("CARD_%1").arg(number);
}

QImage CardPicture(const QString& name, int scale)
{
    if (scale != 1 && scale != 2)
        return {};
    QImage picture = load(":/pictures/cards/" + name + (scale == 2 ? "@2x.png" : ".png"));
    // Makes the "@2x" picture count as the same size on screen as the plain one, with twice the
    // pixels each way.
    picture.setDevicePixelRatio(scale);
    return picture;
}

std::optional<CursorPicture> Cursor(const QString& name)
{
    const QImage image = load(":/pictures/cursors/" + name + ".png");
    if (image.isNull())
        return std::nullopt;
    const QStringList hotspot = image.text("Hotspot").split(',');
    // A picture without the "Hotspot" text splits into one empty part and is refused here.
    if (hotspot.size() != 2)
        return std::nullopt;
    return CursorPicture{image, QPoint(hotspot[0].toInt(), hotspot[1].toInt())};
}

QIcon MainIcon()
{
    // addFile does not go through load, so the resources are registered here.
    registerPictures();
    QIcon icon;
    for (const int size : {16, 32, 48, 64, 128, 256})
        icon.addFile(QString(":/pictures/icon/MAINICON_%1.png").arg(size), QSize(size, size));
    return icon;
}

QImage WindowPicture(const QString& name)
{
    return load(":/pictures/window/" + name + ".png");
}

QImage GlyphCell(const QString& stripName, int index)
{
    const QImage strip = WindowPicture(stripName);
    if (strip.isNull() || index < 0 || index >= GlyphCellCount)
        return {};
    // The lower-left pixel of the whole strip sets the transparent colour for all five cells.
    const QColor key = strip.pixelColor(0, strip.height() - 1);
    // A strip 80 wide has cells of 16, so index 2 copies columns 32 to 47.
    const int width = strip.width() / GlyphCellCount;
    QImage cell = strip.copy(index * width, 0, width, strip.height())
                      .convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < cell.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(cell.scanLine(y));
        for (int x = 0; x < cell.width(); ++x) {
            // key.rgb() is opaque, and ARGB32 makes each pixel one QRgb, so the two compare
            // directly.
            if (line[x] == key.rgb())
                line[x] = qRgba(0, 0, 0, 0);
        }
    }
    return cell;
}

} // namespace PictureSet

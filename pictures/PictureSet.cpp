#include "PictureSet.h"

#include "FileIconEngine.h"
#include "RawPicture.h"

#include <QImageReader>
#include <QResource>

#include <array>

// The resources live in a static library; registering them here makes sure the linker
// keeps them and that they are loaded before the first look-up. Q_INIT_RESOURCE must be
// used outside any namespace.
static void registerPictures()
{
    static const bool registered = [] {
        Q_INIT_RESOURCE(pictures);
        Q_INIT_RESOURCE(raw_pictures);
        return true;
    }();
    Q_UNUSED(registered);
}

namespace {

// Most cards' pictures are PNGs. Told so, and told not to guess, the reader asks no image
// plugin, which would load them all.
QImage load(const QString& path)
{
    registerPictures();
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

// The pictures the window shows as it opens are uncompressed, and shown where they lie in
// the program's resources: nothing to decode, nothing copied.
// The bytes of an uncompressed resource where they lie; empty when there is none.
QByteArrayView uncompressed(const QString& path)
{
    registerPictures();
    const QResource resource(path);
    if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression)
        return {};
    return QByteArrayView(resource.data(), resource.size());
}

RawPicture::Decoded loadRaw(const QString& path)
{
    const QByteArrayView data = uncompressed(path);
    return RawPicture::Decode(reinterpret_cast<const uchar*>(data.data()), data.size());
}

// A picture stored either way: uncompressed where the generator made it so, else as PNG.
QImage loadEither(const QString& pathWithoutSuffix)
{
    const QImage raw = loadRaw(pathWithoutSuffix + ".qraw").image;
    return raw.isNull() ? load(pathWithoutSuffix + ".png") : raw;
}

} // namespace

namespace PictureSet {

QString CardPictureName(Card card, Suit suit, bool showDeck, CardBack deck)
{
    static const std::array<const char*, 19> backs{
        "DECK_ORVLOGO", "DECK_STD1", "DECK_STD2", "DECK_STD3", "DECK_FISHES1",
        "DECK_FISHES2", "DECK_BEACH", "DECK_MUSIC", "DECK_NIL", "DECK_O", "DECK_X",
        "DECK_DIAMONDS", "DECK_LEAVES1", "DECK_LEAVES2", "DECK_ROBOT", "DECK_ROSES",
        "DECK_SHELL", "DECK_CASTLE", "DECK_HAND"};
    // Indexed by Suit: spades, diamonds, clubs, hearts.
    static const std::array<int, 4> suitBase{40, 14, 27, 1};
    static const std::array<int, 4> joker{54, 53, 54, 53};

    if (showDeck) {
        const auto index = static_cast<std::size_t>(deck);
        return index < backs.size() ? QString(backs[index]) : QString();
    }
    const auto suitIndex = static_cast<std::size_t>(suit);
    if (suitIndex >= suitBase.size() || card > Card::Joker)
        return {};
    const int number = card == Card::Joker ? joker[suitIndex]
                                              : suitBase[suitIndex] + static_cast<int>(card);
    return QString("CARD_%1").arg(number);
}

QImage CardPicture(const QString& name, int scale)
{
    if (scale != 1 && scale != 2)
        return {};
    const QString path = ":/pictures/cards/" + name + (scale == 2 ? "@2x" : "");
    // What the table shows as the window opens is uncompressed; the other cards are PNGs.
    QImage picture = loadEither(path);
    picture.setDevicePixelRatio(scale);
    return picture;
}

std::optional<CursorPicture> Cursor(const QString& name)
{
    const RawPicture::Decoded cursor = loadRaw(":/pictures/cursors/" + name + ".qraw");
    if (cursor.image.isNull())
        return std::nullopt;
    return CursorPicture{cursor.image, cursor.hotspot};
}

QIcon MainIcon()
{
    registerPictures();
    QList<FileIconEngine::File> files;
    // The window's own two sizes are uncompressed, the others PNGs.
    for (const int size : {16, 32, 48, 64, 128, 256})
        files.append({QSize(size, size), QString(":/pictures/icon/MAINICON_%1").arg(size)});
    return QIcon(new FileIconEngine(files, &loadEither));
}

QImage WindowPicture(const QString& name)
{
    return loadRaw(":/pictures/window/" + name + ".qraw").image;
}

const BakedFace& TableFace(bool bold)
{
    // Read once each: the table draws every line of its text from them.
    static const auto read = [](const QString& path) {
        const QByteArrayView data = uncompressed(path);
        return BakedFace(reinterpret_cast<const uchar*>(data.data()), data.size());
    };
    static const BakedFace regular = read(QStringLiteral(":/pictures/window/TABLE_FACE.qface"));
    static const BakedFace boldFace =
        read(QStringLiteral(":/pictures/window/TABLE_FACE_BOLD.qface"));
    return bold ? boldFace : regular;
}

std::array<QImage, GlyphCellCount> GlyphCells(const QString& stripName)
{
    std::array<QImage, GlyphCellCount> cells;
    const QImage strip = WindowPicture(stripName);
    if (strip.isNull() || strip.depth() != 32)
        return cells;
    // Each cell reads its part of the strip in place; the strip lives as long as the
    // program.
    const int width = strip.width() / GlyphCellCount;
    for (int index = 0; index < GlyphCellCount; ++index)
        cells[static_cast<std::size_t>(index)] =
            QImage(strip.constBits() + qsizetype(index) * width * 4, width, strip.height(),
                   strip.bytesPerLine(), strip.format());
    return cells;
}

QImage GlyphCell(const QString& stripName, int index)
{
    if (index < 0 || index >= GlyphCellCount)
        return {};
    return GlyphCells(stripName)[static_cast<std::size_t>(index)];
}

} // namespace PictureSet

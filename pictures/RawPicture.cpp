/*
 * Converts a QImage to a flat block of bytes and back. Encode writes the magic, the header fields
 * and the padded lines in that order; Decode reads the same fields and accepts the block only if
 * its length is exactly what they imply. Both take the line length from LineBytes, so a change of
 * padding there reaches both sides.
 */
#include "RawPicture.h"

#include <QtEndian>

#include <array>
#include <cstring>

namespace RawPicture {

namespace {

constexpr char Magic[4] = {'Q', 'N', 'T', 'R'};

// The 16-bit fields after the magic: width, height, format, hotspot x, hotspot y, spare.
enum Field { Width, Height, Format, HotspotX, HotspotY, Spare, FieldCount };

// The bytes of one line, padded to whole 32-bit words as QImage keeps its lines.
qsizetype LineBytes(QImage::Format format, int width)
{
    // For example, 71 pixels of RGB888 use 213 bytes, which round up to 216; four-byte pixels need
    // no padding.
    const qsizetype used = qsizetype(width) * (format == QImage::Format_RGB888 ? 3 : 4);
    return (used + 3) / 4 * 4;
}

} // namespace

QByteArray Encode(const QImage& image, QPoint hotspot)
{
    const QImage pixels = image.format() == QImage::Format_RGB888
        ? image
        : image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                        : QImage::Format_RGB32);
    std::array<quint16, FieldCount> fields{};
    fields[Width] = quint16(pixels.width());
    fields[Height] = quint16(pixels.height());
    fields[Format] = quint16(pixels.format());
    // The cast through qint16 keeps a negative hotspot as two's complement, which Decode turns
    // back with the same cast.
    fields[HotspotX] = quint16(qint16(hotspot.x()));
    fields[HotspotY] = quint16(qint16(hotspot.y()));
    QByteArray data(Magic, sizeof Magic);
    for (const quint16 field : fields) {
        const quint16 little = qToLittleEndian(field);
        data.append(reinterpret_cast<const char*>(&little), sizeof little);
    }
    // Only the used bytes come from the image's line; the padding is written as zeros, whatever
    // the image holds there.
    const qsizetype usedBytes = qsizetype(pixels.width()) * pixels.depth() / 8;
    const qsizetype lineBytes = LineBytes(pixels.format(), pixels.width());
    for (int y = 0; y < pixels.height(); ++y) {
        data.append(reinterpret_cast<const char*>(pixels.constScanLine(y)), usedBytes);
        data.append(lineBytes - usedBytes, '\0');
    }
    return data;
}

Decoded Decode(const uchar* data, qsizetype size)
{
    if (!data || size < HeaderSize || std::memcmp(data, Magic, sizeof Magic) != 0)
        return {};
    std::array<quint16, FieldCount> fields{};
    for (int i = 0; i < FieldCount; ++i)
        fields[std::size_t(i)] = qFromLittleEndian<quint16>(data + sizeof Magic + 2 * i);
    const int width = fields[Width];
    const int height = fields[Height];
    const auto format = QImage::Format(fields[Format]);
    const qsizetype lineBytes = LineBytes(format, width);
    // The exact match of size is made before QImage gets the pointer, so a cut-off or overlong
    // block gives a null image.
    if ((format != QImage::Format_RGB32 && format != QImage::Format_ARGB32_Premultiplied
         && format != QImage::Format_RGB888)
        || width == 0 || height == 0 || size != HeaderSize + lineBytes * height)
        return {};
    const uchar* pixels = data + HeaderSize;
    QImage image(pixels, width, height, lineBytes, format);
    // QImage wants its lines aligned to 32 bits.
    if (reinterpret_cast<quintptr>(pixels) % 4 != 0)
        image = image.copy();
    return {image, QPoint(qint16(fields[HotspotX]), qint16(fields[HotspotY]))};
}

} // namespace RawPicture

// The uncompressed form of the pictures the window shows as it opens: a 16-byte header, then
// the pixels laid out as QImage keeps them in memory. The program shows such a picture
// straight from its resources, with nothing to decode and nothing copied, where decoding the
// PNG of the table alone is a noticeable part of the start.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QPoint>

namespace RawPicture {

// The header: "QNTR", then width, height, QImage::Format and the hotspot's x and y (a
// cursor's; 0 for other pictures), each 16 bits, little-endian, and two bytes to spare. The
// pixels are 32-bit words, premultiplied where the picture is see-through, so that a pixmap
// takes them as they are; or, for a large opaque picture that the window draws itself, three
// bytes each (RGB888), a quarter less to keep in memory. Each line is padded to whole 32-bit
// words, as QImage keeps its lines.
constexpr qsizetype HeaderSize = 16;

// An RGB888 image is kept so; any other is stored as RGB32, or premultiplied ARGB32 when it
// has an alpha channel.
QByteArray Encode(const QImage& image, QPoint hotspot = {});

struct Decoded {
    QImage image;
    QPoint hotspot;
};

// The picture in `data`. The image reads the pixels in place, so `data` must outlive it and
// every copy of it (as the program's resources do); only pixels not aligned to 32 bits are
// copied. A null image when `data` holds no raw picture.
Decoded Decode(const uchar* data, qsizetype size);

} // namespace RawPicture

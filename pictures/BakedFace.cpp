/*
 * Packs drawn glyphs into one block of bytes, and reads such a block back to measure and paint
 * text without a font engine. Encode writes the layout and the constructor checks and unpacks it,
 * so the two must change together. Measuring and drawing both look characters up through Find,
 * which relies on the glyph order the constructor has checked. The coverage is not copied:
 * coverage_ points into the caller's data.
 */
#include "BakedFace.h"

#include <QImage>
#include <QPainter>
#include <QtEndian>

#include <algorithm>
#include <cstring>

namespace {

constexpr char Magic[4] = {'Q', 'N', 'T', 'F'};

template <typename T>
void Put(QByteArray& out, T value)
{
    const T little = qToLittleEndian(value);
    out.append(reinterpret_cast<const char*>(&little), sizeof little);
}

template <typename T>
T Get(const uchar* at)
{
    return qFromLittleEndian<T>(at);
}

} // namespace

// Nothing is sorted or checked here: the glyphs must come in strictly rising code order with their
// coverage inside `coverage`, or the constructor refuses the result.
QByteArray BakedFace::Encode(Metrics metrics, const std::vector<Glyph>& glyphs,
                             const QByteArray& coverage)
{
    QByteArray out(Magic, sizeof Magic);
    Put(out, std::uint16_t(glyphs.size()));
    Put(out, std::int16_t(metrics.ascent64));
    Put(out, std::int16_t(metrics.descent64));
    out.append(HeaderSize - out.size(), '\0');
    for (const Glyph& glyph : glyphs) {
        Put(out, std::uint16_t(glyph.code));
        Put(out, glyph.advance);
        Put(out, glyph.left);
        Put(out, glyph.top);
        Put(out, glyph.width);
        Put(out, glyph.height);
        out.append('\0');
        Put(out, glyph.offset);
    }
    out.append(coverage);
    // A size one byte past a whole word gets three zeros; the outer remainder gives an already
    // whole size none instead of four.
    out.append((4 - out.size() % 4) % 4, '\0');
    return out;
}

// glyphs_ is filled only at the very end, so each early return leaves IsValid() false.
BakedFace::BakedFace(const uchar* data, qsizetype size)
{
    if (data == nullptr || size < HeaderSize || std::memcmp(data, Magic, sizeof Magic) != 0)
        return;
    const int count = Get<std::uint16_t>(data + 4);
    const qsizetype coverageStart = HeaderSize + count * GlyphSize;
    if (coverageStart > size)
        return;
    coverage_ = data + coverageStart;
    coverageSize_ = size - coverageStart;
    std::vector<Glyph> glyphs;
    glyphs.reserve(std::size_t(count));
    for (const uchar* at = data + HeaderSize; at < coverage_; at += GlyphSize) {
        Glyph glyph;
        glyph.code = Get<std::uint16_t>(at);
        glyph.advance = at[2];
        glyph.left = std::int8_t(at[3]);
        glyph.top = std::int8_t(at[4]);
        glyph.width = at[5];
        glyph.height = at[6];
        glyph.offset = Get<std::uint32_t>(at + 8);
        // A glyph whose coverage lies outside the data, or out of order, spoils the face.
        if (qsizetype(glyph.offset) + glyph.width * glyph.height > coverageSize_
            || (!glyphs.empty() && glyphs.back().code >= glyph.code))
            return;
        glyphs.push_back(glyph);
    }
    metrics_ = {Get<std::int16_t>(data + 6), Get<std::int16_t>(data + 8)};
    glyphs_ = std::move(glyphs);
}

const BakedFace::Glyph* BakedFace::Find(QChar character) const
{
    const auto at = std::lower_bound(
        glyphs_.begin(), glyphs_.end(), character.unicode(),
        [](const Glyph& glyph, char16_t code) { return glyph.code < code; });
    // The search stops at the first code not below the character's, which may be a later
    // character's or the end.
    return at != glyphs_.end() && at->code == character.unicode() ? &*at : nullptr;
}

bool BakedFace::Covers(QStringView text) const
{
    return std::all_of(text.begin(), text.end(), [this](QChar c) { return Find(c) != nullptr; });
}

// A character without a glyph adds nothing, matching Draw, which skips it without moving the pen.
int BakedFace::Advance(QStringView text) const
{
    int advance = 0;
    for (const QChar character : text)
        if (const Glyph* glyph = Find(character))
            advance += glyph->advance;
    return advance;
}

int BakedFace::LineHeight() const
{
    // Adding 63 rounds up: 640 + 150 = 790 gives 853 / 64 = 13, where 790 / 64 would give 12.
    return (metrics_.ascent64 + metrics_.descent64 + 63) / 64;
}

void BakedFace::Draw(QPainter& painter, QPoint pen, QStringView text,
                     const QColor& colour) const
{
    const QRgb ink = colour.rgba();
    for (const QChar character : text) {
        const Glyph* glyph = Find(character);
        if (glyph == nullptr)
            continue;
        // A glyph with no area, as a space may have, still moves the pen below.
        if (glyph->width > 0 && glyph->height > 0) {
            // Each glyph is laid over what lies below it on its own, as the font engine's
            // text is: where two overlap, both show.
            QImage inked(glyph->width, glyph->height, QImage::Format_ARGB32_Premultiplied);
            const uchar* coverage = coverage_ + glyph->offset;
            for (int y = 0; y < glyph->height; ++y) {
                auto* line = reinterpret_cast<QRgb*>(inked.scanLine(y));
                for (int x = 0; x < glyph->width; ++x) {
                    // The ink's own alpha scales the coverage: 128 * 128 / 255 = 64. The image's
                    // format then needs the colour premultiplied by it.
                    const int alpha = qAlpha(ink) * *coverage++ / 255;
                    line[x] = qPremultiply(qRgba(qRed(ink), qGreen(ink), qBlue(ink), alpha));
                }
            }
            painter.drawImage(pen + QPoint(glyph->left, glyph->top), inked);
        }
        pen.rx() += glyph->advance;
    }
}

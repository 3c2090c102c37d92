/*
 * Turns a font into glyph records and one shared run of alpha bytes. Each character is drawn alone
 * on a transparent image, the box around its visible pixels is found, and the alpha bytes of that
 * box are appended to the coverage, with the glyph keeping the offset at which they start.
 * BakedFace::Encode then gets the face metrics, the glyphs and the coverage together.
 */
#include "FaceBaking.h"

#include "pictures/BakedFace.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>

QString TableCharacters()
{
    QString characters;
    for (char16_t code = 0x20; code < 0x7f; ++code)
        characters += QChar(code);
    // The codes from 0x7f to 0x9f are control characters, so the two loops leave them out.
    for (char16_t code = 0xa0; code <= 0xff; ++code)
        characters += QChar(code);
    // Dashes, quotation marks, the ellipsis, the narrow no-break space of French
    // punctuation and the euro sign.
    characters += QStringLiteral("\u2013\u2014\u2018\u2019\u201a\u201c\u201d\u201e\u2026"
                                 "\u202f\u20ac");
    return characters;
}

QByteArray BakeFace(const QFont& font, const QString& characters)
{
    const QFontMetrics metrics(font);
    const QFontMetricsF exactMetrics(font);
    // Room around the pen for glyphs that reach beyond their advance or the line.
    const int margin = metrics.height();
    std::vector<BakedFace::Glyph> glyphs;
    QByteArray coverage;
    QString sorted = characters;
    // Sorting brings duplicates together, so comparing with the last stored glyph is enough to
    // drop them, and the glyphs come out in rising code order.
    std::sort(sorted.begin(), sorted.end());
    for (const QChar character : sorted) {
        if (!glyphs.empty() && glyphs.back().code == character.unicode())
            continue;
        if (!metrics.inFont(character))
            continue;
        const int advance = metrics.horizontalAdvance(character);
        QImage drawn(advance + 2 * margin, metrics.height() + 2 * margin,
                     QImage::Format_ARGB32_Premultiplied);
        drawn.fill(Qt::transparent);
        // The pen lies on the baseline, so a glyph's top is negative where its ink starts above
        // the line.
        const QPoint pen(margin, margin + metrics.ascent());
        {
            // The inner block ends the painter before the pixels are read.
            QPainter painter(&drawn);
            painter.setFont(font);
            painter.setPen(Qt::white);
            painter.drawText(pen, QString(character));
        }
        // Stays null for a character without ink, such as the space: its glyph then has zero left,
        // top, width and height and adds no bytes, but keeps its advance.
        QRect ink;
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = 0; x < drawn.width(); ++x)
                if (qAlpha(drawn.pixel(x, y)) != 0)
                    ink |= QRect(x, y, 1, 1);
        BakedFace::Glyph glyph;
        glyph.code = character.unicode();
        glyph.advance = std::uint8_t(advance);
        glyph.left = std::int8_t(ink.isNull() ? 0 : ink.left() - pen.x());
        glyph.top = std::int8_t(ink.isNull() ? 0 : ink.top() - pen.y());
        glyph.width = std::uint8_t(ink.width());
        glyph.height = std::uint8_t(ink.height());
        glyph.offset = std::uint32_t(coverage.size());
        for (int y = ink.top(); !ink.isNull() && y <= ink.bottom(); ++y)
            for (int x = ink.left(); x <= ink.right(); ++x)
                coverage.append(char(qAlpha(drawn.pixel(x, y))));
        glyphs.push_back(glyph);
    }
    // The face metrics are in 64ths of a pixel, rounded: an ascent of 14.85 is stored as 950.
    const BakedFace::Metrics faceMetrics{int(std::lround(exactMetrics.ascent() * 64)),
                                         int(std::lround(exactMetrics.descent() * 64))};
    return BakedFace::Encode(faceMetrics, glyphs, coverage);
}

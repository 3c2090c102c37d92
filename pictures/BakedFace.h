// A face drawn ahead of time: each character of a set as the font engine draws it at one size
// (its coverage, 0 to 255 a pixel) with its advance and the font's ascent and descent. The
// table draws its text from the two faces the build bakes, so that its first frame starts
// none of the font machinery (fontconfig's set-up, the font files, the font engines), a
// large part of a Qt program's start (the start-up benchmark's "text_" counters show how
// large).
//
// The stored form, all numbers little-endian: a 16-byte header ("QNTF", the glyph count, the
// ascent and descent in 64ths of a pixel, each 16 bits, and six bytes to spare); the glyphs,
// 12 bytes each, in the order of their characters (the character's UTF-16 code, advance,
// the coverage's left and top edges from the pen's place on the baseline, its width and
// height, a byte to spare, and the offset of its coverage after the glyphs); then the
// coverage, line by line; then padding to whole 32-bit words.
#pragma once

#include <QByteArray>
#include <QColor>
#include <QPoint>
#include <QStringView>

#include <cstdint>
#include <vector>

class QPainter;

class BakedFace {
public:
    struct Glyph {
        char16_t code = 0;
        std::uint8_t advance = 0;
        std::int8_t left = 0;
        std::int8_t top = 0;
        std::uint8_t width = 0;
        std::uint8_t height = 0;
        std::uint32_t offset = 0;
    };
    struct Metrics {
        int ascent64 = 0;
        int descent64 = 0;
    };

    static constexpr qsizetype HeaderSize = 16;
    static constexpr qsizetype GlyphSize = 12;

    static QByteArray Encode(Metrics metrics, const std::vector<Glyph>& glyphs,
                             const QByteArray& coverage);

    BakedFace() = default;
    // Reads the face in `data`, which must outlive it (as the program's resources do); an
    // invalid face when `data` holds none.
    BakedFace(const uchar* data, qsizetype size);

    bool IsValid() const { return !glyphs_.empty(); }
    // Whether every character of `text` has a glyph here.
    bool Covers(QStringView text) const;
    // The width of `text` in pixels, each character's advance added up: the face is unshaped.
    int Advance(QStringView text) const;
    // As the font's metrics give them: the ascent and descent in 64ths of a pixel, the
    // height of a line rounded up to whole pixels.
    Metrics FontMetrics() const { return metrics_; }
    int LineHeight() const;
    // Draws `text` in `colour` with the pen's place on the baseline at `pen`; characters
    // the face does not cover are left out.
    void Draw(QPainter& painter, QPoint pen, QStringView text, const QColor& colour) const;

private:
    const Glyph* Find(QChar character) const;

    Metrics metrics_;
    std::vector<Glyph> glyphs_;
    const uchar* coverage_ = nullptr;
    qsizetype coverageSize_ = 0;
};

#include "TableLabel.h"

#include "pictures/BakedFace.h"
#include "pictures/PictureSet.h"
#include "pictures/TableFont.h"

#include <QPainter>
#include <QTextDocument>

#include <cmath>

namespace {

bool IsTableFont(const QFont& font)
{
    static const QFont regular = TableFont(false);
    static const QFont bold = TableFont(true);
    return font == (font.bold() ? bold : regular);
}

// Pixels from 64ths, rounded to the nearest, as the font engine places a line's baseline.
int RoundedFrom64ths(int value)
{
    return int(std::floor((value + 32) / 64.0));
}

} // namespace

TableLabel::TableLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {}

const BakedFace* TableLabel::BakedFaceFor(const QString& text) const
{
    // The face is drawn in whole pixels, left to right; a label that would show a picture,
    // a frame, rich text or an underlined shortcut is left to QLabel.
    if (devicePixelRatio() != 1 || layoutDirection() != Qt::LeftToRight
        || frameShape() != QFrame::NoFrame || indent() > 0 || buddy() != nullptr
        || textFormat() == Qt::RichText
        || (textFormat() == Qt::AutoText && Qt::mightBeRichText(text)) || !IsTableFont(font()))
        return nullptr;
    const BakedFace& face = PictureSet::TableFace(font().bold());
    if (!face.IsValid() || !face.Covers(text))
        return nullptr;
    // A line too long for a label that wraps its text is broken by QLabel.
    if (wordWrap() && face.Advance(text) > contentsRect().width())
        return nullptr;
    return &face;
}

const BakedFace* TableLabel::SizingFace() const
{
    // A wrapping label's size depends on its width, an empty one's on the font alone:
    // QLabel sizes both.
    return wordWrap() || text().isEmpty() ? nullptr : BakedFaceFor(text());
}

QSize TableLabel::sizeHint() const
{
    const BakedFace* face = SizingFace();
    if (face == nullptr)
        return QLabel::sizeHint();
    const QMargins frame = contentsMargins();
    return QSize(face->Advance(text()) + frame.left() + frame.right() + 2 * margin(),
                 face->LineHeight() + frame.top() + frame.bottom() + 2 * margin());
}

QSize TableLabel::minimumSizeHint() const
{
    return SizingFace() == nullptr ? QLabel::minimumSizeHint() : sizeHint();
}

void TableLabel::paintEvent(QPaintEvent* event)
{
    const BakedFace* face = BakedFaceFor(text());
    if (face == nullptr) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    DrawBaked(painter, *face, contentsRect(), alignment(), text());
}

void TableLabel::DrawLine(QPainter& painter, const QRect& rect, Qt::Alignment alignment,
                          const QString& text) const
{
    if (const BakedFace* face = BakedFaceFor(text)) {
        DrawBaked(painter, *face, rect, alignment, text);
        return;
    }
    painter.setFont(font());
    painter.setPen(TextColour());
    painter.drawText(rect, int(alignment), text);
}

QColor TableLabel::TextColour() const
{
    const QPalette::ColorGroup group = !isEnabled() ? QPalette::Disabled
        : isActiveWindow()                          ? QPalette::Active
                                                    : QPalette::Inactive;
    return palette().color(group, foregroundRole());
}

void TableLabel::DrawBaked(QPainter& painter, const BakedFace& face, const QRect& rect,
                           Qt::Alignment alignment, const QString& text) const
{
    // Placed as QPainter places a line of text in a rectangle: a half pixel left over when
    // centring goes to the right, the baseline to the nearest pixel.
    const int advance = face.Advance(text);
    int x = rect.left();
    if (alignment & Qt::AlignRight)
        x = rect.left() + rect.width() - advance;
    else if (alignment & Qt::AlignHCenter)
        x = rect.left() + int(std::floor((rect.width() - advance) / 2.0));
    const BakedFace::Metrics metrics = face.FontMetrics();
    const int lineHeight64 = metrics.ascent64 + metrics.descent64;
    int lineTop64 = 0;
    if (alignment & Qt::AlignBottom)
        lineTop64 = rect.height() * 64 - lineHeight64;
    else if (alignment & Qt::AlignVCenter)
        lineTop64 = (rect.height() * 64 - lineHeight64) / 2;
    const int baseline = rect.top() + RoundedFrom64ths(lineTop64 + metrics.ascent64);
    face.Draw(painter, QPoint(x, baseline), text, TextColour());
}

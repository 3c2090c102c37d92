// A line of the table's text. In the table's own face at the usual scale (see TableFont), it
// is drawn from the face the build baked, as the font engine would draw it (to a rounding
// where a glyph's edge blends with the table) but without starting it; any other text, font
// or scale is drawn by QLabel as usual. Its text, size hint and accessible name are a
// QLabel's.
#pragma once

#include <QLabel>

class BakedFace;

class TableLabel : public QLabel {
    Q_OBJECT

public:
    explicit TableLabel(const QString& text, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // Whether the label draws its text from the baked face.
    bool DrawsBakedText() const { return BakedFaceFor(text()) != nullptr; }

protected:
    void paintEvent(QPaintEvent* event) override;

    // Draws one line of `text` in `rect` aligned as `alignment` says, in the label's
    // foreground colour: from the baked face where it can, else as QPainter draws text.
    void DrawLine(QPainter& painter, const QRect& rect, Qt::Alignment alignment,
                  const QString& text) const;

private:
    // The face `text` can be drawn from in this label as it stands, or none.
    const BakedFace* BakedFaceFor(const QString& text) const;
    // The face the label's size comes from, or none where QLabel sizes it.
    const BakedFace* SizingFace() const;
    // The foreground colour in the label's present state, as QLabel draws its text.
    QColor TextColour() const;
    void DrawBaked(QPainter& painter, const BakedFace& face, const QRect& rect,
                   Qt::Alignment alignment, const QString& text) const;
};

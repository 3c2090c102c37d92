// The table's labels draw their text from the baked faces exactly as a plain QLabel in the
// same font draws it, and size themselves the same; what the faces cannot draw, QLabel does.
#include "pictures/PictureSet.h"
#include "pictures/TableFont.h"
#include "tablewindow/TableLabel.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QtTest>

#include <cstdlib>

namespace {

// A background with every shade under it, so that each pixel's blend is checked.
QImage Background(QSize size)
{
    QImage background(size, QImage::Format_RGB32);
    QPainter painter(&background);
    QLinearGradient gradient(0, 0, size.width(), size.height());
    gradient.setColorAt(0, QColor(0, 90, 40));
    gradient.setColorAt(1, QColor(230, 40, 200));
    painter.fillRect(background.rect(), gradient);
    return background;
}

template <typename Label>
QImage Drawn(Label& label)
{
    QImage image = Background(label.size());
    // DrawChildren alone leaves out DrawWindowBackground, so the label paints only its text and
    // the gradient stays under it. With the default flags the widget's own background would cover
    // the shades the blend is checked against.
    label.render(&image, {}, {}, QWidget::DrawChildren);
    return image;
}

// The largest gap in any one colour channel over all pixels, not a sum: (10, 20, 30) against (10,
// 22, 29) gives 2. Alpha is not looked at. The loops run over the size of a, so b must be at least
// as large.
int LargestDifference(const QImage& a, const QImage& b)
{
    int largest = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            largest = std::max({largest, std::abs(qRed(p) - qRed(q)),
                                std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q))});
        }
    return largest;
}

// The font is set before the size, because adjustSize() works from the size hint, which depends on
// the font. A default QSize() is -1 x -1 and so invalid, which selects that branch.
void SetUp(QLabel& label, bool bold, int alignment, QSize size, const QColor& colour)
{
    label.setFont(TableFont(bold));
    label.setAlignment(Qt::Alignment(alignment));
    QPalette palette = label.palette();
    palette.setColor(QPalette::WindowText, colour);
    label.setPalette(palette);
    if (size.isValid())
        label.resize(size);
    else
        label.adjustSize();
}

} // namespace

class TableLabelTest : public QObject {
    Q_OBJECT

private slots:
    void drawsAndSizesAsQLabel_data();
    void drawsAndSizesAsQLabel();
    void bakedWidthsAreTheFontsWidths();
};

void TableLabelTest::drawsAndSizesAsQLabel_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<int>("alignment");
    QTest::addColumn<QSize>("size"); // invalid: the label sizes itself
    QTest::addColumn<bool>("baked");
    const int centre = Qt::AlignCenter, rightTop = Qt::AlignRight | Qt::AlignTop,
              leftCentre = Qt::AlignLeft | Qt::AlignVCenter,
              leftBottom = Qt::AlignLeft | Qt::AlignBottom;
    QTest::newRow("bet, centred") << "Bet: $1" << true << centre << QSize(60, 22) << true;
    // The space left over in an odd width may not halve evenly, so a rounding other than QLabel's
    // would shift the text by a pixel.
    QTest::newRow("cash, centred in an odd width")
        << "$100" << true << centre << QSize(83, 21) << true;
    QTest::newRow("status line") << "Click on the deck to deal." << true << leftCentre
                                 << QSize(286, 22) << true;
    QTest::newRow("pay row, right") << "Jacks or better - 2 : 1" << true << rightTop
                                    << QSize(140, 13) << true;
    QTest::newRow("caption, sized to its text") << "Payout:" << false << leftCentre << QSize()
                                                << true;
    QTest::newRow("German") << "Guthaben: Einsatz ändern, Straße" << false << leftCentre
                            << QSize() << true;
    QTest::newRow("French, no-break space")
        << QString::fromUtf8("Crédit\u00a0: « Quinte royale »") << true << leftCentre
        << QSize() << true;
    // The text overruns its 48 pixels, so where it starts and where it is cut off are compared as
    // well.
    QTest::newRow("wider than its place") << "$1,000,000,000" << true << centre
                                          << QSize(48, 22) << true;
    QTest::newRow("lower than a line") << "Full house - 9 : 1" << true << leftBottom
                                       << QSize(100, 9) << true;
    // Drawn by QLabel: a character the faces do not hold, two lines, rich text.
    QTest::newRow("Cyrillic") << QString::fromUtf8("Ставка: $1") << true << centre
                              << QSize(60, 22) << false;
    QTest::newRow("two lines") << "Royal flush\n250" << true << leftCentre << QSize() << false;
    // QLabel's automatic text format reads the tags as markup, so this text has to leave the baked
    // path although each of its characters is plain ASCII.
    QTest::newRow("rich text") << "<b>Bet</b>: $1" << false << centre << QSize(60, 22) << false;
}

void TableLabelTest::drawsAndSizesAsQLabel()
{
    QFETCH(QString, text);
    QFETCH(bool, bold);
    QFETCH(int, alignment);
    QFETCH(QSize, size);
    QFETCH(bool, baked);
    const QColor yellow(255, 255, 0);
    QLabel plain(text);
    SetUp(plain, bold, alignment, size, yellow);
    TableLabel table(text);
    SetUp(table, bold, alignment, size, yellow);
    // Checked before the pictures are: a label that fell back to QLabel's drawing would match the
    // plain one without the faces having been tried.
    QCOMPARE(table.DrawsBakedText(), baked);
    QCOMPARE(table.sizeHint(), plain.sizeHint());
    QCOMPARE(table.minimumSizeHint(), plain.minimumSizeHint());
    QCOMPARE(table.size(), plain.size());
    // The font engine's blend and the face's differ by a rounding at most.
    const QImage drawn = Drawn(table);
    // Two labels that both drew nothing would match each other, so the picture must first differ
    // from the bare background.
    QVERIFY(drawn != Background(size.isValid() ? size : table.size()));
    // The sizes were found equal above, so both pictures have the same pixels to walk. A
    // difference of 1 in a channel passes, 2 fails.
    QCOMPARE_LE(LargestDifference(drawn, Drawn(plain)), 1);
}

void TableLabelTest::bakedWidthsAreTheFontsWidths()
{
    for (const bool bold : {false, true}) {
        const BakedFace& face = PictureSet::TableFace(bold);
        // Without this check, a face that covers no character would have every code skipped below
        // and pass with nothing compared.
        QVERIFY(face.IsValid());
        const QFontMetrics metrics(TableFont(bold));
        // The codes run through Latin-1 from the space up. Those the face does not cover are
        // passed over, so the test says nothing about which characters are missing.
        for (char16_t code = 0x20; code <= 0xff; ++code) {
            const QChar character(code);
            if (!face.Covers(QStringView(&character, 1)))
                continue;
            QCOMPARE(face.Advance(QStringView(&character, 1)),
                     metrics.horizontalAdvance(character));
        }
    }
}

QTEST_MAIN(TableLabelTest)
#include "tst_TableLabel.moc"

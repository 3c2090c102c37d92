#include "CardView.h"

#include "CardViewAccessible.h"
#include "SpokenCardName.h"
#include "pictures/PictureSet.h"
#include "platform/ErrorBox.h"
#include "profile/PlatformError.h"

#include <QAccessible>
#include <QHash>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

namespace {

CardView::PictureLoader& Loader()
{
    static CardView::PictureLoader loader = [](const QString& name, int scale) {
        return PictureSet::CardPicture(name, scale);
    };
    return loader;
}

// The views share their pictures: each is loaded once, on its first paint.
QHash<QString, QImage>& Cache()
{
    static QHash<QString, QImage> cache;
    return cache;
}

// By value: a reference into the cache would not survive the next insert, which may move
// the hash's entries (the mask is looked up after the card, both new at a new scale).
QImage Picture(const QString& name, int scale)
{
    const QString key = name + '@' + QString::number(scale);
    auto found = Cache().find(key);
    if (found == Cache().end()) {
        // Whole 32-bit pixels, opaque, for the bitwise raster operations of the paint.
        QImage picture = Loader()(name, scale);
        if (!picture.isNull()) {
            const qreal ratio = picture.devicePixelRatio();
            picture = picture.convertToFormat(QImage::Format_RGB32);
            picture.setDevicePixelRatio(ratio);
        }
        found = Cache().insert(key, picture);
    }
    return *found;
}

} // namespace

CardView::CardView(QWidget* parent) : QWidget(parent)
{
    setFixedSize(CardWidth, CardHeight);
    setMouseTracking(true);
    InstallCardViewAccessibility();
}

void CardView::SetPictureLoader(PictureLoader loader)
{
    Loader() = std::move(loader);
    Cache().clear();
}

void CardView::SetCard(Card card)
{
    card_ = card;
    Changed();
}

void CardView::SetSuit(Suit suit)
{
    suit_ = suit;
    Changed();
}

void CardView::SetBack(CardBack deck)
{
    back_ = deck;
    Changed();
}

void CardView::SetShowsBack(bool showDeck)
{
    showsBack_ = showDeck;
    Changed();
}

void CardView::Changed()
{
    update();
    if (QAccessible::isActive()) {
        QAccessibleEvent event(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
}

QString CardView::PictureName() const
{
    return PictureSet::CardPictureName(card_, suit_, showsBack_, back_);
}

void CardView::paintEvent(QPaintEvent*)
{
    const QString name = PictureName();
    const int scale = devicePixelRatioF() > 1 ? 2 : 1;
    const QImage picture = Picture(name, scale);
    const QImage mask = Picture("MASK", scale);
    if (picture.isNull() || mask.isNull()) {
        ReportMissing(picture.isNull() ? name : QStringLiteral("MASK"));
        return;
    }
    reportedMissing_.clear();

    // The mask is white only at the cut corners and every picture is black there: the AND
    // keeps the table under the corners and clears the rest, the OR then puts the picture
    // onto the cleared part and leaves the corners as they were.
    QPainter painter(this);
    painter.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
    painter.drawImage(QPoint(0, 0), mask);
    painter.setCompositionMode(QPainter::RasterOp_SourceOrDestination);
    painter.drawImage(QPoint(0, 0), picture);
}

void CardView::ReportMissing(const QString& name)
{
    if (name == reportedMissing_)
        return;
    reportedMissing_ = name;
    // Not from inside the paint: the box runs an event loop of its own.
    QTimer::singleShot(0, this, [this, name] {
        ShowErrorBox(window(), PlatformError("Resource " + name.toStdString() + " not found"));
    });
}

void CardView::mousePressEvent(QMouseEvent* event)
{
    pressed_ = event->button() == Qt::LeftButton;
}

void CardView::mouseReleaseEvent(QMouseEvent* event)
{
    // A click is a press and a release of the left button over the card.
    const bool click = pressed_ && event->button() == Qt::LeftButton
        && rect().contains(event->position().toPoint());
    pressed_ = false;
    if (click)
        emit Click();
}

void CardView::mouseDoubleClickEvent(QMouseEvent*)
{
    // Qt would take it for another press, and its release for another click: a quick double
    // click on the deck would then deal and draw at once, and one on a card turn it twice.
    pressed_ = false;
}

void CardView::mouseMoveEvent(QMouseEvent*)
{
    emit MouseMove();
}

QString CardView::SpokenName() const
{
    QString name;
    if (!showsBack_)
        name = SpokenCardName(card_, suit_);
    else if (back_ == CardBack::Empty)
        //: A screen reader's name for a card's place on the table before any card is dealt.
        name = tr("No card");
    else
        //: A screen reader's name for a card that shows its back.
        name = tr("Face down");
    const QString state = spokenState_ ? spokenState_() : QString();
    return state.isEmpty() ? name : name + QStringLiteral(", ") + state;
}

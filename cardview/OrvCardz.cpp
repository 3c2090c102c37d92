/*
 * Draws a card from plain shapes and text, and turns mouse events into signals. The setters store
 * a value and ask for a repaint; paintEvent reads the stored values when Qt next paints. Press and
 * release share pressed_, which decides whether a release counts as a click.
 */
#include "OrvCardz.h"

#include <QMouseEvent>
#include <QPainter>

#include <array>

namespace {
// Until the picture set is in, a card is drawn as its index on a plain face.
constexpr std::array<const char*, 14> RankTexts{
    "A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K", "Joker"};
// Indexed by the value of TCardSuit, so the order must stay spades, diamonds, clubs, hearts.
constexpr std::array<const char*, 4> SuitTexts{"\u2660", "\u2666", "\u2663", "\u2665"};
} // namespace

TCardz::TCardz(QWidget* parent) : QWidget(parent)
{
    setFixedSize(CardWidth, CardHeight);
    // Without tracking, Qt sends move events only while a button is held, and MouseMove would stay
    // silent on a hover.
    setMouseTracking(true);
}

void TCardz::SetCard(TCard card)
{
    card_ = card;
    update();
}

void TCardz::SetSuit(TCardSuit suit)
{
    suit_ = suit;
    update();
}

void TCardz::SetDeck(TDecks deck)
{
    deck_ = deck;
    update();
}

void TCardz::SetShowDeck(bool showDeck)
{
    showDeck_ = showDeck;
    update();
}

void TCardz::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Half a pixel inwards, so that the one-pixel outline lies wholly inside the widget.
    const QRectF card = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    if (showDeck_) {
        const bool emptyPlace = deck_ == TDecks::dk_NIL;
        painter.setPen(Qt::black);
        painter.setBrush(emptyPlace ? QColor(128, 128, 128) : QColor(30, 60, 160));
        painter.drawRoundedRect(card, 4, 4);
        return;
    }
    painter.setPen(Qt::black);
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(card, 4, 4);
    const bool red = suit_ == TCardSuit::csHearts || suit_ == TCardSuit::csDiamonds;
    painter.setPen(red ? Qt::red : Qt::black);
    const QString text = QString::fromUtf8(RankTexts[static_cast<std::size_t>(card_)]) + "\n"
        + QString::fromUtf8(SuitTexts[static_cast<std::size_t>(suit_)]);
    painter.drawText(rect(), Qt::AlignCenter, text);
}

void TCardz::mousePressEvent(QMouseEvent* event)
{
    pressed_ = event->button() == Qt::LeftButton;
}

void TCardz::mouseReleaseEvent(QMouseEvent* event)
{
    // A click is a press and a release of the left button over the card.
    const bool click = pressed_ && event->button() == Qt::LeftButton
        && rect().contains(event->position().toPoint());
    // Cleared before the signal goes out, so that a handler finds the press already ended.
    pressed_ = false;
    if (click)
        emit Click();
}

void TCardz::mouseMoveEvent(QMouseEvent*)
{
    emit MouseMove();
}

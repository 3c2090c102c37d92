// TCardz: one playing card on the table, face up or showing its back.
#pragma once

#include "OrvCardzTypes.h"

#include <QWidget>

class TCardz : public QWidget {
    Q_OBJECT

public:
    static constexpr int CardWidth = 71;
    static constexpr int CardHeight = 96;

    explicit TCardz(QWidget* parent = nullptr);

    TCard Card() const { return card_; }
    TCardSuit Suit() const { return suit_; }
    TDecks Deck() const { return deck_; }
    bool ShowDeck() const { return showDeck_; }

    // Every write repaints, also when the value does not change.
    void SetCard(TCard card);
    void SetSuit(TCardSuit suit);
    void SetDeck(TDecks deck);
    void SetShowDeck(bool showDeck);

signals:
    void Click();
    void MouseMove();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    TCard card_ = TCard::cvAce;
    TCardSuit suit_ = TCardSuit::csSpades;
    TDecks deck_ = TDecks::dkDefault;
    bool showDeck_ = false;
    bool pressed_ = false;
};

// CardView: one playing card on the table, face up or showing its back, 71 x 96 pixels.
// It paints the picture of its card from the picture set with the corners cut, so that the
// table shows through there.
#pragma once

#include "CardFace.h"

#include <QImage>
#include <QString>
#include <QWidget>

#include <functional>

class CardView : public QWidget {
    Q_OBJECT

public:
    static constexpr int CardWidth = 71;
    static constexpr int CardHeight = 96;

    explicit CardView(QWidget* parent = nullptr);

    Card ShownCard() const { return card_; }
    Suit ShownSuit() const { return suit_; }
    CardBack Back() const { return back_; }
    bool ShowsBack() const { return showsBack_; }

    // Every write repaints, also when the value does not change.
    void SetCard(Card card);
    void SetSuit(Suit suit);
    void SetBack(CardBack deck);
    void SetShowsBack(bool showDeck);

    // The name of the picture the view shows now: its back or its face.
    QString PictureName() const;

    // What a screen reader says of the view: "Ace of spades", "Face down" or "No card",
    // then what the source adds, if anything ("Ace of spades, held"). A name set with
    // setAccessibleName() is said instead.
    QString SpokenName() const;
    using SpokenStateSource = std::function<QString()>;
    void SetSpokenState(SpokenStateSource source) { spokenState_ = std::move(source); }

    // Where all views find their pictures ("MASK" included) by name and scale (1, or 2 on
    // a high-density screen); a null image means the picture is missing. The picture set
    // by default; tests put in a set with a gap.
    using PictureLoader = std::function<QImage(const QString& name, int scale)>;
    static void SetPictureLoader(PictureLoader loader);

signals:
    void Click();
    void MouseMove();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    // The second press of a double click is not a press: a double click is one click.
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    // Repaints, and tells a listening screen reader that the view's name may have changed.
    void Changed();
    void ReportMissing(const QString& name);

    Card card_ = Card::Ace;
    Suit suit_ = Suit::Spades;
    CardBack back_ = CardBack::Default;
    bool showsBack_ = false;
    bool pressed_ = false;
    // The missing picture last reported, so that repainting the same gap does not open
    // box after box.
    QString reportedMissing_;
    SpokenStateSource spokenState_;
};

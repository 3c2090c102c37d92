// The table without the mouse: keys that give the clicks a player would, the hint, and
// the names a screen reader says for each control.
#include "MainForm.h"

#include "AccessibleFactory.h"
#include "FlatButton.h"
#include "HoldHint.h"
#include "OrvCardz.h"

#include "WindowAccessible.h"

#include <QKeyEvent>
#include <QLabel>

void TForm1::SetUpAccess()
{
    // The window takes the keys itself: no control of the table takes the focus.
    setFocusPolicy(Qt::StrongFocus);
    analysisTables_ = std::make_unique<Strategy::AnalysisTables>();
    hint_ = std::make_unique<Strategy::HoldHint>(*analysisTables_);
    InstallAccessibleInterface<TForm1, WindowAccessible>();

    for (FlatButton* button : findChildren<FlatButton*>())
        button->setAccessibleName(button->toolTip());
    for (int slot = 1; slot <= 5; ++slot)
        cardz_[slot]->SetSpokenState([this, slot] {
            return game_.InDraw && game_.Held[slot] ? QStringLiteral("held") : QString();
        });
    cardz_[DeckView]->setAccessibleName(QStringLiteral("Deck"));
    BarImage1->setAccessibleName(QStringLiteral("Title bar")); // its hint says: "Move"
    for (int row = 1; row <= 9; ++row)
        SpeakPayRow(row, false);
    SpeakAmount(CashLabel1, "Cash");
    SpeakAmount(PayoutLabel1, "Payout");
}

void TForm1::SpeakPayRow(int row, bool lit)
{
    QLabel* label = payRows_[row];
    label->setAccessibleName(lit ? label->text() + QStringLiteral(", lit") : label->text());
}

void TForm1::SpeakAmount(QLabel* label, const char* what)
{
    label->setAccessibleName(QStringLiteral("%1: %2").arg(QLatin1String(what), label->text()));
}

void TForm1::keyPressEvent(QKeyEvent* event)
{
    // Plain keys only, and one action per press however long the key is held.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (event->isAutoRepeat() || (modifiers & ~Qt::ShiftModifier) != Qt::NoModifier) {
        QWidget::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
    case Qt::Key_1:
    case Qt::Key_2:
    case Qt::Key_3:
    case Qt::Key_4:
    case Qt::Key_5:
        game_.CardzClick(event->key() - Qt::Key_0);
        break;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        DeckClick();
        break;
    case Qt::Key_H:
        ShowHint();
        break;
    case Qt::Key_F1:
        Rules1Click();
        break;
    case Qt::Key_F10:
        MenuBtn1->OpenDropdown();
        break;
    case Qt::Key_B:
        if (BetBtn1->isEnabled())
            BetBtn1->OpenDropdown();
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}

void TForm1::ShowHint()
{
    hint_->Show(game_, *this);
}

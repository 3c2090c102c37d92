// The table without the mouse: keys that give the clicks a player would, the hint, and
// the names a screen reader says for each control.
#include "TableWindow.h"

#include "AccessibleFactory.h"
#include "FlatButton.h"
#include "HoldHint.h"
#include "CardView.h"

#include "WindowAccessible.h"

#include <QKeyEvent>
#include <QLabel>

void TableWindow::SetUpAccess()
{
    // The window takes the keys itself: no control of the table takes the focus.
    setFocusPolicy(Qt::StrongFocus);
    analysisTables_ = std::make_unique<Strategy::AnalysisTables>();
    hint_ = std::make_unique<Strategy::HoldHint>(*analysisTables_);
    InstallAccessibleInterface<TableWindow, WindowAccessible>();

    for (FlatButton* button : findChildren<FlatButton*>())
        button->setAccessibleName(button->toolTip());
    for (int slot = 1; slot <= 5; ++slot)
        cardz_[slot]->SetSpokenState([this, slot] {
            const GameState& state = game_.State();
            return state.inDraw && state.held[slot] ? QStringLiteral("held") : QString();
        });
    cardz_[DeckView]->setAccessibleName(QStringLiteral("Deck"));
    titleBar_->setAccessibleName(QStringLiteral("Title bar")); // its hint says: "Move"
    for (int row = 1; row <= 9; ++row)
        SpeakPayRow(row, false);
    SpeakAmount(cash_, "Cash");
    SpeakAmount(payout_, "Payout");
}

void TableWindow::SpeakPayRow(int row, bool lit)
{
    QLabel* label = payRows_[row];
    label->setAccessibleName(lit ? label->text() + QStringLiteral(", lit") : label->text());
}

void TableWindow::SpeakAmount(QLabel* label, const char* what)
{
    label->setAccessibleName(QStringLiteral("%1: %2").arg(QLatin1String(what), label->text()));
}

void TableWindow::keyPressEvent(QKeyEvent* event)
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
        game_.ChooseCard(event->key() - Qt::Key_0);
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
        ShowHelpContents();
        break;
    case Qt::Key_F10:
        menuButton_->OpenDropdown();
        break;
    case Qt::Key_B:
        if (stakeButton_->isEnabled())
            stakeButton_->OpenDropdown();
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}

void TableWindow::ShowHint()
{
    hint_->Show(game_, *this);
}

// The trainer's place in the window: the option menu's Trainer item, its setting kept in
// the player's statistics file, and the check of the hold before the deck's click draws.
#include "TableWindow.h"

#include "AnalysisTables.h"
#include "GameMenus.h"
#include "Trainer.h"

#include <QAction>

void TableWindow::SetTrainer(bool on)
{
    if (on == statistics_->Trainer())
        return;
    statistics_->SetTrainer(on);
    ShowStatisticsTrouble();
    if (menus_)
        menus_->trainer->setChecked(on);
    // The tables are built off the window's thread from now, so that the first draw does
    // not wait for them; never at start, since a new game deals only on a click.
    if (on)
        analysisTables_->Prepare();
}

void TableWindow::DeckClick()
{
    if (!game_.State().inDraw && !game_.State().inDouble)
        ReleaseStatusNotice(); // a new hand's texts take the status line
    if (statistics_->Trainer() && game_.State().inDraw
        && !Strategy::ConfirmDraw(*analysisTables_, game_, *this))
        return; // back to the hold
    game_.DealOrDraw();
}

// The trainer's place in the window: the option menu's Trainer item, its setting kept in
// the player's statistics file, and the check of the hold before the deck's click draws.
#include "MainForm.h"

#include "AnalysisTables.h"
#include "GameMenus.h"
#include "StatisticsFile.h"
#include "Trainer.h"

#include <QAction>
#include <QFileInfo>

void TForm1::LoadStatistics()
{
    statisticsFile_ = std::make_unique<StatisticsFile>(StatisticsFile::DefaultPath());
    std::string notice;
    trainer_ = statisticsFile_->Load(notice).trainer;
    if (!notice.empty()) {
        SetStatusCaption(notice);
        statisticsTroubleSaid_ = true;
    }
}

void TForm1::SaveStatistics()
{
    if (statisticsFile_->Save({trainer_}) || statisticsTroubleSaid_)
        return;
    // The game plays on; the player hears once that the figures are not kept.
    SetStatusCaption("The statistics cannot be saved in " +
                     QFileInfo(statisticsFile_->Path()).absolutePath().toStdString() + ".");
    statisticsTroubleSaid_ = true;
}

void TForm1::SetTrainer(bool on)
{
    if (on == trainer_)
        return;
    trainer_ = on;
    SaveStatistics();
    if (menus_)
        menus_->Trainer1->setChecked(on);
    // The tables are built off the window's thread from now, so that the first draw does
    // not wait for them; never at start, since a new game deals only on a click.
    if (on)
        analysisTables_->Prepare();
}

void TForm1::DeckClick()
{
    if (trainer_ && !game_.InDraw)
        analysisTables_->Prepare(); // the trainer was on from the start: built with the deal
    if (trainer_ && game_.InDraw && !Strategy::ConfirmDraw(*analysisTables_, game_, *this))
        return; // back to the hold
    game_.Cardz6Click();
}

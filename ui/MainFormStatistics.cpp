// The statistics' place in the window: the session's recorder on the game's events, the
// lifetime figures and the trainer setting kept in the player's statistics file, and the
// option menu's Statistics... window.
#include "MainForm.h"

#include "AnalysisTables.h"
#include "PlayRecorder.h"
#include "StatisticsFile.h"
#include "StatisticsWindow.h"

#include <QFileInfo>
#include <QHideEvent>
#include <QShowEvent>

void TForm1::LoadStatistics()
{
    statisticsFile_ = std::make_unique<StatisticsFile>(StatisticsFile::DefaultPath());
    std::string notice;
    stored_ = statisticsFile_->Load(notice);
    if (!notice.empty()) {
        SetStatusCaption(notice);
        statisticsTroubleSaid_ = true;
    }
    recorder_ = std::make_unique<PlayRecorder>(*analysisTables_);
    recorder_->OnHandEnded([this](const PlayedHand& hand) { HandEnded(hand); });
    game_.SetEvents(recorder_.get());
}

void TForm1::SaveStatistics()
{
    if (statisticsFile_->Save(stored_) || statisticsTroubleSaid_)
        return;
    // The game plays on; the player hears once that the figures are not kept.
    SetStatusCaption("The statistics cannot be saved in " +
                     QFileInfo(statisticsFile_->Path()).absolutePath().toStdString() + ".");
    statisticsTroubleSaid_ = true;
}

void TForm1::HandEnded(const PlayedHand& hand)
{
    stored_.lifetime.Add(hand);
    SaveStatistics();
    if (statisticsWindow_)
        statisticsWindow_->Refresh();
}

void TForm1::ResetLifetime()
{
    stored_.lifetime = {};
    SaveStatistics();
    if (statisticsWindow_)
        statisticsWindow_->Refresh();
}

void TForm1::Statistics1Click()
{
    if (!statisticsWindow_) {
        statisticsWindow_ =
            new StatisticsWindow(*recorder_, stored_.lifetime, *analysisTables_, this);
        connect(statisticsWindow_, &StatisticsWindow::LifetimeResetConfirmed, this,
                &TForm1::ResetLifetime);
        statisticsWindow_->PlaceBeside(frameGeometry());
    }
    statisticsWindow_->show();
    statisticsWindow_->raise();
    statisticsWindow_->activateWindow();
}

// Only the program's own hide (into the tray) takes the statistics window along: a minimize
// by the window manager leaves it where it is, as any other window.
void TForm1::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    if (!event->spontaneous() && statisticsWindow_ && statisticsWindow_->isVisible()) {
        statisticsWindow_->hide();
        statisticsHiddenWithTable_ = true;
    }
}

void TForm1::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (statisticsHiddenWithTable_) {
        statisticsHiddenWithTable_ = false;
        statisticsWindow_->show();
    }
}

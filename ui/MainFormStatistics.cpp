// The statistics' place in the window: the session's recorder on the game's events, the
// lifetime figures and the trainer setting kept in the player's statistics file, and the
// option menu's Statistics... window.
#include "TableWindow.h"

#include "AnalysisTables.h"
#include "FittedNotice.h"
#include "PlayRecorder.h"
#include "StatisticsStore.h"
#include "StatisticsWindow.h"

#include <QGuiApplication>
#include <QHideEvent>
#include <QLabel>
#include <QPointer>
#include <QShowEvent>
#include <QTimer>
#include <QWindow>

#include <functional>
#include <utility>

namespace {

// Calls `then` once `window` has been exposed and has painted, or when Fire() is called
// first; then it is gone.
class FirstExposure : public QObject {
public:
    FirstExposure(QWindow* window, std::function<void()> then)
        : QObject(window), then_(std::move(then))
    {
        window->installEventFilter(this);
    }
    void Fire()
    {
        if (then_)
            std::exchange(then_, nullptr)();
        deleteLater();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed())
            QMetaObject::invokeMethod(this, &FirstExposure::Fire, Qt::QueuedConnection);
        return false;
    }

private:
    std::function<void()> then_;
};

} // namespace

void TableWindow::LoadStatistics()
{
    statistics_ = std::make_unique<StatisticsStore>(StatisticsFile::DefaultPath());
    statistics_->Load();
    ShowStatisticsTrouble();
    recorder_ = std::make_unique<PlayRecorder>(*analysisTables_);
    recorder_->OnHandEnded([this](const PlayedHand& hand) { HandEnded(hand); });
    game_.SetEvents(recorder_.get());
}

void TableWindow::ShowStatisticsTrouble()
{
    if (statisticsWindow_)
        statisticsWindow_->ShowWhyFiguresNotKept(statistics_->WhyNotKept());
    const std::optional<StatisticsNotice> notice = statistics_->TakeNotice();
    if (!notice)
        return;
    // The game plays on; the notice stays in view until the next deal, in front of the
    // hand's own texts, which take the line again then.
    if (!statusNoticeShown_)
        statusBehindNotice_ = status_->text();
    statusNoticeShown_ = true;
    const QString shown =
        FittedNotice(*notice, status_->fontMetrics(), status_->contentsRect().width());
    status_->setText(shown);
    status_->setToolTip(shown == notice->text ? QString() : notice->text);
}

void TableWindow::ReleaseStatusNotice()
{
    if (!statusNoticeShown_)
        return;
    statusNoticeShown_ = false;
    status_->setToolTip({});
    status_->setText(statusBehindNotice_);
}

void TableWindow::HandEnded(const PlayedHand& hand)
{
    statistics_->AddHand(hand);
    ShowStatisticsTrouble();
    if (statisticsWindow_)
        statisticsWindow_->Refresh();
}

void TableWindow::ResetLifetime()
{
    statistics_->ResetLifetime();
    ShowStatisticsTrouble();
    if (statisticsWindow_)
        statisticsWindow_->Refresh();
}

void TableWindow::ShowStatistics()
{
    if (!statisticsWindow_) {
        statisticsWindow_ =
            new StatisticsWindow(*recorder_, statistics_->Lifetime(), *analysisTables_, this);
        connect(statisticsWindow_, &StatisticsWindow::LifetimeResetConfirmed, this,
                &TableWindow::ResetLifetime);
        statisticsWindow_->ShowWhyFiguresNotKept(statistics_->WhyNotKept());
        statisticsWindow_->PlaceBeside(frameGeometry());
    }
    statisticsWindow_->show();
    statisticsWindow_->raise();
    statisticsWindow_->activateWindow();
}

// Only the program's own hide (into the tray) takes the statistics window along: a minimize
// by the window manager leaves it where it is, as any other window.
void TableWindow::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    if (!event->spontaneous() && statisticsWindow_ && statisticsWindow_->isVisible()) {
        statisticsWindow_->hide();
        statisticsHiddenWithTable_ = true;
    }
}

void TableWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!statisticsHiddenWithTable_)
        return;
    statisticsHiddenWithTable_ = false;
    // A Wayland compositor gives the keys to the window put on the screen last, and lets no
    // program take them back. So there the table is painted (which puts it on the screen)
    // only once the statistics window is.
    const bool lastOnScreenHasTheKeys = QGuiApplication::platformName().startsWith("wayland");
    if (lastOnScreenHasTheKeys)
        setUpdatesEnabled(false);
    // The statistics window once the table's own window is made again: made before it, it
    // would have no window to belong to (a Wayland compositor tiles such a window over the
    // whole screen).
    QMetaObject::invokeMethod(this, [this, lastOnScreenHasTheKeys] {
        statisticsWindow_->setAttribute(Qt::WA_ShowWithoutActivating);
        if (isVisible())
            statisticsWindow_->show();
        statisticsWindow_->setAttribute(Qt::WA_ShowWithoutActivating, false);
        if (!lastOnScreenHasTheKeys) {
            activateWindow();
            return;
        }
        const auto paintTable = [table = QPointer<TableWindow>(this)] {
            if (table && !table->updatesEnabled())
                table->setUpdatesEnabled(true);
        };
        if (!statisticsWindow_->isVisible()) {
            paintTable();
            return;
        }
        // After the statistics window's first paint, which its first exposure brings.
        auto* watch = new FirstExposure(statisticsWindow_->windowHandle(), paintTable);
        QTimer::singleShot(500, watch, [watch] { watch->Fire(); }); // never left unpainted
    }, Qt::QueuedConnection);
}

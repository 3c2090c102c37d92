#include "StrategyWindow.h"

#include "StrategyChartModel.h"
#include "platform/AccessibleFactory.h"
#include "platform/TableFollower.h"
#include "platform/WindowAccessible.h"
#include "platform/WindowPlacement.h"
#include "session/GameCharts.h"
#include "session/TableController.h"
#include "session/TableTexts.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

StrategyWindow::StrategyWindow(const GameVariant& game, QWidget* owner)
    : QWidget(owner, Qt::Window), tabs_(new QTabWidget(this)), returns_(new QLabel(this))
{
    InstallAccessibleInterface<StrategyWindow, WindowAccessible>();
    setObjectName(QStringLiteral("StrategyWindow"));
    auto* how = new QLabel(
        tr("Read the chart from the top: hold the cards of the first line your five cards fit "
           "and draw the rest; where no line fits, draw five new cards. Where two holds fit one "
           "line, keep the lower cards."),
        this);
    how->setWordWrap(true);
    const std::array<QString, 3> tierNames{tr("&Beginner"), tr("&Intermediate"), tr("&Expert")};
    for (std::size_t tier = 0; tier < views_.size(); ++tier) {
        models_[tier] = new StrategyChartModel(this);
        auto* view = new QTableView(tabs_);
        view->setModel(models_[tier]);
        view->setSelectionBehavior(QAbstractItemView::SelectRows);
        view->setSelectionMode(QAbstractItemView::SingleSelection);
        view->setEditTriggers(QAbstractItemView::NoEditTriggers);
        view->setWordWrap(false);
        view->horizontalHeader()->setSectionResizeMode(StrategyChartModel::LineColumn,
                                                       QHeaderView::Stretch);
        view->setAccessibleName(QString(tierNames[tier]).remove(u'&'));
        views_[tier] = view;
        tabs_->addTab(view, tierNames[tier]);
    }
    returns_->setObjectName(QStringLiteral("ChartReturns"));
    auto* close = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(close, &QDialogButtonBox::rejected, this, &QWidget::close);
    connect(tabs_, &QTabWidget::currentChanged, this, [this] { ShowReturns(); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(how);
    layout->addWidget(tabs_, 1);
    layout->addWidget(returns_);
    layout->addWidget(close);
    ShowGame(game);
}

QSize StrategyWindow::sizeHint() const
{
    // Room for the longest lines and about twenty of them.
    return {fontMetrics().horizontalAdvance(QLatin1Char('x')) * 110, fontMetrics().height() * 36};
}

StrategyWindow::StrategyWindow(TableController& controller, QWidget* table)
    : StrategyWindow(controller.Variant(), table)
{
    connect(&controller, &TableController::GameChanged, this, &StrategyWindow::ShowGame);
    PlaceWindowBeside(*this, table->frameGeometry());
    new TableFollower(this, table);
}

void StrategyWindow::ShowGame(const GameVariant& game)
{
    game_ = &game;
    const Strategy::KeptCharts* charts = GameCharts::Of(game);
    for (std::size_t tier = 0; tier < models_.size(); ++tier) {
        models_[tier]->ShowChart(charts ? &(*charts)[tier] : nullptr, game.payTable);
        views_[tier]->resizeColumnsToContents();
        views_[tier]->horizontalHeader()->setSectionResizeMode(StrategyChartModel::LineColumn,
                                                               QHeaderView::Stretch);
    }
    setWindowTitle(tr("Strategy - %1").arg(TranslatedGameName(game.name)));
    ShowReturns();
}

int StrategyWindow::Tier() const { return tabs_->currentIndex(); }

void StrategyWindow::ShowTier(int tier) { tabs_->setCurrentIndex(tier); }

void StrategyWindow::ShowReturns()
{
    const Strategy::KeptCharts* charts = game_ ? GameCharts::Of(*game_) : nullptr;
    if (!charts) {
        returns_->setText(tr("This game has no chart."));
        return;
    }
    const Strategy::ChartFigures& figures = (*charts)[std::size_t(Tier())].figures;
    const QLocale locale;
    returns_->setText(tr("This chart returns %1 %; perfect play returns %2 %.")
                          .arg(locale.toString(100 * figures.chartReturn, 'f', 4),
                               locale.toString(100 * figures.perfectReturn, 'f', 4)));
}

void StrategyWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    QTableView* view = views_[std::size_t(Tier())];
    view->setFocus();
    if (!view->currentIndex().isValid() && view->model()->rowCount() > 0)
        view->setCurrentIndex(view->model()->index(0, StrategyChartModel::LineColumn));
}

void StrategyWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape)
        close();
    else
        QWidget::keyPressEvent(event);
}

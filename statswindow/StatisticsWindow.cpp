#include "StatisticsWindow.h"

#include "StatisticsChart.h"
#include "StatisticsTableModel.h"
#include "app/ProgramTitles.h"
#include "game/CardCode.h"
#include "platform/AccessibleFactory.h"
#include "platform/MessageDialogs.h"
#include "platform/TableFollower.h"
#include "platform/WindowAccessible.h"
#include "platform/WindowPlacement.h"
#include "session/TableController.h"
#include "session/TableTexts.h"
#include "strategy/AnalysisTables.h"

#include <QAccessible>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QScreen>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

namespace {
QString NameOf(const GameVariant& game) { return TranslatedGameName(game.name); }

// The widest texts a figure's cell of the game may show: a long life's count and share, the
// longest of its final hands' names (the best final hand), and the widest deal of a costliest
// hold, four tens with the joker where the game deals it.
QStringList WidestFigures(const PayTable& payTable)
{
    QStringList widest{QStringLiteral("9999999 (0.333%)")};
    for (int category = 1; category < payTable.Categories(); ++category)
        widest << TranslatedHandName(payTable.RowName(category));
    const CardCode tens[] = {10, 23, 36, 49};
    QStringList deal;
    deal << QString::fromStdString(CardShortName(payTable.DeckCards() > DeckSize ? JokerCode : 9));
    for (const CardCode ten : tens)
        deal << QString::fromStdString(CardShortName(ten));
    widest << deal.join(QLatin1Char(' '));
    return widest;
}

} // namespace

StatisticsWindow::StatisticsWindow(SessionSource session, LifetimeSource lifetime,
                                   QWidget* owner)
    : QWidget(owner, Qt::Window), session_(std::move(session)), lifetime_(std::move(lifetime))
{
    // Before anything that a screen reader hears of: the first question makes the interface.
    InstallAccessibleInterface<StatisticsWindow, WindowAccessible>();
    setObjectName("StatisticsWindow");

    figures_ = new StatisticsTableModel(PayTable::Classic(), this);
    table_ = new QTableView(this);
    table_->setModel(figures_);
    connect(figures_, &StatisticsTableModel::dataChanged, this,
            &StatisticsWindow::SayCellsChanged);
    table_->setObjectName("StatisticsTable");
    table_->setAccessibleName(tr("Statistics"));
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab leaves the table for the chart and the buttons; the arrow keys move inside it.
    table_->setTabKeyNavigation(false);
    table_->setSelectionMode(QAbstractItemView::NoSelection);
    table_->setWordWrap(false);
    table_->verticalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    table_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table_->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);

    chart_ = new StatisticsChart(this);
    chart_->setMinimumSize(300, 200);

    reset_ = new QPushButton(tr("&Reset Lifetime..."), this);
    reset_->setObjectName("ResetLifetime");
    connect(reset_, &QPushButton::clicked, this, &StatisticsWindow::AskReset);
    auto* close = new QPushButton(tr("&Close"), this);
    close->setObjectName("CloseStatistics");
    connect(close, &QPushButton::clicked, this, &QWidget::close);

    notKept_ = new QLabel(this);
    notKept_->setObjectName("FiguresNotKept");
    notKept_->setWordWrap(true);
    notKept_->hide();

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(reset_);
    buttons->addStretch();
    buttons->addWidget(close);
    auto* figuresAndChart = new QHBoxLayout;
    figuresAndChart->addWidget(table_);
    figuresAndChart->addWidget(chart_, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(figuresAndChart, 1);
    layout->addWidget(notKept_);
    layout->addLayout(buttons);

    // The tables say whether their work is done only when asked: asked again at this pace
    // while the best play is worked out.
    bestPlayWait_.setInterval(20);
    connect(&bestPlayWait_, &QTimer::timeout, this, &StatisticsWindow::ShowBestPlayWhenReady);
}

StatisticsWindow::StatisticsWindow(const PlayRecorder& session, const PlayFigures& lifetime,
                                   Strategy::AnalysisTables& tables, QWidget* owner,
                                   const GameVariant& game)
    : StatisticsWindow([&session]() -> const PlayRecorder& { return session; },
                       [&lifetime]() -> const PlayFigures& { return lifetime; }, owner)
{
    ShowGame(game, tables);
}

StatisticsWindow::StatisticsWindow(TableController& controller, QWidget* table)
    : StatisticsWindow([&controller]() -> const PlayRecorder& { return controller.Session(); },
                       [&controller]() -> const PlayFigures& { return controller.Lifetime(); },
                       table)
{
    ShowGame(controller.Variant(), controller.Analysis());
    connect(&controller, &TableController::GameChanged, this,
            [this, &controller](const GameVariant& game) {
                ShowGame(game, controller.Analysis());
            });
    connect(this, &StatisticsWindow::LifetimeResetConfirmed, &controller,
            &TableController::ResetLifetimeFigures);
    connect(&controller, &TableController::FiguresChanged, this, &StatisticsWindow::Refresh);
    connect(&controller, &TableController::FiguresKeptChanged, this,
            &StatisticsWindow::ShowWhyFiguresNotKept);
    ShowWhyFiguresNotKept(controller.WhyFiguresNotKept());
    PlaceBeside(table->frameGeometry());
    new TableFollower(this, table);
}

void StatisticsWindow::ShowGame(const GameVariant& game, Strategy::AnalysisTables& tables)
{
    game_ = &game;
    tables_ = &tables;
    const QString program = ProgramTitles::ApplicationTitle;
    setWindowTitle(game.classic ? tr("Statistics - %1").arg(program)
                                : tr("%1 Statistics - %2").arg(NameOf(game), program));
    figures_->ShowGame(game.payTable, session_().Figures(), lifetime_());
    chart_->ShowAnew(session_().History());
    FitTable(game.payTable);
    if (isVisible() && screen()) {
        // Grown to show the game's rows and figures, where the screen has room.
        resize(size().expandedTo(FittedWindowSize(sizeHint(), screen()->availableGeometry())));
    }
    bestPlayShown_ = false;
    ShowBestPlayWhenReady();
}

void StatisticsWindow::ShowBestPlayWhenReady()
{
    tables_->PrepareBestPlay(); // a game's takes a fraction of a second: never on this thread
    if (!tables_->BestPlayReady()) {
        if (!bestPlayWait_.isActive())
            bestPlayWait_.start();
        return;
    }
    bestPlayWait_.stop();
    figures_->ShowBestPlay(tables_->BestPlay());
    bestPlayShown_ = true;
}

void StatisticsWindow::FitTable(const PayTable& payTable)
{
    table_->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Wide enough for the game's widest figures, and tall enough to show every row at once.
    int widest = 0;
    for (const QString& figure : WidestFigures(payTable))
        widest = std::max(widest, table_->fontMetrics().horizontalAdvance(figure));
    const int columnWidth = widest + 12;
    for (int column = 0; column < StatisticsTableModel::ColumnCount; ++column)
        table_->setColumnWidth(column, columnWidth);
    table_->setColumnWidth(StatisticsTableModel::BestPlay,
                           table_->fontMetrics().horizontalAdvance("Best play 0.00179%"));
    table_->resizeRowsToContents();
    // Sized once: a header that sizes itself to its contents lays out every row again on
    // each change of a figure.
    table_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Every row shows where the screen has room; on a small screen the rows scroll.
    const int frame = 2 * table_->frameWidth();
    const int fullHeight = table_->horizontalHeader()->sizeHint().height() +
                           table_->verticalHeader()->length() + frame;
    table_->setFixedWidth(table_->verticalHeader()->sizeHint().width() +
                          table_->horizontalHeader()->length() + frame +
                          table_->verticalScrollBar()->sizeHint().width());
    table_->setMinimumHeight(fullHeight / 4);
    table_->setMaximumHeight(fullHeight);
}

void StatisticsWindow::PlaceBeside(QRect table) { PlaceWindowBeside(*this, table); }

void StatisticsWindow::ShowWhyFiguresNotKept(const QString& why)
{
    notKept_->setText(why);
    notKept_->setVisible(!why.isEmpty());
}

void StatisticsWindow::Refresh()
{
    if (isVisible())
        ShowFigures();
}

void StatisticsWindow::ShowFigures()
{
    figures_->Show(session_().Figures(), lifetime_());
    chart_->Update(session_().History());
}

void StatisticsWindow::SayCellsChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight)
{
    // Item views tell screen readers of no change of a cell's text: this one does.
    if (!QAccessible::isActive())
        return;
    QAccessibleInterface* view = QAccessible::queryAccessibleInterface(table_);
    QAccessibleTableInterface* cells = view ? view->tableInterface() : nullptr;
    if (!cells)
        return;
    for (int row = topLeft.row(); row <= bottomRight.row(); ++row)
        for (int column = topLeft.column(); column <= bottomRight.column(); ++column)
            if (QAccessibleInterface* cell = cells->cellAt(row, column)) {
                QAccessibleEvent changed(cell, QAccessible::NameChanged);
                QAccessible::updateAccessibility(&changed);
            }
}

void StatisticsWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    ShowFigures();
    // Never on a button, which the player's next Space (the deal at the table) would press.
    table_->setFocus(Qt::OtherFocusReason);
}

void StatisticsWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape)
        close();
    else
        QWidget::keyPressEvent(event);
}

void StatisticsWindow::AskReset()
{
    const QString question =
        game_->classic ? tr("Reset the lifetime statistics?\r\rThe figures of all your play so "
                            "far start again from zero.")
                       : tr("Reset the lifetime statistics of %1?\r\rThe figures of all your "
                            "play of %1 so far start again from zero; those of the other games "
                            "stay.").arg(NameOf(*game_));
    if (MessageDialogs::AskYesNo(this, question) == MessageDialogs::Answer::Yes)
        emit LifetimeResetConfirmed();
}

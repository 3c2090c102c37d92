/*
 * Shows the session's and the lifetime figures in a table, with a chart of the session beside it.
 * FigureRows pairs each row's name with functions that turn a set of figures into text; the
 * constructor builds the cells from these rows and fills the best play column once. ShowFigures
 * then runs the same functions over both sets of figures, on every show and on each Refresh while
 * the window is visible. Cell texts go through SetCell, which keeps the shown and the spoken text
 * in step. A confirmed reset is only signalled: the owner clears the figures and calls Refresh.
 */
#include "StatisticsWindow.h"

#include "AccessibleFactory.h"
#include "AnalysisTables.h"
#include "GameEngine.h"
#include "MessageDialogs.h"
#include "PayRows.h"
#include "ProgramTitles.h"
#include "SpokenCardName.h"
#include "StatisticsChart.h"
#include "Trainer.h"
#include "WindowAccessible.h"

#include <QAccessible>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QScreen>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The values are the table's column numbers and also index SpokenColumns, so the order here, the
// spoken names and the header labels must agree.
enum Column { Session, Lifetime, BestPlay, ColumnCount };
// The columns as a screen reader names them in each cell.
const char* const SpokenColumns[ColumnCount] = {"this session", "lifetime", "best play"};

// The sign goes before the dollar: -25 gives "-$25", not "$-25".
QString Money(std::int64_t amount)
{
    return (amount < 0 ? QStringLiteral("-$") : QStringLiteral("$")) +
           QString::number(amount < 0 ? -amount : amount);
}

QString Cents(double amount) { return QStringLiteral("$") + QString::number(amount, 'f', 2); }

QString Share(double share) { return QString::number(share * 100, 'g', 3) + QLatin1Char('%'); }

// 3 of 12 gives "3 (25%)". Before the first hand there is nothing to divide by, and the count
// stands alone.
QString CountAndShare(std::int64_t count, std::int64_t of)
{
    return of == 0 ? QString::number(count)
                   : QStringLiteral("%1 (%2)").arg(count).arg(Share(double(count) / double(of)));
}

enum class CardNames { Short, Spoken }; // "A♠ 10♥", or "Ace of spades, Ten of hearts"

// Bit i of the mask stands for card i of the deal, so 0b00101 names the first and the third card.
// An empty mask is a hold of no card and reads "nothing".
QString Cards(const Strategy::DealtHand& dealt, unsigned mask, CardNames how)
{
    QStringList names;
    for (std::size_t i = 0; i < dealt.size(); ++i)
        if (mask & (1u << i))
            names << (how == CardNames::Short
                          ? QString::fromStdString(Strategy::CardShortName(dealt[i]))
                          : SpokenCardName(CardOf(dealt[i]), SuitOf(dealt[i])));
    if (names.isEmpty())
        return QStringLiteral("nothing");
    return names.join(how == CardNames::Short ? QStringLiteral(" ") : QStringLiteral(", "));
}

} // namespace

// The table's rows, top to bottom: each with its name and how it shows a set of figures.
std::vector<StatisticsWindow::Row> StatisticsWindow::FigureRows()
{
    // The field is captured by value, since the returned function is kept in a row and called long
    // after this one has returned.
    const auto count = [](std::int64_t PlayFigures::*field) {
        return [field](const PlayFigures& f) { return QString::number(f.*field); };
    };
    // The costliest hold's cards that `picked` chooses from its deal: short on the screen,
    // in full to a screen reader; a dash while every hold was the best.
    const auto costliestCards = [](QString name, QString spokenName,
                                   unsigned (*picked)(const JudgedHold&)) {
        const auto cards = [picked](CardNames how) {
            return [picked, how](const PlayFigures& f) {
                return f.costliest.cost > 0
                    ? Cards(f.costliest.dealt, picked(f.costliest), how)
                    : QStringLiteral("-");
            };
        };
        // The row gets separate functions for the screen and for speech. Rows given only a name
        // and one function are spoken with the text they show.
        return Row{std::move(name), cards(CardNames::Short), std::move(spokenName),
                   cards(CardNames::Spoken)};
    };
    std::vector<Row> rows = {
        {"Hands played", count(&PlayFigures::hands)},
        {"Staked", [](const PlayFigures& f) { return Money(f.staked); }},
        {"Paid", [](const PlayFigures& f) { return Money(f.paid); }},
        {"Net", [](const PlayFigures& f) { return Money(f.Net()); }},
        {"Return", [](const PlayFigures& f) { return Share(f.Return()); }},
    };
    // The paying hands in the order of their categories, 1 to 9; the hand that pays nothing,
    // category 0, follows them.
    for (int category = 1; category <= 9; ++category)
        rows.push_back({FinalHandName(category), [category](const PlayFigures& f) {
                             return CountAndShare(f.finalHands[std::size_t(category)], f.hands);
                         }});
    rows.push_back({FinalHandName(0), [](const PlayFigures& f) {
                         return CountAndShare(f.finalHands[0], f.hands);
                     }});
    const std::vector<Row> more = {
        {"Double-ups offered", count(&PlayFigures::doubleUpsOffered)},
        {"Double-ups taken", count(&PlayFigures::doubleUpsTaken)},
        {"Double-ups won", count(&PlayFigures::doubleUpsWon)},
        {"Double-ups lost", count(&PlayFigures::doubleUpsLost)},
        {"Double-ups' net", [](const PlayFigures& f) { return Money(f.doubleUpNet); }},
        {"Best holds", count(&PlayFigures::bestHolds)},
        {"Other holds", count(&PlayFigures::otherHolds)},
        {"Value given away", [](const PlayFigures& f) { return Cents(f.givenAway); }},
        costliestCards("Costliest hold's deal", {}, [](const JudgedHold&) { return 0b11111u; }),
        costliestCards("   kept", "Costliest hold: kept",
                       [](const JudgedHold& h) { return h.held; }),
        costliestCards("   best hold", "Costliest hold: best hold",
                       [](const JudgedHold& h) { return h.best; }),
        {"   cost",
         [](const PlayFigures& f) {
             return f.costliest.cost > 0 ? Cents(f.costliest.cost) : QStringLiteral("-");
         },
         "Costliest hold: cost"},
        {"Biggest payout", [](const PlayFigures& f) { return Money(f.biggestPayout); }},
        {"Best final hand",
         [](const PlayFigures& f) {
             // Category 0 would read "No win" here, so it is shown as a dash instead.
             return f.bestFinalHand == 0 ? QStringLiteral("-") : FinalHandName(f.bestFinalHand);
         }},
    };
    rows.insert(rows.end(), more.begin(), more.end());
    return rows;
}

StatisticsWindow::StatisticsWindow(const PlayRecorder& session, const PlayFigures& lifetime,
                                   Strategy::AnalysisTables& tables, QWidget* owner)
    : QWidget(owner, Qt::Window), session_(session), lifetime_(lifetime)
{
    // Before anything that a screen reader hears of: the first question makes the interface.
    InstallAccessibleInterface<StatisticsWindow, WindowAccessible>();
    setObjectName("StatisticsWindow");
    setWindowTitle(QStringLiteral("Statistics - ") + ProgramTitles::ApplicationTitle);

    // Before the table: its row count and headers come from these rows, and SetCell looks up the
    // row's name in them.
    rows_ = FigureRows();

    table_ = new QTableWidget(int(rows_.size()), ColumnCount, this);
    table_->setObjectName("StatisticsTable");
    table_->setAccessibleName("Statistics");
    table_->setHorizontalHeaderLabels({"This session", "Lifetime", "Best play"});
    QStringList names;
    for (const Row& row : rows_)
        names << row.name;
    table_->setVerticalHeaderLabels(names);
    // Names indented under the row above, such as "   kept", make no sense when heard alone, so
    // their headers carry a full spoken name.
    for (std::size_t row = 0; row < rows_.size(); ++row)
        if (!rows_[row].spokenName.isEmpty())
            table_->verticalHeaderItem(int(row))->setData(Qt::AccessibleTextRole,
                                                          rows_[row].spokenName);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab leaves the table for the chart and the buttons; the arrow keys move inside it.
    table_->setTabKeyNavigation(false);
    table_->setSelectionMode(QAbstractItemView::NoSelection);
    table_->setWordWrap(false);
    table_->verticalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    table_->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    for (int row = 0; row < table_->rowCount(); ++row)
        for (int column = 0; column < ColumnCount; ++column) {
            // Every cell gets its item here, as SetCell and ShowFigures use the items without a
            // check. The table owns them.
            auto* item = new QTableWidgetItem;
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            table_->setItem(row, column, item);
            // An empty text is spoken as "none", which stays so in the best play cells that
            // FillBestPlay leaves alone.
            SetCell(row, column, {}, {});
        }
    FillBestPlay(tables);

    chart_ = new StatisticsChart(this);
    chart_->setMinimumSize(300, 200);

    reset_ = new QPushButton("&Reset Lifetime...", this);
    reset_->setObjectName("ResetLifetime");
    connect(reset_, &QPushButton::clicked, this, &StatisticsWindow::AskReset);
    auto* close = new QPushButton("&Close", this);
    close->setObjectName("CloseStatistics");
    connect(close, &QPushButton::clicked, this, &QWidget::close);

    // Stays hidden until ShowWhyFiguresNotKept gets a reason to show.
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

    // Wide enough for a long life's figures, and tall enough to show every row at once.
    const int columnWidth = table_->fontMetrics().horizontalAdvance("9999999 (0.333%)") + 12;
    for (int column = 0; column < ColumnCount; ++column)
        table_->setColumnWidth(column, columnWidth);
    table_->setColumnWidth(BestPlay, table_->fontMetrics().horizontalAdvance("Best play 0.00179%"));
    table_->resizeRowsToContents();
    // Sized once: a header that sizes itself to its contents lays out every row again on
    // each change of a figure.
    table_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Every row shows where the screen has room; on a small screen the rows scroll.
    const int frame = 2 * table_->frameWidth();
    // The header's length is the sum of the row heights, so it is read only after the rows have
    // been sized to their contents.
    const int fullHeight = table_->horizontalHeader()->sizeHint().height() +
                           table_->verticalHeader()->length() + frame;
    table_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Room for the vertical scroll bar is always included, so that the bar covers no column when
    // the rows scroll; the sideways bar is not needed then.
    table_->setFixedWidth(table_->verticalHeader()->sizeHint().width() +
                          table_->horizontalHeader()->length() + frame +
                          table_->verticalScrollBar()->sizeHint().width());
    // The height may shrink to a quarter on a small screen, but never grows past the last row.
    table_->setMinimumHeight(fullHeight / 4);
    table_->setMaximumHeight(fullHeight);
    table_->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
}

// Tries the right side of the table, then the left, and otherwise centres the window on the
// screen, where it may overlap the table.
void StatisticsWindow::PlaceBeside(QRect table)
{
    // The screen under the table's middle counts; if the middle lies off every screen, the primary
    // one does.
    const QScreen* screen = QGuiApplication::screenAt(table.center());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect room = screen->availableGeometry();
    // The window manager's frame is not known before the window is shown: a title bar's
    // allowance keeps the frame on the screen too.
    const int titleAllowance = 32;
    // The allowance is taken off the room before the size is bounded and added again after, so
    // this size includes the title bar; resize gets it without.
    const QSize size = sizeHint().boundedTo(room.size() - QSize(0, titleAllowance)) +
                       QSize(0, titleAllowance);
    resize(size - QSize(0, titleAllowance));
    const int gap = 8;
    int x = room.center().x() - size.width() / 2;
    // On a screen 1920 wide with the table's right edge at 1200, a window 700 wide ends at 1908
    // and goes to x 1208. One 800 wide would end at 2008, so the left side is tried.
    if (table.right() + gap + size.width() <= room.right())
        x = table.right() + gap;
    else if (table.left() - gap - size.width() >= room.left())
        x = table.left() - gap - size.width();
    // Never above the room's top, since std::clamp needs its lower bound not to exceed the upper.
    // With a bottom of 1079 and a height of 700 the top may be at most 379.
    const int lowestTop = std::max(room.top(), room.bottom() - size.height());
    const int y = std::clamp(table.top(), room.top(), lowestTop);
    move(std::max(room.left(), x), y);
}

// An empty reason means that the figures are being kept, and hides the line again.
void StatisticsWindow::ShowWhyFiguresNotKept(const QString& why)
{
    notKept_->setText(why);
    notKept_->setVisible(!why.isEmpty());
}

// Needs the rows and their cells in place. The figures of best play do not depend on the hands
// played, so the column is written once.
void StatisticsWindow::FillBestPlay(Strategy::AnalysisTables& tables)
{
    const Strategy::PayTableReturn& best = tables.BestPlay();
    // Rows are found by the name they show, so a row renamed in FigureRows must be renamed in the
    // calls below too; -1 is no row that SetCell can take.
    const auto at = [this](const QString& name) {
        for (std::size_t row = 0; row < rows_.size(); ++row)
            if (rows_[row].name == name)
                return int(row);
        return -1;
    };
    const auto set = [this, &at](const QString& name, const QString& text) {
        SetCell(at(name), BestPlay, text, text);
    };
    set("Return", Share(best.expectedReturn));
    for (int category = 0; category <= 9; ++category)
        set(FinalHandName(category), Share(best.finalHands[std::size_t(category)]));
    set("Value given away", Cents(0));
}

// A hidden window is left as it is, which costs nothing during play; showEvent brings it up to
// date when it is next shown.
void StatisticsWindow::Refresh()
{
    if (isVisible())
        ShowFigures();
}

void StatisticsWindow::ShowFigures()
{
    const PlayFigures& session = session_.Figures();
    for (std::size_t row = 0; row < rows_.size(); ++row) {
        const Row& shown = rows_[row];
        // Pairs each changing column with its figures; the best play column is not touched.
        for (const auto& [column, figures] : {std::pair{Session, &session},
                                              std::pair{Lifetime, &lifetime_}}) {
            const QString text = shown.value(*figures);
            // After a hand many rows, such as the counts of other final hands, may read as before.
            // Skipping them also spares a screen reader the news of a change that is none.
            if (table_->item(int(row), column)->text() == text)
                continue; // each change is a repaint of its cell
            SetCell(int(row), column, text,
                    shown.spokenValue ? shown.spokenValue(*figures) : text);
        }
    }
    // The chart follows the session only, and catches up by itself on hands played while the
    // window was hidden.
    chart_->Update(session_.History());
}

// The spoken text names the row and the column too, since a cell may be heard alone: "Hands
// played, this session: 12". A dash or an empty text is spoken as "none".
void StatisticsWindow::SetCell(int row, int column, const QString& text, const QString& spoken)
{
    QTableWidgetItem* item = table_->item(row, column);
    item->setText(text);
    const Row& shown = rows_[std::size_t(row)];
    item->setData(Qt::AccessibleTextRole,
                  QStringLiteral("%1, %2: %3")
                      .arg(shown.spokenName.isEmpty() ? shown.name : shown.spokenName,
                           QLatin1String(SpokenColumns[column]),
                           spoken.isEmpty() || spoken == QLatin1String("-") ? QStringLiteral("none")
                                                                            : spoken));
    // Item views tell screen readers of no change of a cell's text: this one does.
    if (!QAccessible::isActive())
        return;
    // The table, its cell interface or the cell may be missing; then no change is announced, but
    // the cell already holds its new texts.
    QAccessibleInterface* view = QAccessible::queryAccessibleInterface(table_);
    QAccessibleTableInterface* cells = view ? view->tableInterface() : nullptr;
    if (QAccessibleInterface* cell = cells ? cells->cellAt(row, column) : nullptr) {
        QAccessibleEvent changed(cell, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&changed);
    }
}

void StatisticsWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Refresh did nothing while the window was hidden, so the figures are read anew on each show.
    ShowFigures();
    // Never on a button, which the player's next Space (the deal at the table) would press.
    table_->setFocus(Qt::OtherFocusReason);
}

// Escape closes the window as the Close button does; other keys go on to QWidget.
void StatisticsWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape)
        close();
    else
        QWidget::keyPressEvent(event);
}

// Changes no figure itself. TableWindow connects the signal to its ResetLifetime, which clears the
// figures and then calls Refresh, so the table shows the reset at once. Any answer but Yes leaves
// everything as it was.
void StatisticsWindow::AskReset()
{
    if (MessageDialogs::AskYesNo(this, "Reset the lifetime statistics?\r\rThe figures of all "
                                       "your play so far start again from zero.") ==
        MessageDialogs::Answer::Yes)
        emit LifetimeResetConfirmed();
}

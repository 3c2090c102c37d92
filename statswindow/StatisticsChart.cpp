#include "StatisticsChart.h"

#include "ChartAccessible.h"
#include "game/Money.h"
#include "platform/AccessibleFactory.h"

#include <QChart>
#include <QLineSeries>
#include <QValueAxis>

#include <algorithm>

// Made with its chart: a chart view made without one makes its own, which setChart() would
// then let go of without deleting it.
StatisticsChart::StatisticsChart(QWidget* parent) : QChartView(new QChart, parent)
{
    // Before anything that a screen reader hears of: the first question makes the interface.
    InstallAccessibleInterface<StatisticsChart, ChartAccessible>();
    setObjectName("StatisticsChart");
    setAccessibleName(tr("Chart of the cash and the value given away after each hand"));
    // Reached with Tab, and shown to have the focus, as the window's other parts are.
    setFocusPolicy(Qt::StrongFocus);
    setStyleSheet("#StatisticsChart { border: 2px solid transparent; }"
                  "#StatisticsChart:focus { border: 2px solid palette(highlight); }");
    setRenderHint(QPainter::Antialiasing);
    QChart* chart = this->chart();
    chart->setMargins({4, 4, 4, 4});
    chart->legend()->setAlignment(Qt::AlignBottom);
    cashLine_ = new QLineSeries(chart);
    cashLine_->setName(tr("Cash"));
    givenAwayLine_ = new QLineSeries(chart);
    givenAwayLine_->setName(tr("Given away"));
    chart->addSeries(cashLine_);
    chart->addSeries(givenAwayLine_);
    handsAxis_ = new QValueAxis(chart);
    handsAxis_->setTitleText(tr("Hands"));
    handsAxis_->setLabelFormat("%d");
    cashAxis_ = new QValueAxis(chart);
    cashAxis_->setLabelFormat("$%d");
    givenAwayAxis_ = new QValueAxis(chart);
    givenAwayAxis_->setLabelFormat("$%.2f");
    chart->addAxis(handsAxis_, Qt::AlignBottom);
    chart->addAxis(cashAxis_, Qt::AlignLeft);
    chart->addAxis(givenAwayAxis_, Qt::AlignRight);
    for (QLineSeries* line : {cashLine_, givenAwayLine_})
        line->attachAxis(handsAxis_);
    cashLine_->attachAxis(cashAxis_);
    givenAwayLine_->attachAxis(givenAwayAxis_);
    // Each axis in its line's colour, so that the two scales read apart.
    cashAxis_->setLabelsColor(cashLine_->color());
    givenAwayAxis_->setLabelsColor(givenAwayLine_->color());
    ShowPoints(true);
    Describe();
}

void StatisticsChart::Update(const PlayHistory& history)
{
    const bool anew = history.cashAfterHand.size() < shownHands_;
    if (anew)
        Clear();
    AddHands(history, anew);
}

void StatisticsChart::ShowAnew(const PlayHistory& history)
{
    Clear();
    AddHands(history, true);
}

void StatisticsChart::Clear()
{
    cash_.clear();
    givenAway_.clear();
    shownHands_ = 0;
    stride_ = 1;
}

void StatisticsChart::AddHands(const PlayHistory& history, bool anew)
{
    const std::size_t hands = history.cashAfterHand.size();
    const qsizetype pointsBefore = cash_.size();
    for (std::size_t hand = shownHands_ + 1; hand <= hands; ++hand) {
        const std::int32_t cashAfter = history.cashAfterHand[hand - 1];
        if (hand == 1)
            firstCash_ = highestCash_ = lowestCash_ = cashAfter;
        highestCash_ = std::max(highestCash_, cashAfter);
        lowestCash_ = std::min(lowestCash_, cashAfter);
        if (hand % stride_ != 0)
            continue;
        AddPoint(history, hand);
        if (cash_.size() <= MaxPoints)
            continue;
        // Every other point goes: those left are the multiples of the doubled stride.
        stride_ *= 2;
        QList<QPointF> cash, givenAway;
        for (qsizetype i = 1; i < cash_.size(); i += 2) {
            cash.append(cash_[i]);
            givenAway.append(givenAway_[i]);
        }
        cash_.swap(cash);
        givenAway_.swap(givenAway);
    }
    const bool handsChanged = anew || hands != shownHands_;
    shownHands_ = hands;
    if (anew || cash_.size() != pointsBefore)
        ShowPoints(anew);
    if (handsChanged) {
        if (hands > 0) {
            lastCash_ = history.cashAfterHand.back();
            givenAwaySoFar_ = history.givenAwayAfterHand.back();
        }
        Describe();
    }
}

void StatisticsChart::Describe()
{
    if (shownHands_ == 0) {
        setAccessibleDescription(tr("No hand played in this session yet."));
        return;
    }
    const auto money = [](std::int32_t amount) {
        return QString::fromStdString(DollarText(amount));
    };
    setAccessibleDescription(
        tr("Cash after each of %1: first %2, last %3, highest %4, lowest %5. "
           "Value given away so far: $%6.")
            .arg(shownHands_ == 1 ? tr("1 hand") : tr("%1 hands").arg(shownHands_),
                 money(firstCash_), money(lastCash_),
                 money(highestCash_), money(lowestCash_),
                 QString::number(givenAwaySoFar_, 'f', 2)));
}

void StatisticsChart::AddPoint(const PlayHistory& history, std::size_t hands)
{
    const qreal x = qreal(hands);
    cash_.append({x, qreal(history.cashAfterHand[hands - 1])});
    givenAway_.append({x, history.givenAwayAfterHand[hands - 1]});
}

void StatisticsChart::ShowPoints(bool anew)
{
    cashLine_->replace(cash_);
    givenAwayLine_->replace(givenAway_);
    // The axes change only when the lines outgrow them (or start again): each change lays
    // the chart out anew. A session's first hands get a small frame to start from.
    qreal lowCash = 0, highCash = 100, mostGivenAway = 1, lastHand = 10;
    for (const QPointF& point : cash_) {
        lowCash = std::min(lowCash, point.y());
        highCash = std::max(highCash, point.y());
    }
    if (!cash_.isEmpty()) {
        mostGivenAway = std::max(mostGivenAway, givenAway_.last().y()); // it only grows
        lastHand = std::max(lastHand, cash_.last().x());
    }
    const auto fit = [anew](QValueAxis* axis, qreal low, qreal high) {
        if (anew || low < axis->min() || high > axis->max()) {
            axis->setRange(low, high);
            axis->applyNiceNumbers();
        }
    };
    fit(handsAxis_, 0, lastHand);
    fit(cashAxis_, lowCash, highCash);
    fit(givenAwayAxis_, 0, mostGivenAway);
}

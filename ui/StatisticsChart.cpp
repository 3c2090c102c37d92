/*
 * Keeps two lists of points, the cash and the value given away, and hands them to the chart's two
 * lines. Update adds the new hands' points; when a list outgrows its limit or the history has
 * become shorter, Rebuild makes both anew with a stride that fits the number of hands. Either way
 * ends in ShowPoints, which replaces the lines' points and fits the axes. The lists change
 * together, so one flag and one size speak for both.
 */
#include "StatisticsChart.h"

#include <QChart>
#include <QLineSeries>
#include <QValueAxis>

#include <algorithm>

StatisticsChart::StatisticsChart(QWidget* parent) : QChartView(parent)
{
    setObjectName("StatisticsChart");
    setAccessibleName("Chart of the cash and the value given away after each hand");
    setRenderHint(QPainter::Antialiasing);
    auto* chart = new QChart;
    chart->setMargins({4, 4, 4, 4});
    chart->legend()->setAlignment(Qt::AlignBottom);
    cashLine_ = new QLineSeries(chart);
    cashLine_->setName("Cash");
    givenAwayLine_ = new QLineSeries(chart);
    givenAwayLine_->setName("Given away");
    chart->addSeries(cashLine_);
    chart->addSeries(givenAwayLine_);
    handsAxis_ = new QValueAxis(chart);
    handsAxis_->setTitleText("Hands");
    handsAxis_->setLabelFormat("%d");
    cashAxis_ = new QValueAxis(chart);
    cashAxis_->setLabelFormat("$%d");
    givenAwayAxis_ = new QValueAxis(chart);
    givenAwayAxis_->setLabelFormat("$%.2f");
    chart->addAxis(handsAxis_, Qt::AlignBottom);
    chart->addAxis(cashAxis_, Qt::AlignLeft);
    chart->addAxis(givenAwayAxis_, Qt::AlignRight);
    // A line takes an axis only when both are already in the chart, so this follows addSeries and
    // addAxis.
    for (QLineSeries* line : {cashLine_, givenAwayLine_})
        line->attachAxis(handsAxis_);
    cashLine_->attachAxis(cashAxis_);
    givenAwayLine_->attachAxis(givenAwayAxis_);
    // Each axis in its line's colour, so that the two scales read apart.
    cashAxis_->setLabelsColor(cashLine_->color());
    givenAwayAxis_->setLabelsColor(givenAwayLine_->color());
    setChart(chart);
    ShowPoints();
}

void StatisticsChart::Update(const PlayHistory& history)
{
    const std::size_t hands = history.cashAfterHand.size();
    if (hands < shownHands_) {
        Rebuild(history);
        return;
    }
    // A hand off the stride is shown only while it is the latest: with stride 2, hand 1027's point
    // goes when hand 1028 comes.
    for (std::size_t hand = shownHands_ + 1; hand <= hands; ++hand) {
        if (lastIsBetweenStrides_) {
            cash_.removeLast();
            givenAway_.removeLast();
        }
        AddPoint(history, hand);
    }
    shownHands_ = hands;
    if (cash_.size() > MaxPoints)
        Rebuild(history);
    else
        ShowPoints();
}

void StatisticsChart::Rebuild(const PlayHistory& history)
{
    const std::size_t hands = history.cashAfterHand.size();
    stride_ = 1;
    // At 1025 hands stride 1 gives too many points, so the stride becomes 2: 512 points at the
    // even hands and one more for hand 1025.
    while (hands / stride_ > std::size_t(MaxPoints) - 1) // room for the latest hand's point
        stride_ *= 2;
    cash_.clear();
    givenAway_.clear();
    lastIsBetweenStrides_ = false;
    for (std::size_t hand = stride_; hand <= hands; hand += stride_)
        AddPoint(history, hand);
    if (hands % stride_ != 0)
        AddPoint(history, hands);
    shownHands_ = hands;
    ShowPoints();
}

// The number of hands counts from 1, so hand 1 reads index 0; it must not be 0. The stride must be
// set before the call.
void StatisticsChart::AddPoint(const PlayHistory& history, std::size_t hands)
{
    const qreal x = qreal(hands);
    cash_.append({x, qreal(history.cashAfterHand[hands - 1])});
    givenAway_.append({x, history.givenAwayAfterHand[hands - 1]});
    lastIsBetweenStrides_ = hands % stride_ != 0;
}

void StatisticsChart::ShowPoints()
{
    cashLine_->replace(cash_);
    givenAwayLine_->replace(givenAway_);
    // The ranges of what is shown; a session's first hands get a small frame to start from.
    qreal lowCash = 0, highCash = 100, mostGivenAway = 1;
    for (const QPointF& point : cash_) {
        lowCash = std::min(lowCash, point.y());
        highCash = std::max(highCash, point.y());
    }
    if (!givenAway_.isEmpty())
        mostGivenAway = std::max(mostGivenAway, givenAway_.last().y()); // it only grows
    handsAxis_->setRange(0, std::max<qreal>(10, qreal(shownHands_)));
    cashAxis_->setRange(lowCash, highCash);
    givenAwayAxis_->setRange(0, mostGivenAway);
    // Widens the ranges to round tick values, so it must come after setRange.
    handsAxis_->applyNiceNumbers();
    cashAxis_->applyNiceNumbers();
    givenAwayAxis_->applyNiceNumbers();
}

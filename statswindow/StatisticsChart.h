// The statistics window's chart: the cash after each hand of the session, and the expected
// value given away over the same hands (right-hand axis). A line holds one point every
// `stride` hands, the stride a power of two that doubles whenever the points would pass
// MaxPoints: more would not show on a chart a few hundred pixels wide, and Qt Charts works
// over every point of a line each time it changes. So the chart stays smooth with any number
// of hands, and a hand's update costs nothing until the next point is due. The line's end
// trails the latest hand by less than a stride, under two pixels of the chart.
// To a screen reader it is a chart whose description says what it draws, kept up to date.
#pragma once

#include "stats/PlayRecorder.h"

#include <QChartView>
#include <QList>
#include <QPointF>

class QLineSeries;
class QValueAxis;

class StatisticsChart : public QChartView {
    Q_OBJECT

public:
    static constexpr int MaxPoints = 256;

    explicit StatisticsChart(QWidget* parent = nullptr);
    QSize sizeHint() const override { return {440, 320}; }

    // Shows the history's hands: the new ones since the last call, or all of them anew when
    // the history was started again.
    void Update(const PlayHistory& history);
    // Shows all the hands of a history anew: another game's.
    void ShowAnew(const PlayHistory& history);
    // How many points each line holds now, and how many hands apart they are.
    int PointCount() const { return int(cash_.size()); }
    std::size_t Stride() const { return stride_; }

private:
    void Clear();
    void AddHands(const PlayHistory& history, bool anew);
    void ShowPoints(bool anew);
    void Describe();
    void AddPoint(const PlayHistory& history, std::size_t hands);

    QLineSeries* cashLine_ = nullptr;
    QLineSeries* givenAwayLine_ = nullptr;
    QValueAxis* handsAxis_ = nullptr;
    QValueAxis* cashAxis_ = nullptr;
    QValueAxis* givenAwayAxis_ = nullptr;
    QList<QPointF> cash_;
    QList<QPointF> givenAway_;
    std::size_t shownHands_ = 0;
    std::size_t stride_ = 1;
    // What the description tells of the session's hands.
    std::int32_t firstCash_ = 0;
    std::int32_t lastCash_ = 0;
    std::int32_t highestCash_ = 0;
    std::int32_t lowestCash_ = 0;
    double givenAwaySoFar_ = 0.0;
};

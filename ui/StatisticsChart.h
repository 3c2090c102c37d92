// The statistics window's chart: the cash after each hand of the session, and the expected
// value given away over the same hands (right-hand axis). A long session is drawn from one
// point every `stride` hands, with the stride a power of two chosen so that the chart never
// holds more than MaxPoints points per line: it stays smooth with any number of hands, and
// a hand's update costs the same at the first hand and the hundred-thousandth.
#pragma once

#include "PlayRecorder.h"

#include <QChartView>
#include <QList>
#include <QPointF>

class QLineSeries;
class QValueAxis;

class StatisticsChart : public QChartView {
public:
    static constexpr int MaxPoints = 1024;

    explicit StatisticsChart(QWidget* parent = nullptr);

    // Shows the history's hands: the new ones since the last call, or all of them anew when
    // the history was started again.
    void Update(const PlayHistory& history);
    // How many points each line holds now.
    int PointCount() const { return int(cash_.size()); }

private:
    void Rebuild(const PlayHistory& history);
    void AddPoint(const PlayHistory& history, std::size_t hands);
    void ShowPoints();

    QLineSeries* cashLine_ = nullptr;
    QLineSeries* givenAwayLine_ = nullptr;
    QValueAxis* handsAxis_ = nullptr;
    QValueAxis* cashAxis_ = nullptr;
    QValueAxis* givenAwayAxis_ = nullptr;
    QList<QPointF> cash_;
    QList<QPointF> givenAway_;
    std::size_t shownHands_ = 0;
    std::size_t stride_ = 1;
    bool lastIsBetweenStrides_ = false; // the last point is the latest hand, off the stride
};

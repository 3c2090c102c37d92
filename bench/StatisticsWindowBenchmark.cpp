// The statistics window against its targets, offscreen: it opens (built, shown and painted
// whole, with the shares under best play worked out as at its first opening) in under
// 200 milliseconds with 100,000 hands in the session, and its update after a hand (the
// figures and the chart, repainted) costs under a millisecond.
#include "game/GameEngine.h"
#include "game/NullTable.h"
#include "stats/PlayRecorder.h"
#include "statswindow/StatisticsChart.h"
#include "statswindow/StatisticsWindow.h"
#include "strategy/AnalysisTables.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

// The session's hands: 100,000, or fewer for the test run's quick check that the program
// works (QNTARO_BENCH_SESSION_HANDS).
int SessionHands()
{
    bool given = false;
    const int hands = qEnvironmentVariableIntValue("QNTARO_BENCH_SESSION_HANDS", &given);
    return given && hands > 0 ? hands : 100'000;
}

// A session played through the engine, as the window's recorder sees it: the hands held as
// dealt but for a card thrown away now and then, the double-ups declined.
class Session {
public:
    Session() : engine_(table_, clock_, random_), recorder_(tables_)
    {
        table_.AnswerThrough(engine_);
        engine_.SetEvents(&recorder_);
        engine_.StartUp();
        tables_.Sums(); // built, as after the first deal
    }

    void Play(int hands)
    {
        for (int hand = 0; hand < hands; ++hand) {
            if (engine_.State().cash < engine_.State().bet)
                engine_.NewGame();
            engine_.DealOrDraw();
            if (++played_ % 3 == 0)
                engine_.ChooseCard(1 + played_ % 5);
            engine_.DealOrDraw();
        }
    }

    const PlayRecorder& Recorder() const { return recorder_; }

private:
    NullTable table_;
    TickingClock clock_{1};
    MersenneRandom random_;
    GameEngine engine_;
    Strategy::AnalysisTables tables_;
    PlayRecorder recorder_;
    int played_ = 0;
};

Session& LongSession()
{
    static Session* const session = [] {
        auto* played = new Session; // for the program's life
        played->Play(SessionHands());
        return played;
    }();
    return *session;
}

void StatisticsWindowOpens(benchmark::State& state)
{
    Session& session = LongSession();
    const PlayFigures lifetime = session.Recorder().Figures();
    for (auto _ : state) {
        Strategy::AnalysisTables tables;
        tables.Sums(); // built at the session's first deal, long before
        const auto start = std::chrono::steady_clock::now();
        {
            StatisticsWindow window(session.Recorder(), lifetime, tables, nullptr);
            window.show();
            window.repaint();
            state.SetIterationTime(
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        }
    }
}

void StatisticsWindowUpdate(benchmark::State& state)
{
    Session& session = LongSession();
    PlayFigures lifetime = session.Recorder().Figures();
    Strategy::AnalysisTables tables;
    StatisticsWindow window(session.Recorder(), lifetime, tables, nullptr);
    window.show();
    window.repaint();
    const auto* chart = window.findChild<StatisticsChart*>();
    for (auto _ : state) {
        // Arg 2: the hands until the chart's next point, so that each update draws it.
        session.Play(state.range(0) == 2 ? int(chart->Stride()) : 1);
        const auto start = std::chrono::steady_clock::now();
        window.Refresh();
        if (state.range(0) >= 1)
            QCoreApplication::processEvents(); // the paint of what changed, as Qt does it next
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
}

} // namespace

// Timed by hand: each iteration also plays a hand or builds the tables, which are not the
// window's work.
BENCHMARK(StatisticsWindowOpens)->Unit(benchmark::kMillisecond)->UseManualTime();
// Arg 0: the figures and the chart's points, as a hand's end changes them; arg 1: and the
// paint of what changed, which Qt does next; arg 2: the same for a hand that adds a point to
// the chart, one hand in a stride (512 hands here).
BENCHMARK(StatisticsWindowUpdate)
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMicrosecond)
    ->UseManualTime();

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

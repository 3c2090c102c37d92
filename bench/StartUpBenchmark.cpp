// The game's start-up beside a bare Qt window of the same size, on the same display: the time
// from a program's start until its window is open (mapped and painted: the player sees it)
// and its resident memory once it has settled, each the median of several starts taken by
// turns. The game should take at most 1.2 times the bare window's figures. A third program,
// the bare window with one line of text, shows what text alone costs a Qt program's start
// (fontconfig's set-up, the first font and the first shaping): its counters are "text_".
// The game starts twice over: for a new player, and for one whose settings are kept from
// earlier runs (Sound on, a casino game chosen, lifetime figures), whose sound module loads
// once the first frame is painted.
// Needs an X display with the DAMAGE extension and a session bus, as on a desktop:
//   dbus-run-session -- tests/xvfb/run-under-xvfb build/bench/qntaro-bench-startup
// QNTARO_STARTUP_RUNS sets the number of starts of each (11 by default), and
// QNTARO_STARTUP_GAME another build's game to measure in this one's place. Run it on a quiet
// machine: under other work it measures that work.
#include "FirstPaintWatch.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

using namespace std::chrono_literals;

struct Start {
    double openMs;
    double mappedMs;
    double residentKb;
};

double Milliseconds(FirstPaintWatch::Clock::duration duration)
{
    return std::chrono::duration<double, std::milli>(duration).count();
}

double ResidentKb(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0)
            return std::atof(line.c_str() + 6);
    return 0;
}

// One start of `program` until its window is open; nothing is asked of the display while it
// starts, so that the measuring takes no processor time from the program it measures.
struct Program {
    std::string path;
    const char* argument; // or none
};

std::optional<Start> MeasureOneStart(FirstPaintWatch& watch, const Program& program)
{
    char* argv[] = {const_cast<char*>(program.path.c_str()), const_cast<char*>(program.argument),
                    nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const auto started = FirstPaintWatch::Clock::now();
    pid_t child = 0;
    const int error = posix_spawn(&child, program.path.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0)
        return std::nullopt;
    std::this_thread::sleep_for(1500ms);
    std::optional<FirstPaintWatch::Opened> opened;
    for (int tries = 0; !(opened = watch.WindowOf(child, started)) && tries < 60; ++tries)
        std::this_thread::sleep_for(500ms);
    std::optional<Start> start;
    if (opened)
        start = Start{Milliseconds(opened->painted - started),
                      Milliseconds(opened->mapped - started), ResidentKb(child)};
    kill(child, SIGTERM);
    int status = 0;
    waitpid(child, &status, 0);
    return start;
}

enum class Player { New, Kept };

// The statistics file of a player who has played before: Sound on, Jacks or Better 9/6
// dealt at start, and a lifetime of both games.
constexpr const char* KeptStatistics = R"({"format": "Quintaro statistics", "version": 3,
 "trainer": true, "sound": true, "game": "jacks-9-6",
 "lifetime": {
  "quintaro": {"hands": 120, "staked": 170, "paid": 198, "net": 28,
   "return": 1.1647058823529413, "final_hands": [71, 0, 0, 1, 1, 2, 1, 6, 12, 26],
   "best_final_hand": 3, "biggest_payout": 100,
   "double_ups": {"offered": 49, "taken": 10, "won": 4, "lost": 6, "net": -4},
   "holds": {"best": 101, "other": 19, "given_away": 21.3,
    "costliest": {"dealt": [12, 25, 3, 48, 31], "held": [1], "best": [1, 2], "cost": 2.4}}},
  "jacks-9-6": {"hands": 40, "staked": 200, "paid": 190, "net": -10, "return": 0.95,
   "final_hands": [22, 0, 0, 0, 1, 0, 1, 3, 4, 9], "best_final_hand": 5,
   "biggest_payout": 30,
   "double_ups": {"offered": 18, "taken": 0, "won": 0, "lost": 0, "net": 0},
   "holds": {"best": 37, "other": 3, "given_away": 4.15,
    "costliest": {"dealt": [2, 28, 10, 11, 44], "held": [3, 4], "best": [1, 2],
                  "cost": 2.35}}}}}
)";

// Gives the game's home `home` the settings of `player`.
bool FurnishHome(const std::string& home, Player player)
{
    if (player == Player::New)
        return true;
    const std::filesystem::path data = std::filesystem::path(home) / ".local/share/quintaro";
    std::error_code error;
    std::filesystem::create_directories(data, error);
    std::ofstream file(data / "statistics.json");
    file << KeptStatistics;
    return !error && file.good();
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[(values.size() - 1) / 2];
}

int Runs()
{
    const char* given = std::getenv("QNTARO_STARTUP_RUNS");
    const int runs = given ? std::atoi(given) : 0;
    return runs > 0 ? runs : 11;
}

// The game, the bare window and the bare window with text, each started Runs() times, by
// turns and each first in its round in turn, so that none always follows another's exit. The
// time reported is the game's median; the counters give each and the game's ratios to the
// bare window's.
void GameBesideBareWindow(benchmark::State& state, Player player)
{
    FirstPaintWatch watch;
    if (!watch.Error().empty()) {
        state.SkipWithError(("needs an X display: " + watch.Error()).c_str());
        return;
    }
    // The game starts in a home of its own that it keeps between its starts, as a player's
    // is.
    char home[] = "/tmp/qntaro-startup-XXXXXX";
    if (!mkdtemp(home) || !FurnishHome(home, player)) {
        state.SkipWithError("cannot make a home for the game");
        return;
    }
    setenv("HOME", home, 1);
    unsetenv("XDG_DATA_HOME");
    unsetenv("XDG_CONFIG_HOME");

    const char* otherGame = std::getenv("QNTARO_STARTUP_GAME");
    const Program programs[3] = {{QNTARO_BARE_WINDOW_PATH, nullptr},
                                 {otherGame ? otherGame : QNTARO_GAME_PATH, nullptr},
                                 {QNTARO_BARE_WINDOW_PATH, "--text"}};
    std::vector<Start> starts[3];
    auto median = [&starts](int which, double Start::*figure) {
        std::vector<double> values;
        for (const Start& start : starts[which])
            values.push_back(start.*figure);
        return Median(values);
    };
    for (auto _ : state) {
        // One start of each that is not counted: it reads the programs and libraries from
        // disk.
        for (const Program& program : programs)
            MeasureOneStart(watch, program);
        const int runs = Runs();
        for (int run = 0; run < 3 * runs; ++run) {
            const int which = (run + run / 3) % 3; // bare, game, text; game, text, bare; …
            const std::optional<Start> start = MeasureOneStart(watch, programs[which]);
            if (!start) {
                state.SkipWithError((programs[which].path + " showed no window").c_str());
                break;
            }
            starts[which].push_back(*start);
        }
        if (starts[1].empty())
            break;
        state.SetIterationTime(median(1, &Start::openMs) / 1000);
    }
    std::filesystem::remove_all(home);
    if (starts[0].empty() || starts[1].empty() || starts[2].empty())
        return;
    state.counters["game_ms"] = median(1, &Start::openMs);
    state.counters["bare_ms"] = median(0, &Start::openMs);
    state.counters["time_ratio"] = median(1, &Start::openMs) / median(0, &Start::openMs);
    state.counters["mapped_ratio"] = median(1, &Start::mappedMs) / median(0, &Start::mappedMs);
    state.counters["game_MB"] = median(1, &Start::residentKb) / 1024;
    state.counters["bare_MB"] = median(0, &Start::residentKb) / 1024;
    state.counters["memory_ratio"] = median(1, &Start::residentKb) / median(0, &Start::residentKb);
    state.counters["text_ms"] = median(2, &Start::openMs);
    state.counters["text_MB"] = median(2, &Start::residentKb) / 1024;
    state.SetLabel(std::to_string(starts[1].size()) + " starts of each");
}

} // namespace

BENCHMARK_CAPTURE(GameBesideBareWindow, new_player, Player::New)
    ->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(GameBesideBareWindow, kept_player, Player::Kept)
    ->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();

// `qntaro-sim analyze --game ID` and `qntaro-sim strategy --game ID` for every game, as whole
// processes from their start to their exit, as a player or a script runs them: each
// analysis must finish in under 250 milliseconds, each game's three strategy charts in
// under 5 seconds.
#include "EveryGame.h"
#include "game/GameVariant.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <initializer_list>
#include <string>
#include <vector>

extern char** environ;

namespace {

// Runs the program with `args` to its end, its output thrown away; false if it failed.
bool RunToTheEnd(const char* program, std::initializer_list<const char*> args)
{
    std::vector<char*> argv{const_cast<char*>(program)};
    for (const char* arg : args)
        argv.push_back(const_cast<char*>(arg));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    const int error = posix_spawn(&child, program, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    return error == 0 && waitpid(child, &status, 0) == child && WIFEXITED(status)
        && WEXITSTATUS(status) == 0;
}

void AnalyzeProcess(benchmark::State& state)
{
    const GameVariant& game = GameVariants()[std::size_t(state.range(0))];
    const std::string id(game.id);
    state.SetLabel(id);
    for (auto _ : state)
        if (!RunToTheEnd(QNTARO_SIM_PATH, {"analyze", "--game", id.c_str()})) {
            state.SkipWithError("qntaro-sim analyze failed");
            break;
        }
}

void StrategyProcess(benchmark::State& state)
{
    const GameVariant& game = GameVariants()[std::size_t(state.range(0))];
    const std::string id(game.id);
    state.SetLabel(id);
    for (auto _ : state)
        if (!RunToTheEnd(QNTARO_SIM_PATH, {"strategy", "--game", id.c_str()})) {
            state.SkipWithError("qntaro-sim strategy failed");
            break;
        }
}

} // namespace

BENCHMARK(AnalyzeProcess)->Apply(EveryGame)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(StrategyProcess)->Apply(EveryGame)->Unit(benchmark::kMillisecond)->UseRealTime()
    ->Iterations(1);

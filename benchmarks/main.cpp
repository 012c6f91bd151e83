/*
 * Measures how fast the game runs and how much memory it takes, prints each figure as soon as it
 * is known and holds most of them against a limit. `main` picks the measurements from the command
 * line and runs them on one `Benchmark`. Each measurement starts a game from a new folder seeded
 * with a JSON record, plays it through a `TimedDriver` or in a real window, and reduces the costs
 * of its frames to medians and percentiles. Drawing has to be measured first, because the launch
 * figure counts from the start of the process. One missed limit or one logged error makes the exit
 * status 1.
 */
#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <map>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include "content/game.h"
#include "engine/core/log.h"
#include "engine/host/key_value_store.h"
#include "engine/host/window_host.h"
#include "engine/scene/scene.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_system.h"
#include "gameplay/game_manager.h"
#include "gameplay/squad/player_controller.h"
#include "playtest/bot.h"
#include "samples.h"
#include "timed_driver.h"

namespace {

using nlohmann::json;

/// A player deep in the career, with a special player on the squad and every throw a triple.
const json LateRecord{{"isOldPlayerGiftGiven", true},
                      {"level_index", 146},
                      {"level_calculated_index", 30},
                      {"ballUpgradeButtonCount", 40},
                      {"characterUpgradeButtonCount", 30},
                      {"difficulty", 20},
                      {"lastMinimumBallPowerOnCar", 20.5},
                      {"levelEndCharacterIndex", 2},
                      {"isLevelEndCharacterClaimed", true},
                      {"teamThreePoints", 100},
                      {"gateIndex", 3},
                      {"isCareerTrainingCompleted", true},
                      {"playerTeamId", 280},
                      {"playerTeamStanding", 30},
                      {"currentTransferOfferId", 6},
                      {"isTransferViewShown", true},
                      {"isTeamViewShown", true},
                      {"isManagerViewShown", true},
                      {"isLeagueTransferShown", true}};

/// The busy late run that players without a GPU found too slow.
const json WindowRecord{{"isOldPlayerGiftGiven", true},      {"level_index", 28},
                        {"level_calculated_index", 28},      {"ballUpgradeButtonCount", 40},
                        {"characterUpgradeButtonCount", 40}, {"difficulty", 20},
                        {"levelEndCharacterIndex", 2},       {"isLevelEndCharacterClaimed", true},
                        {"isCareerTrainingCompleted", true}, {"playerTeamId", 280},
                        {"playerTeamStanding", 30},          {"isTransferViewShown", true},
                        {"isTeamViewShown", true},           {"isManagerViewShown", true},
                        {"isLeagueTransferShown", true}};

// Read in both directions: `main` looks a value up by its name, and `NameOf` a name by its value.
const std::pair<std::string_view, EdgeSmoothing> EdgeNames[] = {
    {"auto", EdgeSmoothing::Auto}, {"multisample", EdgeSmoothing::Multisample}, {"filter", EdgeSmoothing::Filter}};

// The search result is used without a check for the end, so each value passed in needs a row in
// `EdgeNames`.
std::string_view NameOf(EdgeSmoothing edges) {
    return std::ranges::find(EdgeNames, edges, &std::pair<std::string_view, EdgeSmoothing>::second)->first;
}

// Keeps what the measurements share: the folder of their saves, the cost of an empty frame as a
// yardstick, and the verdict on all limits so far.
class Benchmark {
public:
    // The saves are numbered folders below this one, so one call removes them all. The drivers are
    // locals of the measuring methods and are gone by then.
    ~Benchmark() { std::filesystem::remove_all(_folder); }

    [[nodiscard]] bool AllMet() const { return _allMet; }

    /// The first call must come first: it counts from the launch of the process.
    void MeasureDrawing(EdgeSmoothing edges) {
        // Both edge settings start from the same record and the same seed, so their figures can be
        // compared.
        TimedDriver driver(Options(LateRecord, edges));
        driver.Draw();
        // By the second call the process has also lived through the whole first measurement, so
        // only the first picture can tell the launch time.
        if (!_launched) Report("launch to the first picture", SecondsSinceLaunch(), 0.5, "s");
        _launched = true;
        fmt::print("with the world's edges {}\n", NameOf(edges));
        ReachStartScreenWithThreeShooters(driver);

        Samples empty;
        for (int i = 0; i < 120; ++i) {
            const Stopwatch drawing;
            driver.DrawEmptyFrame();
            empty.Add(drawing.Milliseconds());
        }
        // Has to be stored before the first `ReportDrawing` or `ReportRun`, which divide by it. At
        // its initial 0 their ratios would not be finite.
        _emptyFrame = empty.Median();
        fmt::print("{:<58}{:>9.2f} ms\n", "an empty frame, median", _emptyFrame);

        driver.Tap("CareerOpen");
        // Half a second passes before each tap and after the last, so the sample covers the view
        // as it opens and after each of the three tabs.
        for (const char* tab : {"TeamTab", "ManagerTab", "TransferTab"}) {
            driver.Wait(0.5);
            driver.Tap(tab);
        }
        driver.Wait(0.5);
        // Takes the career's frames out and leaves an empty list. The frames that closing the view
        // adds are cleared below, so they count neither for the career nor for the run.
        const auto career = std::exchange(driver.frames, {});
        driver.Tap("CareerClose");
        driver.Wait(1);

        driver.frames.clear();
        Bot(driver, BotStyle::Plain).PlayLevel();
        std::vector<FrameCost> run, result;
        Samples all;
        FrameCost slowest{};
        for (const FrameCost& frame : driver.frames) {
            // Everything from the first change of scene on is left out, so that loading the next
            // level cannot pass for the slowest frame.
            if (frame.changedScene) break;
            all.Add(frame.Total());
            if (frame.Total() > slowest.Total()) slowest = frame;
            // Idle frames count for the overall median and the slowest frame, but belong to
            // neither group. Of the others, `Complete` goes to the result popup and the rest to
            // the run.
            if (frame.state != GameStates::Idle) (frame.state == GameStates::Complete ? result : run).push_back(frame);
        }
        ReportDrawing("the run", run);
        ReportDrawing("the career view", career);
        ReportDrawing("the result popup", result);
        // With a median of 10 ms, a slowest frame of 30 ms gives 3.00 x, which still meets the
        // limit.
        Report(fmt::format("the slowest frame ({:.0f} + {:.0f} ms) against the median", slowest.simulation,
                           slowest.drawing),
               slowest.Total() / all.Median(), 3, "x");
        Report("resident memory, at its peak", PeakResidentMegabytes(), 200, "MB");
        ReportRun(run);
    }

    void MeasureSimulation() {
        TimedDriver driver(Options(LateRecord));
        // Without drawing, no renderer work comes between the steps that are timed.
        driver.drawEvery = 0;
        ReachStartScreenWithThreeShooters(driver);
        Bot(driver, BotStyle::Plain).PlayLevel();
        Samples run;
        for (const FrameCost& frame : driver.frames) {
            if (frame.state != GameStates::Idle) run.Add(frame.simulation);
        }
        // Of 1000 frames this is the one at sorted index 989, so ten slower ones may exceed the
        // limit without missing it.
        Report("simulation, 99th percentile", run.Percentile(99), 1, "ms");
    }

    /// Plays from an empty save, drawing now and then so that the renderer's caches fill too.
    void MeasureLongPlay() {
        constexpr int LastLevel = 300;
        struct Use {
            double megabytes, objects;
        };
        TimedDriver driver(Options({{"isOldPlayerGiftGiven", true}}));
        driver.drawEvery = 240;
        Bot bot(driver, BotStyle::Plain);
        // What the first visit to each row of the level table used. Comparing visits to the same
        // row keeps differences between the levels themselves out of the growth.
        std::map<int, Use> firstLoop;
        Samples loads;
        for (int level = 1; level <= LastLevel; ++level) {
            // Read before playing, so that it names the row about to be played and not the one the
            // record holds afterwards.
            const int row = driver.Record()["level_calculated_index"];
            const double objects = bot.PlayLevel()["objects"];
            const Use use{ResidentMegabytes(), objects};
            // Emptying the list after each level keeps the benchmark's own records from piling up
            // over 300 levels and passing for growth of the game. Frames that change the scene are
            // drawn whatever `drawEvery` says, so their total includes the first picture.
            for (const FrameCost& frame : std::exchange(driver.frames, {})) {
                if (frame.changedScene && level > 1) loads.Add(frame.Total());
            }
            // `try_emplace` stores this use only for a row not met before, and otherwise returns
            // the older entry. If the last level's row were new, it would be compared with itself
            // and show no growth.
            const Use first = firstLoop.try_emplace(row, use).first->second;
            if (level < LastLevel) continue;
            Report("from one level to the next's first picture, median", loads.Median(), 50, "ms");
            Report("from one level to the next's first picture, 99th perc.", loads.Percentile(99), 50, "ms");
            // From 200 to 210 MB is (210 / 200 - 1) * 100 = 5 %. Shrinking gives a negative
            // figure, which meets the limit.
            const auto growth = [](double from, double to) { return (to / from - 1) * 100; };
            Report(fmt::format("growth of memory, level {} to {}", row, level), growth(first.megabytes, use.megabytes),
                   10, "%");
            Report(fmt::format("growth of live objects, level {} to {}", row, level),
                   growth(first.objects, use.objects), 10, "%");
        }
    }

    /// In a window so small that only the pacing holds it back.
    void MeasurePacing() {
        WindowHost host("Fast Break", Vec2i(90, 195));
        Application application(host, Options(LateRecord).application);
        StartGame(application);

        const Tracked owner;
        Stopwatch since;
        std::uint64_t firstFrame = 0;
        // The first four seconds are warm-up. Both callbacks refer to locals of this method, so
        // they may fire only while `Run` below is at work.
        Tweens::DelayedCall(&owner, 4, [&] {
            since = {};
            firstFrame = Time::FrameCount();
        });
        Tweens::DelayedCall(&owner, 9, [&] {
            // Divides by the time that really passed, not by the planned five seconds: 300 frames
            // in 5000 ms are 60 a second. The report rounds, so 60.4 still meets the limit of 60
            // and 60.6 does not.
            const double rate = static_cast<double>(Time::FrameCount() - firstFrame) / since.Milliseconds() * 1000;
            Report("an untouched start screen, frames a second", std::round(rate), 60, "");
            // Ends the run from within. This counts on the host to catch SIGTERM, whose default
            // action would end the process before `main` could report.
            std::raise(SIGTERM);
        });
        host.Run(application);
    }

    /// The real window, whose pointer someone outside moves: this asks for taps on standard output as `tap X Y`
    /// (pixels from the top left) until the squad is three strong, then for a drag held through the run as `hold X Y`,
    /// and times the frames of the run on the clock and on the processor.
    void MeasureWindow(EdgeSmoothing edges) {
        constexpr Vec2i Size(540, 1170);
        constexpr double WarmUpSeconds = 2, MeasuredSeconds = 10;
        WindowHost host("Fast Break", Size);
        Application application(host, Options(WindowRecord).application);
        StartGame(application);

        const Tracked owner;
        using Clock = std::chrono::steady_clock;
        // A `runStart` that still has its default value means that the run has not begun.
        Clock::time_point last = Clock::now(), runStart;
        double processorStart = 0;
        Samples frames;
        int framesMeasured = 0;
        bool held = false;
        std::string asked;
        // Turns a height above the bottom edge into a row counted from the top: in a window 1170
        // high, a y of 170 is printed as 1000.
        const auto ask = [&](std::string_view request, Vec2 point) {
            fmt::print("{} {} {}\n", request, RoundToInt(point.x), RoundToInt(static_cast<float>(Size.y) - point.y));
            std::fflush(stdout);
        };
        // A `std::function` and not `auto`, because the lambda names itself to queue its next
        // call. It passes through three phases: asking for taps, asking for the hold, and
        // measuring. A frame makes one request at most.
        std::function<void()> everyFrame = [&] {
            const Clock::time_point now = Clock::now();
            // Taken on every frame, measured or not, so that the first measured frame is not
            // charged with the time before it.
            const double seconds = std::chrono::duration<double>(now - std::exchange(last, now)).count();
            // Queued ahead of the early returns below, any of which would otherwise end the chain.
            Tweens::DelayedCall(&owner, 0, everyFrame);
            const Ref<GameManager> manager = FindFirst<GameManager>();
            if (!manager) return;
            if (!held) {
                const auto buttons = Ui::ReachableButtons();
                const auto find = [&](std::string_view name) {
                    return std::ranges::find_if(buttons,
                                                [&](const auto& each) { return each.button->Object().name == name; });
                };
                for (const char* name : {"Reject", "ShooterReward", "AdClose"}) {
                    const auto button = find(name);
                    // The tap comes from outside and takes a while, so the button stays reachable
                    // for some frames. Remembering the last name keeps the same request from being
                    // printed on each of them.
                    if (button == buttons.end() || asked == name) continue;
                    asked = name;
                    return ask("tap", button->point);
                }
                // The drag has to wait for the third shooter and for the reward button to go. Once
                // `held` is set, buttons are no longer looked for.
                if (manager->playerController->CurrentCharacterCount() < 3 || find("ShooterReward") != buttons.end())
                    return;
                held = true;
                return ask("hold", Vec2(Size) / 2.0f);
            }
            if (manager->GetCurrentGameState() != GameStates::BallThrow) return;
            if (runStart == Clock::time_point()) runStart = now;
            const double sinceStart = std::chrono::duration<double>(now - runStart).count();
            if (sinceStart < WarmUpSeconds) {
                // Renewed on each warm-up frame, so it ends at the last one before measuring.
                // Processor time and frame count then cover the same frames.
                processorStart = ProcessorMilliseconds();
                return;
            }
            frames.Add(seconds * 1000);
            ++framesMeasured;
            // Measuring lasts from second 2 of the run to the first frame at or after second 12,
            // which alone gets past this line.
            if (sinceStart < WarmUpSeconds + MeasuredSeconds) return;
            const double processor = (ProcessorMilliseconds() - processorStart) / framesMeasured;
            fmt::print("done\n");
            fmt::print(
                "in the window, edges {}, {} frames of the run: median {:.1f} ms, 99th percentile {:.1f} ms, "
                "processor {:.1f} ms a frame\n",
                NameOf(edges), framesMeasured, frames.Median(), frames.Percentile(99), processor);
            std::fflush(stdout);
            std::raise(SIGTERM);
        };
        Tweens::DelayedCall(&owner, 0, everyFrame);
        host.Run(application, edges);
    }

private:
    /// A new data folder that holds this record.
    DriverOptions Options(const json& record, EdgeSmoothing edges = EdgeSmoothing::Auto) {
        // A number of its own for each save keeps a game from starting with what an earlier one
        // stored.
        const std::filesystem::path folder = _folder / std::to_string(_saves++);
        KeyValueStore store(folder);
        store.SetString("PreferencesData", record.dump());
        // Puts the record on disk before the application opens the folder.
        store.Flush();
        return {.application = {.dataDir = folder, .seed = 1}, .edges = edges};
    }

    // Enlarges the squad through the same buttons a player would tap, then drops the frames this
    // took, so that the callers' figures begin at the start screen.
    static void ReachStartScreenWithThreeShooters(TimedDriver& driver) {
        const auto tapWhenThere = [&driver](std::string_view name) {
            driver.WaitUntil(
                [&] {
                    // Checked within the condition, so that an offer is turned down whenever it
                    // shows up during the wait.
                    if (driver.CanTap("Reject")) driver.Tap("Reject");
                    return driver.CanTap(name);
                },
                30);
            driver.Tap(name);
        };
        tapWhenThere("ShooterReward");
        tapWhenThere("AdClose");
        driver.Wait(0.5);
        // A smaller squad would give figures that cannot be compared with the limits, so the
        // benchmark stops instead.
        if (driver.Squad()->CurrentCharacterCount() != 3) throw DriverError("the squad is not three strong");
        driver.frames.clear();
    }

    /// In milliseconds, as a player with four cores would feel them.
    void ReportRun(const std::vector<FrameCost>& frames) const {
        Samples times, processor;
        for (const FrameCost& frame : frames) {
            times.Add(frame.Total());
            // Drawing counts with the processor time of all threads, which can exceed the time
            // that passed. The simulation counts with its elapsed time, as `FrameCost` holds no
            // processor time for it.
            processor.Add(frame.simulation + frame.drawingProcessor);
        }
        fmt::print("{:<58}{:>9.2f} ms, {:.1f} x an empty one\n", "the run: median frame", times.Median(),
                   times.Median() / _emptyFrame);
        fmt::print("{:<58}{:>9.2f} ms, {:.1f} x\n", "the run: 99th percentile", times.Percentile(99),
                   times.Percentile(99) / _emptyFrame);
        fmt::print("{:<58}{:>9.2f} ms, {:.1f} x\n", "the run: processor time a frame, median", processor.Median(),
                   processor.Median() / _emptyFrame);
    }

    // Looks at drawing alone, without the simulation. With an empty frame of 2 ms, a median of 9
    // ms is 4.5 x and meets the limit of 5. An empty list throws in `Samples`, so a view that was
    // never reached cannot pass.
    void ReportDrawing(std::string_view what, const std::vector<FrameCost>& frames) {
        Samples times, calls;
        for (const FrameCost& frame : frames) {
            times.Add(frame.drawing);
            calls.Add(frame.stats.drawCalls);
        }
        Report(fmt::format("{}: median frame ({:.1f} ms) against an empty one", what, times.Median()),
               times.Median() / _emptyFrame, 5, "x");
        Report(fmt::format("{}: most draw calls", what), calls.Largest(), 100, "");
    }

    // Limits are upper bounds, and a value equal to its limit is met. NaN is not met, as it
    // compares false with everything.
    void Report(std::string_view what, double value, double limit, std::string_view unit) {
        const bool met = value <= limit;
        _allMet &= met;
        fmt::print("{:<58}{:>9.2f} {:<3} at most {:<4} {}\n", what, value, unit, limit, met ? "met" : "NOT MET");
        std::fflush(stdout);
    }

    // The process id keeps benchmarks that run side by side out of each other's saves.
    std::filesystem::path _folder =
        std::filesystem::temp_directory_path() / fmt::format("fastbreak-benchmark-{}", getpid());
    int _saves = 0;
    double _emptyFrame = 0;
    bool _launched = false;
    bool _allMet = true;
};

}  // namespace

// The `try` spans the whole body, so an exception destroys `benchmark`, and with it the saves,
// before the handler prints.
int main(int argumentCount, char** arguments) try {
    const std::vector<std::string_view> options(arguments + 1, arguments + argumentCount);
    const bool quick = options == std::vector<std::string_view>{"--quick"};
    // Stays at the end both without `--window` and with an unknown name. The check below then lets
    // only an empty command line or `--quick` through.
    const auto window =
        options.size() == 2 && options[0] == "--window"
            ? std::ranges::find(EdgeNames, options[1], &std::pair<std::string_view, EdgeSmoothing>::first)
            : std::end(EdgeNames);
    if (!options.empty() && !quick && window == std::end(EdgeNames)) {
        fmt::print(stderr,
                   "usage: benchmark [--quick]   (--quick leaves out the 300 levels and the window)\n"
                   "       benchmark --window auto|multisample|filter   (a run in the window, driven from outside)\n");
        return 2;
    }

    // Each figure shows as soon as it is known, also through a pipe.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    // Made before the benchmark, so that it also captures what the first game logs while it
    // starts.
    const Log::Capture log;
    Benchmark benchmark;
    // The window run holds nothing against a limit, so logged errors alone decide its exit status.
    if (window != std::end(EdgeNames)) {
        benchmark.MeasureWindow(window->second);
        return log.errors.empty() ? 0 : 1;
    }
    benchmark.MeasureDrawing(EdgeSmoothing::Filter);
    benchmark.MeasureDrawing(EdgeSmoothing::Multisample);
    benchmark.MeasureSimulation();
    if (!quick) {
        benchmark.MeasureLongPlay();
        benchmark.MeasurePacing();
    }
    for (const std::string& error : log.errors) fmt::print(stderr, "error: {}\n", error);
    return benchmark.AllMet() && log.errors.empty() ? 0 : 1;
} catch (const std::exception& error) {
    fmt::print(stderr, "benchmark: {}\n", error.what());
    return 1;
}

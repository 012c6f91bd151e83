/*
 * Runs the game headless as a line-based server: each non-blank line from standard input goes to a
 * `Console`, which acts on one `Driver`, and the answer goes to standard output until the input
 * ends.
 */
#include <iostream>
#include <random>
#include <string>

#include "engine/core/log.h"
#include "engine/host/command_line.h"
#include "engine/host/window_host.h"
#include "playtest/console.h"
#include "playtest/driver.h"

namespace {

constexpr int ErrorWasLogged = 3;

constexpr const char* Description = R"(Fast Break with no display, on a simulated clock.
Reads a command a line and answers each with a line of JSON. Positions are fractions of the screen from the top left.
  wait SECONDS | press X Y | move X Y | release | key K | tap NAME
  look | shot FILE | play LEVELS idle|plain|videos | monkey SECONDS)";

void Serve(const DriverOptions& options) {
    Driver driver(options);
    Console console(driver, options.application.seed.value_or(std::random_device()()));
    for (std::string line; std::getline(std::cin, line);) {
        // Blank lines get no answer. The flush by `std::endl` lets a program on the other end of a
        // pipe read each answer before it sends the next command.
        if (line.find_first_not_of(" \t\r") != std::string::npos) std::cout << console.Answer(line) << std::endl;
    }
}

}  // namespace

int main(int argumentCount, char** arguments) {
    DriverOptions options;
    CommandLine commandLine("playtest", Description);
    commandLine.AddSeed();
    commandLine.AddEdges();
    commandLine.AddNumber("--fps", options.framesPerSecond, 1, 1000, "Frames a simulated second");
    return commandLine.Run(argumentCount, arguments, [&] {
        options.application = commandLine.application;
        options.size = commandLine.size.value_or(options.size);
        options.edges = commandLine.edges;
        if (options.application.dataDir.empty()) options.application.dataDir = WindowHost::UserDataFolder("FastBreak");
        Serve(options);
        // By now `Serve` has destroyed the driver, so errors logged while the game shuts down
        // count as well.
        return Log::ErrorCount() > 0 ? ErrorWasLogged : 0;
    });
}

/*
 * Starts the game by parsing the command line, opening the window, building the application and
 * running it. An empty data folder is filled in before Application is built, because Application
 * takes those options at construction.
 */
#include "content/game.h"
#include "engine/application.h"
#include "engine/host/command_line.h"
#include "engine/host/window_host.h"

int main(int argumentCount, char** arguments) {
    CommandLine options("fastbreak", "Fast Break: drag to steer, sink every hoop, and climb ten leagues.");
    options.AddEdges();
    return options.Run(argumentCount, arguments, [&options] {
        WindowHost host("Fast Break", options.size);
        if (options.application.dataDir.empty()) options.application.dataDir = WindowHost::UserDataFolder("FastBreak");
        Application application(host, options.application);
        StartGame(application);
        host.Run(application, options.edges);
        return 0;
    });
}

/*
 * Gives programs a shared set of options and a shared way to end. The constructor and the Add
 * methods tie options to fields or to the caller's variables, and Run parses into them before it
 * calls `run`, which can then read them. Options therefore have to be added before Run, and the
 * variables must outlive the parsing.
 */
#include "engine/host/command_line.h"

#include <algorithm>
#include <csignal>
#include <map>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "engine/host/picture_size.h"

CommandLine::CommandLine(const std::string& program, const std::string& description)
    : _parser(std::make_unique<CLI::App>(description, program)) {
    _parser->add_option("--data-dir", application.dataDir, "Where the save lives (default: the user's own folder)")
        ->type_name("DIR");
    _parser->add_option("--assets", application.assetsDir, "Levels, tables and pictures (default: beside the program)")
        ->type_name("DIR");
    const auto readSize = [this](const std::string& text) {
        size = ParseSize(text);
        // Run catches this as a parse error, so a bad size ends with 2.
        if (!size) throw CLI::ValidationError("--size", std::string(SizeRule));
    };
    _parser->add_option_function<std::string>("--size", readSize, "The size in pixels")->type_name("WxH");
}

// Defined here because deleting the parser needs the whole `CLI::App`, which the header only
// declares.
CommandLine::~CommandLine() = default;

void CommandLine::AddSeed() {
    _parser->add_option("--seed", application.seed, "Fixes every source of randomness")->type_name("N");
}

void CommandLine::AddEdges() {
    const auto readEdges = [this](const std::string& text) {
        const std::map<std::string, EdgeSmoothing> names{{"auto", EdgeSmoothing::Auto},
                                                         {"multisample", EdgeSmoothing::Multisample},
                                                         {"filter", EdgeSmoothing::Filter}};
        // The match is exact, so "Auto" is refused.
        const auto found = names.find(text);
        if (found == names.end()) throw CLI::ValidationError("--edges", "is auto, multisample or filter");
        edges = found->second;
    };
    _parser
        ->add_option_function<std::string>("--edges", readEdges,
                                           "How the world's edges are smoothed: multisample, filter (far cheaper "
                                           "without a GPU), or auto (the default: multisampling on a GPU, the filter "
                                           "on a software rasteriser)")
        ->type_name("auto|multisample|filter");
}

// Both `min` and `max` are allowed. The help shows the value that the variable holds now as the
// default, so set it before this call.
void CommandLine::AddNumber(const std::string& name, int& value, int min, int max, const std::string& help) {
    _parser->add_option(name, value, help)->check(CLI::Range(min, max))->type_name("N")->capture_default_str();
}

int CommandLine::Run(int argumentCount, char** arguments, const std::function<int()>& run) {
    const auto refuse = [this](std::string reason, int exitCode) {
        // Keeps a message of several lines on one.
        std::ranges::replace(reason, '\n', ' ');
        fmt::print(stderr, "{}: {}\n", _parser->get_name(), reason);
        return exitCode;
    };
    // A limit on the size of files is a full disk like any other, and no reason to die.
    std::signal(SIGXFSZ, SIG_IGN);
    try {
        _parser->parse(argumentCount, arguments);
        // Inside the `try`, so that what `run` throws also ends as one line and a 1.
        return run();
    } catch (const CLI::Success& help) {
        // Asking for help arrives as an exception too. It is a kind of ParseError, so it must be
        // caught first, or it would end with 2 as a bad option does.
        return _parser->exit(help);
    } catch (const CLI::ParseError& error) {
        return refuse(error.what(), 2);
    } catch (const std::exception& error) {
        return refuse(error.what(), 1);
    }
}

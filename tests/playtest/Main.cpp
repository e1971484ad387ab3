/*
 * Turns the command line into one playtest run and its exit code. Each subcommand ties its options
 * to a runner, and CLI11 calls the chosen runner from inside parsing, so by the time main goes on
 * the report is already filled. The report is shared by reference between main and the callbacks.
 * It is printed as JSON, and whether its checks passed decides what the process returns.
 */
#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "tests/playtest/Handling.h"
#include "tests/playtest/Monkey.h"
#include "tests/playtest/Soak.h"
#include "tests/playtest/Story.h"
#include "tests/playtest/Stuck.h"
#include "tests/playtest/Tour.h"

namespace ll {
namespace {

// What a caller needs to add further options to a subcommand. Both are references: the app owns
// the parser, and the callback set in AddCommand keeps the options alive, so neither may be used
// after the app is gone.
template <class Options>
struct Command {
    CLI::App& parser;
    Options& options;
};

/// Every command takes --seed. The one that is chosen runs once the whole line is read, and fills in `report`.
template <class Options>
Command<Options> AddCommand(CLI::App& app, Report& report, const char* name, const char* help,
                            Report (*run)(const Options&)) {
    // Shared, because parsing writes into these options long after this function has returned. The
    // callback's copy of the pointer keeps them in place until then.
    const auto options = std::make_shared<Options>();
    CLI::App& parser = *app.add_subcommand(name, help);
    parser.add_option("--seed", options->seed)->capture_default_str();
    // Holds `report` by reference, so the report must outlive the parse. An exception from the run
    // passes through here to the handler in main.
    parser.callback([options, run, &report] { report = run(*options); });
    return {parser, *options};
}

void AddCommands(CLI::App& app, Report& report) {
    const auto story = AddCommand(app, report, "story", "Play from the menu to the end of the last mission", &RunStory);
    // A value outside the set is a parse error, so the run never starts with it.
    story.parser.add_option("--input", story.options.input)
        ->check(CLI::IsMember({"keyboard", "touch"}))
        ->capture_default_str();
    story.parser.add_option("--shots", story.options.shots, "Save pictures of the run here")->type_name("DIR");

    const auto soak = AddCommand(app, report, "soak", "Drive a long way and watch memory and speed", &RunSoak);
    soak.parser.add_option("--km", soak.options.km)->check(CLI::PositiveNumber)->capture_default_str();

    // Takes nothing beyond --seed, so the returned handles can be dropped; the callback still
    // holds the options.
    AddCommand(app, report, "handling", "Drive the saloon and the camper on the proving ground", &RunHandling);

    const auto tour = AddCommand(app, report, "tour", "Take a picture of every scene, piece, panel and view", &RunTour);
    // Without dashes the name makes a positional argument: the directory is given bare, as in
    // `tour pictures`.
    tour.parser.add_option("DIR", tour.options.directory, "Where the pictures go")->required();
    tour.parser.add_option("--size", tour.options.size)->type_name("WxH")->capture_default_str();

    const auto stuck = AddCommand(app, report, "stuck", "Walk and drive off the road everywhere, and back", &RunStuck);
    stuck.parser.add_option("--piece", stuck.options.piece, "Only this piece")->capture_default_str();
    stuck.parser.add_option("--spacing", stuck.options.spacing, "Metres between starts")
        ->check(CLI::PositiveNumber)
        ->capture_default_str();
    // Both ends are allowed, so 2 and 36 pass while 1 and 37 are refused.
    stuck.parser.add_option("--angles", stuck.options.angles)->check(CLI::Range(2, 36))->capture_default_str();
    stuck.parser.add_option("--input", stuck.options.input)
        ->check(CLI::IsMember({"keyboard", "touch"}))
        ->capture_default_str();
    stuck.parser
        .add_option("--shots", stuck.options.shots,
                    "Save pictures of where the walker is held, or meets what it cannot see, here")
        ->type_name("DIR");

    const auto monkey = AddCommand(app, report, "monkey", "Play a scene with random input", &RunMonkey);
    monkey.parser.add_option("--scene", monkey.options.scene)->capture_default_str();
    monkey.parser.add_option("--minutes", monkey.options.minutes, "Game time")->check(CLI::PositiveNumber);
}

}  // namespace
}  // namespace ll

int main(int argc, char** argv) {
    try {
        // Declared before the app, whose callbacks refer to it.
        ll::Report report;
        CLI::App app("Plays the real scenes of Last Litre and prints what it measured.", "playtest");
        // Exactly one: no subcommand, or two of them, is a parse error.
        app.require_subcommand(1);
        ll::AddCommands(app, report);
        // The chosen run happens in here. On a parse error, and also for --help, the macro returns
        // from main with CLI11's own exit code, so nothing below is reached.
        CLI11_PARSE(app, argc, argv);
        fmt::print("{}\n", report.ToJson());
        // A failed check still leaves the full JSON printed above; just the exit code differs.
        return report.Passed() ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        fmt::print(stderr, "playtest: {}\n", error.what());
        return EXIT_FAILURE;
    }
}

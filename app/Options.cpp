/*
 * Reads the command line into an Options value, or answers it and returns an exit code.
 * ReadCommandLine fills in the defaults first, then lets CLI11 overwrite them through the
 * callbacks that Describe registers. Those callbacks hold references to the options and the scene
 * names, so both must outlive the parse. A callback refuses a value by throwing, and the catch
 * blocks turn the exception into an exit code.
 */
#include "app/Options.h"

#include <charconv>
#include <cstdlib>
#include <random>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "content/Content.h"
#include "platform/core/Scenes.h"

namespace ll {

namespace {

constexpr int kUsageError = 2;
constexpr int kSmallestSide = 240;
constexpr int kLargestSide = 8192;

std::vector<std::string> SceneNames() {
    // Content registers with the current world, so a throwaway one exists just to collect the
    // names. It is gone before Play makes the world of the game.
    const World catalogue;
    InstallContent();
    return Scenes::Names();
}

std::string StandardDataDirectory() {
    const char* data = std::getenv("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is ignored, as the XDG base directory rules ask. With neither
    // variable usable the result is an empty string.
    if (data && *data == '/') return std::string(data) + "/lastlitre";
    const char* home = std::getenv("HOME");
    return home && *home ? std::string(home) + "/.local/share/lastlitre" : "";
}

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    Number number{};
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    // The whole text must be the number: "12x" stops before the end and gives nothing, as do an
    // empty text and a value too large for the type.
    return error == std::errc{} && end == text.end() ? std::optional(number) : std::nullopt;
}

Vec2 ParseSize(std::string_view text) {
    const std::size_t cross = text.find('x');
    const int width = ParseNumber<int>(text.substr(0, cross)).value_or(0);
    // Without an 'x' the height becomes 0, which the range check rejects, as it does a side that
    // is no number. "1280x720x" fails too, because the height's text is then "720x".
    const int height = cross == std::string_view::npos ? 0 : ParseNumber<int>(text.substr(cross + 1)).value_or(0);
    if (std::min(width, height) >= kSmallestSide && std::max(width, height) <= kLargestSide) return {width, height};
    throw CLI::ValidationError(
        fmt::format("--size takes WIDTHxHEIGHT, each from {} to {}, such as 1280x720, not \"{}\"", kSmallestSide,
                    kLargestSide, text));
}

std::uint64_t ParseSeed(std::string_view text) {
    if (const auto seed = ParseNumber<std::uint64_t>(text)) return *seed;
    throw CLI::ValidationError(fmt::format("--seed takes a whole number from 0 up, not \"{}\"", text));
}

void Describe(CLI::App& app, Options& options, const std::vector<std::string>& scenes) {
    const auto addOption = [&app](const char* name, const char* value, const char* help, auto take) {
        app.add_option_function<std::string>(name, take, help)->type_name(value);
    };
    addOption("--scene", "NAME", "Start in this scene instead of the menu", [&](const std::string& name) {
        options.scene = name;
        if (std::ranges::count(scenes, name) > 0) return;
        throw CLI::ValidationError(
            fmt::format("there is no scene \"{}\"; the scenes are {}", name, fmt::join(scenes, ", ")));
    });
    app.add_flag_callback(
        "--list-scenes",
        [&scenes] {
            for (const std::string& name : scenes) fmt::print("{}\n", name);
            // Leaves the parse at once; ReadCommandLine catches it and returns exit code 0, so no
            // game starts.
            throw CLI::Success();
        },
        "Print the scenes' names, one a line");
    app.add_flag("--touch", options.world.touch, "The phone layout, with the mouse as a finger");
    addOption("--size", "WxH", "The window's size (default 1280x720)",
              [&](const std::string& text) { options.world.screenSize = ParseSize(text); });
    addOption("--seed", "N", "Repeat the same road and loot (default: a new one each time)",
              [&](const std::string& text) { options.world.seed = ParseSeed(text); });
    app.add_option("--data-dir", options.world.dataDirectory, "Where store.db and analytics.jsonl are kept")
        ->type_name("DIR")
        ->capture_default_str();
    app.add_flag("--authoring", options.world.authoring, "The keys and overlays meant for authoring");
    app.set_version_flag("--version", "Last Litre " LASTLITRE_VERSION);
}

std::string OptionNames(const CLI::App& app) {
    std::vector<std::string> names;
    for (const CLI::Option* option : app.get_options()) names.push_back(option->get_name());
    return fmt::format("{}", fmt::join(names, ", "));
}

}  // namespace

std::variant<Options, int> ReadCommandLine(int argc, char** argv) {
    const std::vector<std::string> scenes = SceneNames();
    Options options;
    options.world.seed = std::random_device()();
    options.world.headless = false;
    options.world.dataDirectory = StandardDataDirectory();
    // The first name is the default scene; at() throws if no scene was registered, and main
    // reports it.
    options.scene = scenes.at(0);
    CLI::App app("Last Litre: a survival road trip on an endless road.", "lastlitre");
    Describe(app, options, scenes);
    // CLI::ParseError is the base of the other two exceptions, so it has to be caught last.
    try {
        app.parse(argc, argv);
        return options;
    } catch (const CLI::Success& answered) {
        return app.exit(answered);
    } catch (const CLI::ValidationError& error) {
        fmt::print(stderr, "lastlitre: {}\n", error.what());
    } catch (const CLI::ParseError& error) {
        fmt::print(stderr, "lastlitre: {}; the options are {}\n", error.what(), OptionNames(app));
    }
    return kUsageError;
}

}  // namespace ll

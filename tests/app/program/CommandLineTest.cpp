/*
 * Runs the built program through a shell with various arguments and checks its exit code and what
 * it prints.
 */
#include <cstdio>
#include <filesystem>

#include <gmock/gmock.h>
#include <sys/wait.h>

#include "content/Content.h"
#include "platform/core/Scenes.h"
#include "tests/support/TestWorld.h"

namespace ll {
namespace {

using testing::HasSubstr;

struct Outcome {
    int exitCode = 0;
    std::string output;
};

/// Starts the real program, which lies beside this one, with no display to open a window on.
Outcome RunGame(const std::string& arguments) {
    const TemporaryDirectory scratch;
    const std::string program = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "lastlitre";
    // HOME is expanded after the cd, so it names the scratch directory too. The arguments stay
    // unquoted for the shell to split: "--scene moon" arrives as two words. Both output streams go
    // into one file.
    const std::string command = fmt::format(
        "cd '{}' && env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER HOME=\"$PWD\" '{}' {} >output 2>&1",
        scratch.Path(), program, arguments);
    const int status = std::system(command.c_str());  // NOLINT(bugprone-command-processor): the test wrote it
    // A program killed by a signal gives -1, which fails the tests for a mistake and for a success
    // alike.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadFile(scratch.Path() + "/output")};
}

TEST(CommandLine, AMistakeGetsOneLineThatSaysWhatIsValid) {
    // The last case has no mistake in its arguments; it must fail for want of a display.
    const std::pair<std::string, std::string> cases[]{
        {"--fast", "--list-scenes"},   {"--scene", "--scene"},         {"--scene moon", "menu, game"},
        {"--size 1280", "1280x720"},   {"--size 0x0", "1280x720"},     {"--size 800x600x2", "1280x720"},
        {"--seed -1", "whole number"}, {"--seed 1.5", "whole number"}, {"", "display"}};
    for (const auto& [arguments, advice] : cases) {
        SCOPED_TRACE(arguments);
        const Outcome outcome = RunGame(arguments);
        EXPECT_GT(outcome.exitCode, 0);
        EXPECT_THAT(outcome.output, HasSubstr(advice));
        // One newline means one line, so a usage text or a second message would fail here.
        EXPECT_EQ(std::ranges::count(outcome.output, '\n'), 1) << outcome.output;
    }
}

TEST(CommandLine, QuestionsAreAnsweredWithoutADisplay) {
    const TestWorld test;
    InstallContent();
    std::string scenes;
    // Joined with newlines, the names must appear in the output as one unbroken run, in this
    // order.
    for (const std::string& name : Scenes::Names()) scenes += name + '\n';

    const std::pair<std::string, std::string> cases[]{
        {"--list-scenes", scenes}, {"--help", "--data-dir"}, {"--version", "Last Litre 1."}};
    for (const auto& [arguments, answer] : cases) {
        const Outcome outcome = RunGame(arguments);
        EXPECT_EQ(outcome.exitCode, 0) << arguments;
        EXPECT_THAT(outcome.output, HasSubstr(answer));
    }
}

}  // namespace
}  // namespace ll

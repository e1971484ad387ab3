/*
 * Turns the command line into options or an exit code, then builds the window, the world and the
 * content in that order and runs the chosen scene until the host returns.
 */
#include <cstdlib>
#include <stdexcept>

#include <fmt/core.h>

#include "app/Options.h"
#include "content/Content.h"
#include "platform/core/Scenes.h"
#include "platform/host/Host.h"

namespace ll {

namespace {

void Play(Options options) {
    Host host("Last Litre", options.world.screenSize);
    // The world takes the size the host reports, which need not be the one requested.
    options.world.screenSize = host.ScreenSize();
    World world(options.world);
    InstallContent();
    Scenes::Load(options.scene);
    host.Run(world);
}

}  // namespace

}  // namespace ll

int main(int argc, char** argv) {
    try {
        const auto request = ll::ReadCommandLine(argc, argv);
        if (const int* exitCode = std::get_if<int>(&request)) return *exitCode;
        ll::Play(std::get<ll::Options>(request));
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "lastlitre: {}\n", error.what());
        return EXIT_FAILURE;
    }
}

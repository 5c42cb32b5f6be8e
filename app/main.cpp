#include <exception>
#include <iostream>
#include <variant>

#include "app/GameHost.h"
#include "app/LaunchOptions.h"
#include "app/StopSignals.h"
#include "engine/core/EscapedText.h"

int main(int argc, char** argv) {
    // First of all: a stop asked while the run starts must end it cleanly, not kill it half-way.
    const app::StopSignals stopSignals;
    const app::LaunchParseResult parsed = app::ParseLaunchOptions(argc, argv);
    if (const auto* early = std::get_if<app::LaunchExit>(&parsed)) {
        (early->exitCode == 0 ? std::cout : std::cerr) << early->message << '\n';
        return early->exitCode;
    }
    try {
        return app::RunGame(std::get<app::LaunchOptions>(parsed));
    } catch (const std::exception& e) {
        std::cerr << "orv-game: " << engine::EscapeControlCharacters(e.what()) << '\n';
        return 1;
    }
}

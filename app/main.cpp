#include <exception>
#include <iostream>
#include <variant>

#include "app/GameHost.h"
#include "app/LaunchOptions.h"

int main(int argc, char** argv) {
    const app::LaunchParseResult parsed = app::ParseLaunchOptions(argc, argv);
    if (const auto* early = std::get_if<app::LaunchExit>(&parsed)) {
        (early->exitCode == 0 ? std::cout : std::cerr) << early->message << '\n';
        return early->exitCode;
    }
    try {
        return app::RunGame(std::get<app::LaunchOptions>(parsed));
    } catch (const std::exception& e) {
        std::cerr << "orv-game: " << e.what() << '\n';
        return 1;
    }
}

#include <cstdio>
#include <exception>
#include <string>

#include "CommandLine.h"
#include "GameApp.h"

int main(int argc, char** argv) {
    AppOptions options;
    std::string error;
    if (!CommandLine::Parse(argc, argv, options, error)) {
        std::fprintf(stderr, "ostra79: %s\n%s", error.c_str(), CommandLine::Usage());
        return 2;
    }
    if (options.help) {
        std::fputs(CommandLine::Usage(), stdout);
        return 0;
    }
    // A start-up the game cannot make (a missing table file, save keys that collide, a damaged save)
    // ends with its one message and a failure status, not with an uncaught exception.
    try {
        return GameApp::Run(options);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "ostra79: %s\n", e.what());
    } catch (...) {
        std::fprintf(stderr, "ostra79: stopped by an error of unknown kind\n");
    }
    return 1;
}

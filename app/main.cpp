#include <cstdio>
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
    return GameApp::Run(options);
}

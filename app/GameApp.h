#pragma once
// Runs the game: window (or headless surface), sound, the frame loop, and the summary at exit.
#include "CommandLine.h"

class GameApp {
public:
    // Returns the process exit code: 0, or 1 when the run could not start or finish its outputs.
    static int Run(const AppOptions& options);
};

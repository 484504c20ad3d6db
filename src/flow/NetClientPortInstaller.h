#pragma once
// Connects the server client to the player data, the UI manager and the network manager (see
// NetClientPort). Start-up calls Install once; tests that need the real managers call it too.
class NetClientPortInstaller {
public:
    static void Install();
};

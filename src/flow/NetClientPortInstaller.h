#pragma once
// Connects the server client to the player data, the UI manager and the network manager (see
// NetClientPort). ScenePorts installs it with the other ports at start-up.
class NetClientPortInstaller {
public:
    static void Install();
};

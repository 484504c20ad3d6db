#pragma once
// Installs the scene side of every port the lower layers declare: the lobby refresh and the scene
// requests of the player data, the entity world's scene requests, the player-data system's hooks and
// what the UI components ask (texts, the routine host; the lobby's character holder once the lobby
// has one) and what the server client asks (NetClientPortInstaller).
// Called once where the game starts, before the entity world and its systems are made; tests that
// run the lower layers against the real managers install it too. Uninstall puts the do-nothing
// ports back.
class ScenePorts {
public:
    static void Install();
    static void Uninstall();
};

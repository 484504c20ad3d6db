#pragma once
// Where the executable hands over to the game: the scene is built and the main manager starts the
// game at the next frame.
class GameEntry {
public:
    static void Start();
};

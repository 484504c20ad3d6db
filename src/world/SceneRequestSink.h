#pragma once
// What the entity systems ask of the scene side directly, outside the request buffers. The front
// layer installs the implementation (PortSlot<SceneRequestSink>); the defaults answer as though no
// stage were selected.
class SceneRequestSink {
public:
    virtual ~SceneRequestSink() = default;

    // The difficulty of the stage being played (a DifficultyType value); Normal (1) by default.
    virtual int CurrDifficulty() { return 1; }
};

#pragma once
// The in-game camera: its field of view follows the number of enemies.
#include "framework/MonoSingleton.h"

namespace engine {
class Camera;
}

class GameCameraManager : public MonoSingleton<GameCameraManager> {
public:
    static constexpr float NearFieldOfView = 45.0f;
    static constexpr float WideFieldOfView = 55.0f;
    static constexpr float ZoomDuration = 4.5f;

    engine::Camera* MainCamera = nullptr;

    // 45 degrees below ZoomOutEnemyCount enemies, else 55, tweened in 4.5 s (in-out sine) when the
    // view differs; nothing while a zoom of this manager runs or without a camera.
    void ZoomTo(int enemyCount, bool flag = false);
    bool IsZooming() const;
};

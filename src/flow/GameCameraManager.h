#pragma once
// The component on the game's main camera: it keeps the camera at a fixed offset from the player
// unit, easing after it every frame (on scaled time, so it stands still while the game is paused),
// widens the field of view when many enemies are near and narrows it again, and switches the weather
// effects that hang on the camera for the theme of a Hard stage. The camera's rotation is scene data
// and never changed here.
#include "engine/math/MathTypes.h"
#include "framework/MonoSingleton.h"

namespace engine {
class Camera;
class GameObject;
class Transform;
}  // namespace engine
class PlayerUnit;

class GameCameraManager : public MonoSingleton<GameCameraManager> {
public:
    static constexpr float NearFieldOfView = 45.0f;
    static constexpr float WideFieldOfView = 55.0f;
    static constexpr float ZoomDuration = 4.5f;

    // The camera moved and zoomed: the one on this object, taken at creation unless set before.
    engine::Camera* CurrCamera = nullptr;
    bool IsFollowCam = true;
    float CamFollowSpeed = 3.0f;
    engine::float3 CamConstPos{4.0f, 20.0f, -4.6f};
    engine::float3 CamFollowPos{4.0f, 20.0f, -4.6f};
    engine::GameObject* GoEnvFx_Rain = nullptr;
    engine::GameObject* GoEnvFx_Sandstorm = nullptr;
    engine::GameObject* GoEnvFx_Snow = nullptr;
    engine::GameObject* GoEnvFx_Sanddust = nullptr;

    // Places the camera after the followed unit: at unit + CamFollowPos with snap, else each
    // coordinate a fraction clamp(dt x CamFollowSpeed, 0, 1) of the way. Nothing in fixed mode or
    // without a camera or unit.
    void FollowTarget(bool snap);
    // 45 degrees below ZoomOutEnemyCount enemies, else 55, tweened in 4.5 s (in-out sine) when the
    // view differs; nothing while a zoom of this manager runs or without a camera.
    void ZoomTo(int enemyCount);
    void ResetFieldOfView();
    // Rain for themes 1 and 2, sandstorm 3, snow 4, sand dust 5, in Hard only; all hidden in Normal.
    void SetWeatherEffects(int stageIndex, bool hard);
    // Follow mode on or off; off puts the camera at `position` at once and keeps it there.
    void SetFixedCamera(bool follow, const engine::float3& position);
    engine::Camera* GetCamera() const { return CurrCamera; }
    void SetCamera(engine::Camera* camera) { CurrCamera = camera; }
    float GetFieldOfView() const;
    void SetFieldOfView(float degrees);
    PlayerUnit* GetTargetUnit() const;
    engine::Transform* GetTargetTransform() const;
    bool IsZooming() const;

    void Awake() override;
    void LateUpdate() override;

protected:
    void ReleaseFields(FieldReleaser& release) override;
};

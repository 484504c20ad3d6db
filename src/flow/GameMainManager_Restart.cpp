// The start-over that the server asks for (maintenance, an expired session).
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "flow/GameMainManager.h"
#include "flow/GameUIManager.h"
#include "framework/GameTuningConstants.h"

namespace {

void RestartNow() {
    GameMainManager* main = GameMainManager::Instance();
    if (main == nullptr) return;
    if (GameUIManager* ui = GameUIManager::Instance()) ui->ResetInGameControls();
    main->ReturnToAccountCheck();
}

}  // namespace

void GameMainManager::RestartFromTitle() {
    GameUIManager* ui = GameUIManager::Instance();
    // A curtain that is closing, closed or still opening: the start-over does not wait for it.
    const bool curtainMoving = ui != nullptr && ui->ImgFade != nullptr &&
                               ui->ImgFade->gameObject()->activeInHierarchy() && ui->ImgFade->color().a > 0.0f;
    if (ui == nullptr || ui->IsFadedBlack() || curtainMoving) {
        RestartNow();
        return;
    }
    ui->FadeBlack(true, GameTuningConstants::FadeDuration, [] { RestartNow(); });
}

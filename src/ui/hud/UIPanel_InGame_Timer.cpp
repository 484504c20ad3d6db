// The stage timer: a routine on the UI manager refreshes the text once a second of game time, so the
// text stands still while the game is paused.
#include "engine/core/Scene.h"
#include "engine/ui/Text.h"
#include "flow/GameStageManager.h"
#include "flow/GameUIManager.h"
#include "ui/hud/HudNumberText.h"
#include "ui/hud/UIPanel_InGame.h"

void UIPanel_InGame::RefreshTimer() {
    if (TxtTimer == nullptr || !GameStageManager::HasInstance()) return;
    const float elapsed = GameStageManager::Instance()->ElapsedPlayTime;
    if (elapsed == -1.0f) {
        TxtTimer->SetText(TimerStoppedText);
        return;
    }
    TxtTimer->SetText(HudNumberText::Duration(elapsed, TimerFormat, TimerHourFormat, TimerNumberFormat));
}

engine::Routine UIPanel_InGame::TimerRoutine(UIPanel_InGame* panel) {
    while (true) {
        panel->RefreshTimer();
        co_await panel->timerWait_;
    }
}

void UIPanel_InGame::StartTimerRoutine() {
    StopTimerRoutine();
    engine::Component* host = GameUIManager::Instance();
    if (host == nullptr || !host->isActiveAndEnabled()) host = this;
    timerHost_ = host;
    timerHostId_ = host->instanceId();
    timerRoutine_ = host->StartRoutine(TimerRoutine(this));
}

void UIPanel_InGame::StopTimerRoutine() {
    if (timerRoutine_ && timerHost_ != nullptr && engine::Scene::IsAlive(timerHostId_)) timerHost_->StopRoutine(timerRoutine_);
    timerRoutine_ = {};
    timerHost_ = nullptr;
    timerHostId_ = 0;
}

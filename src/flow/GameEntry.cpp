/*
 * Starting the game comes down to building its scene.
 */
#include "flow/GameEntry.h"

#include "scene/GameScene.h"

void GameEntry::Start() { GameScene::Build(); }

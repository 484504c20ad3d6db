/*
 * Builds the touch-blocking cover, the framed box and the progress label, then hands the label and
 * the panel to the MigrationManager, which drives them from there. Build has to run before the
 * manager uses either field.
 */
#include "scene/MigrationPanelScene.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "playerdata/MigrationManager.h"
#include "ui/hud/HudLook.h"

void MigrationPanelScene::Build(MigrationManager& migration) {
    engine::Canvas* canvas = engine::Canvas::Create("MigrationCanvas", CanvasSortingOrder);
    engine::GameObject* panel = HudLook::Fill("GoMigration", canvas->transform())->gameObject();
    // The panel catches touches, so nothing under the curtain is pressed while the account moves.
    auto* cover = panel->AddComponent<engine::Image>();
    // A clear image draws nothing but still counts as a raycast target, which is what blocks the
    // touches.
    cover->SetColor(engine::Colors::Clear);
    cover->SetRaycastTarget(true);
    engine::Image* box = HudLook::Panel("Box", panel->transform(), HudLook::Place{{0.0f, 0.0f}, {860.0f, 220.0f}},
                                        HudLook::Window, HudLook::Edge);
    migration.TxtProgress = HudLook::Label("TxtProgress", box->transform(), HudLook::Place{{0.0f, 0.0f}, {800.0f, 160.0f}},
                                           52, HudLook::Ink, engine::TextAnchor::MiddleCenter, "");
    // The handle is the full-screen panel, not the box, so hiding it takes the cover away too and
    // touches reach the game again.
    migration.GoMigration = panel;
}

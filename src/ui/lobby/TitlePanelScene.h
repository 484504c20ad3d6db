#pragma once
// The title panel as it stands in the scene: the name of the game, the sign-in, transfer and start
// buttons (which do nothing), and the birth-date check. Built hidden.
namespace engine {
class Transform;
}
class UIPanel_Title;

class TitlePanelScene {
public:
    static UIPanel_Title* Build(engine::Transform* canvas);
};

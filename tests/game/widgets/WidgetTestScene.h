#pragma once
// A UI test scene for the widgets: a canvas, the main tween manager on the frame loop, an empty
// widget host port, and frames of exact lengths.
#include "engine/core/Time.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITestScene.h"
#include "widgets/WidgetHostPort.h"

namespace widgets_test {

class WidgetTestScene : public engine::testing::UITestScene {
public:
    WidgetTestScene() {
        engine::TweenManager::Main().KillAll();
        engine::TweenManager::Install();
        WidgetHostPort::Main().Reset();
    }
    ~WidgetTestScene() {
        engine::TweenManager::Main().KillAll();
        WidgetHostPort::Main().Reset();
        engine::Time::SetTimeScale(1.0f);
    }

    static void Frames(int n, float dt = 0.125f) {
        for (int i = 0; i < n; ++i) engine::Engine::Instance().Tick(dt);
    }

    // A new object under the canvas with a rectangle; inactive ones wait for their fields to be set.
    engine::GameObject* AddObject(const std::string& name, bool active = true, glm::vec2 size = {100, 100}) {
        engine::RectTransform* rt = engine::UIBuilder::Rect(name, canvas->transform(), {0, 0}, size);
        rt->gameObject()->SetActive(active);
        return rt->gameObject();
    }
    template <class T>
    T* Add(const std::string& name, bool active = true) {
        return AddObject(name, active)->AddComponent<T>();
    }
};

}  // namespace widgets_test

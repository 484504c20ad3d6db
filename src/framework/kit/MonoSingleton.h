#pragma once
// The kit's singleton base (ads, analytics, notifications, social, table managers). Instance finds
// or creates the manager; a duplicate created later destroys its own object; once the registered
// manager is destroyed, or the application quits, Instance returns null for the rest of the run.
#include <mutex>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "framework/SingletonInstanceSlot.h"
#include "framework/TypeNameUtil.h"

namespace OstraKit {

template <class T>
class MonoSingleton : public engine::Component {
public:
    MonoSingleton() : _dontDestroyOnLoad(true) {}

    static T* Instance() {
        if (appIsClosing) return nullptr;
        std::lock_guard<std::recursive_mutex> lock(_syncobj);
        if (_instance.IsEmpty()) {
            const std::vector<T*> found = engine::Scene::FindObjectsOfType<T>();
            if (!found.empty()) {
                _instance.Store(found.front());
                if (found.size() > 1)
                    engine::Log::Error(TypeNameUtil::ShortName<T>(),
                                       "There is more than one " + TypeNameUtil::ShortName<T>() + " in the scene.");
            }
            if (_instance.IsEmpty()) {
                const std::string& name = TypeNameUtil::FullName<T>();
                engine::GameObject* object = engine::Scene::Find(name);
                if (!object) object = engine::Scene::CreateGameObject(name);
                T* added = object->AddComponent<T>();
                _instance.Store(added);
            }
        }
        return _instance.Get();
    }

    // Set when the registered manager is destroyed or the application quits.
    static inline bool appIsClosing = false;

    void Awake() override {
        // Instance may already have stored this object when its creation callback was deferred (a
        // construction scope); it still registers itself then.
        if (!_instance.IsEmpty() && !_instance.Holds(static_cast<T*>(this))) {
            engine::Scene::DestroyImmediate(gameObject());
            return;
        }
        _instance.Store(static_cast<T*>(this));
        if (transform()->parent() == nullptr && _dontDestroyOnLoad) engine::Scene::DontDestroyOnLoad(gameObject());
        OnInstanceReady();
    }
    void OnDestroy() override {
        if (_instance.Holds(static_cast<T*>(this))) {
            _instance.Clear();
            appIsClosing = true;
        }
    }
    void OnApplicationQuit() override { appIsClosing = true; }

protected:
    // Called once the manager has registered itself.
    virtual void OnInstanceReady() {}

    bool _dontDestroyOnLoad;

private:
    static inline SingletonInstanceSlot<T> _instance;
    static inline std::recursive_mutex _syncobj;
};

}  // namespace OstraKit

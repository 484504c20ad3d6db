#pragma once
// Scene component base that lets go of everything its object holds when it is destroyed: the
// collections its fields refer to are emptied and the fields cleared (see FieldReleaser). C++ has no
// field reflection, so each derived class lists its own fields in ReleaseFields and then calls its
// base's ReleaseFields.
#include "engine/core/Component.h"
#include "framework/FieldReleaser.h"

class BaseMonoBehaviour : public engine::Component {
public:
    // A derived class that overrides this calls it as its last step.
    void OnDestroy() override;

protected:
    //   void ReleaseFields(FieldReleaser& release) override {
    //       release(SprIcons, PoolByName, TxtTitle);
    //       Base::ReleaseFields(release);
    //   }
    virtual void ReleaseFields(FieldReleaser& release);
};

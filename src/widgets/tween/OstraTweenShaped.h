#pragma once
// The seven members that animate one property of their own object between a start and an end (or
// by a punch or shake): stopping kills their tween, disabling their object stops it, and those set
// to play by themselves play when enabled and again at start (the second play restarts the first).
#include "widgets/tween/OstraTweenBase.h"

class OstraTweenShaped : public OstraTweenBase {
public:
    // Kills the tween without completing it: the end callback does not run.
    virtual void Stop() { KillTween(); }

    void OnEnable() override {
        if (PlaysBySelf()) PlayBySelf();
    }
    void Start() override {
        if (PlaysBySelf()) PlayBySelf();
    }
    void OnDisable() override { Stop(); }

protected:
    using OstraTweenBase::OstraTweenBase;
    virtual bool PlaysBySelf() const { return false; }
    virtual void PlayBySelf() {}
};

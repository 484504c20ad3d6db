#pragma once
// A number shown in a text that can count from one value to another (gained-item counters, lobby
// currencies, result figures). The number and the count live here; each member shows it its own
// way. The count runs on the game clock; while it runs the text follows it every frame.
#include <functional>
#include <string>

#include "engine/tween/TweenManager.h"
#include "engine/ui/Text.h"
#include "widgets/tween/OstraTweenBase.h"

template <class T>
class OstraTweenCountingText : public OstraTweenBase {
public:
    engine::Text* TxtValue = nullptr;

    // Ends a running count (without its callbacks) and shows the number at once.
    void SetValue(T value) {
        KillTween();
        Value = value;
        ShowValue();
    }
    // Ends a running count and shows the text as given; the number is kept.
    void SetText(const std::string& text) {
        KillTween();
        if (TxtValue) TxtValue->SetText(text);
    }
    void SetFormat(const std::string& format) { Format = format; }
    T GetValue() const { return Value; }

    // Shows `from`, waits `delay` seconds, runs onStart, counts to `to` over `duration` seconds and
    // runs onEnd, then settles on `to`. Equal numbers only run onEnd, at once, and change nothing.
    void CountTo(T from, T to, float duration, float delay, std::function<void()> onStart, std::function<void()> onEnd) {
        if (from == to) {
            if (onEnd) onEnd();
            return;
        }
        SetValue(from);
        // The hold stands for the delay; a zero delay still starts the count through its completion.
        engine::Tween& hold = Tag(ValueTween(from, delay), {.EaseKind = engine::Ease::Linear});
        hold.OnComplete([this, to, duration, onStart = std::move(onStart), onEnd = std::move(onEnd)] {
            if (onStart) onStart();
            engine::Tween& count = Tag(ValueTween(to, duration), {.EaseKind = engine::kDefaultEase});
            count.OnComplete([this, to, onEnd] {
                if (onEnd) onEnd();
                SetValue(to);
            });
        });
    }

    void Update() override {
        if (TxtValue && IsTweenAlive()) ShowValue();
    }
    void OnCloned(const engine::CloneMap& map) override { TxtValue = map.Map(TxtValue); }

protected:
    explicit OstraTweenCountingText(const char* className) : OstraTweenBase(className) {}
    void ShowValue() {
        if (TxtValue) TxtValue->SetText(ValueText(Value));
    }
    virtual std::string ValueText(T value) const = 0;

    T Value{};
    std::string Format = "{0}";

private:
    engine::Tween& ValueTween(T end, float duration) {
        return engine::TweenManager::Main().To<T>([this] { return Value; }, [this](T v) { Value = v; }, end, duration);
    }
};

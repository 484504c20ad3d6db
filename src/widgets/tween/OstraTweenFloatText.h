#pragma once
// A number in a text with a unit suffix ("12K", "3M" ...), placed into the format ("{0}" by default).
#include "widgets/tween/OstraTweenCountingText.h"

class OstraTweenFloatText : public OstraTweenCountingText<float> {
public:
    OstraTweenFloatText() : OstraTweenCountingText<float>("OstraTweenFloatText") {}

protected:
    std::string ValueText(float value) const override;
};

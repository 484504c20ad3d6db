#pragma once
// An integer in a text, shown with thousands separators and at most two decimals ("1,234"); the
// format is kept but not used.
#include "widgets/tween/OstraTweenCountingText.h"

class OstraTweenNumberText : public OstraTweenCountingText<int> {
public:
    OstraTweenNumberText() : OstraTweenCountingText<int>("OstraTweenNumberText") {}

protected:
    std::string ValueText(int value) const override;
};

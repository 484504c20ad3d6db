/*
 * Shortens the number with a unit suffix first, then puts that text into Format.
 */
#include "widgets/tween/OstraTweenFloatText.h"

#include "engine/core/Format.h"
#include "framework/CommonExtensionUtil.h"

std::string OstraTweenFloatText::ValueText(float value) const {
    return engine::Format::String(Format, CommonExtensionUtil::ToUnitSuffixText(value));
}

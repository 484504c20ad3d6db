/*
 * Hands the integer to the shared number formatter to get its text.
 */
#include "widgets/tween/OstraTweenNumberText.h"

#include "framework/CommonExtensionUtil.h"

std::string OstraTweenNumberText::ValueText(int value) const { return CommonExtensionUtil::ToNumberText(value); }

#pragma once
// Marks a text whose font is kept when the UI switches fonts for a language.
#include "engine/core/Component.h"

class OstraFixFont : public engine::Component {};

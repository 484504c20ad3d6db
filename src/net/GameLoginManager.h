#pragma once
// The sign-in manager's place in the scene; it holds nothing and does nothing yet.
#include "framework/MonoSingletonDontDestory.h"

class GameLoginManager : public MonoSingletonDontDestory<GameLoginManager> {};

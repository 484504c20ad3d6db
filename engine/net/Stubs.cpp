#include "engine/net/WebRequest.h"

#include "engine/crypto/Crypto.h"

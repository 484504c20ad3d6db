#include "engine/io/FileSystem.h"
#include "engine/io/JsonContainer.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/SaveFile.h"

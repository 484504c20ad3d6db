#pragma once
// Which build the settings asset describes.
enum class BuildTargetType { DEV = 1, PRODUCTION = 10 };

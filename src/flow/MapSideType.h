#pragma once
// Which side of the map window a side trigger stands on.

enum class MapSideType : int { None = 0, Left = 1, Right = 2, Up = 3, Down = 4 };

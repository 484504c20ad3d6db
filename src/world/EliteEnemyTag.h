#pragma once
// Marks an enemy of grade Elite.
struct EliteEnemyTag {};

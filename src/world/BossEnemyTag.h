#pragma once
// Marks a boss.
struct BossEnemyTag {};

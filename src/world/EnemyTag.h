#pragma once
// Marks every enemy and boss.
struct EnemyTag {};

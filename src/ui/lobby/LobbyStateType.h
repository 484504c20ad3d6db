#pragma once
// The tab the lobby shows.

enum class LobbyStateType : int { None = 0, Battle = 1, Shop = 2, Weapon = 3, Character = 4, Equipment = 5 };

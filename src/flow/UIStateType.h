#pragma once
// The states of the UI manager: which full-screen panel the game shows.

enum class UIStateType : int { None = 0, Title = 1, Lobby = 2, InGame = 3, Result = 4 };

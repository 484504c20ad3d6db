#pragma once
// The kinds of rows of the settings and pause popup; several rows may share a kind.

enum class PauseMenuType : int {
    None = 0,
    TitleStage = 1,
    TitleNormal = 2,
    Language = 3,
    Bgm = 4,
    Sfx = 5,
    Vibration = 6,
    Fps60 = 7,
    TitleAccount = 8,
    UserID = 9,
    GooglePlay = 10,
    GameCenter = 11,
    Privacy = 12,
    Terms = 13,
    DeleteAccount = 14,
    GoLobby = 15,
    Password = 16,
};

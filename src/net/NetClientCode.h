#pragma once
// What a reply tells the client to do. The client itself only uses Base_Retry (a failed post).
enum class NetClientCode : int {
    Base_Ok = 1000,
    Base_Retry = 1001,
    Base_Toast = 1002,
    Base_Alert = 1003,
    Base_GoTitleAfterPopup = 1004,
    Base_RemoveUidAndCHidAfterPopup = 1005,
    Base_ExitAfterPopup = 1006,
    Base_GotoAppStore = 1011,
    GameInfo_Toast = 1022,
};

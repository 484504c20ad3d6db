#pragma once
// What the update check found out about the installed build.
enum class UpdateCheckState { CheckYet = 0, CheckFail = 1, Lastest = 2, Recommended = 3, Mandatory = 4 };

#pragma once
// The server environments whose address templates the network manager keeps.
enum class ServerEnvType : int {
    None = 0,
    Local = 1,
    Dev = 2,
    Review = 3,
    Product = 4,
};

#pragma once
// How the player's account signed in, as kept in the player data by its one-letter code.
enum class LoginType {
    None = 0,
    Guest = 1,
    GooglePlay = 2,
    GameCenter = 3,
    IDPW = 4,
};

#pragma once
// What the last login reply gives a product or package: its own amounts from the recommended-package
// list plus the bonuses of the package entry of the same store key.

class LoginPackageAmounts {
public:
    int CashGem = 0;
    int FreeGem = 0;
    int Gold = 0;
    int Chip = 0;
    int WeaponIdx = 0;

    bool operator==(const LoginPackageAmounts&) const = default;
};

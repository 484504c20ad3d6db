/*
 * Turns ad kinds and tiers into fixed names, which AdsManager puts into its log lines.
 */
#include "services/AdsEnums.h"

const char* AdTypeName(AdType type) {
    switch (type) {
        case AdType::None: return "None";
        case AdType::Interstitial: return "Interstitial";
        case AdType::Rewarded: return "Rewarded";
        case AdType::Banner: return "Banner";
    }
    // Reached only by a value cast from outside the enum. Without a default case, compilers can
    // warn when a new enumerator has no name.
    return "?";
}

const char* AdTierName(AdTier tier) {
    switch (tier) {
        case AdTier::Normal: return "Normal";
        case AdTier::Short: return "Short";
        case AdTier::Long: return "Long";
    }
    return "?";
}

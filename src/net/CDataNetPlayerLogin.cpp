/*
 * Looks up packages in the reply's lists by scanning from the front; the first match wins.
 */
#include "net/CDataNetPlayerLogin.h"

const NetPackageRecord* CDataNetPlayerLoginRes::FindPackage(const std::string& packageId) const {
    for (const NetPackageRecord& record : PackageList) {
        // Points into PackageList, so it is valid only while that list is unchanged.
        if (record.PackageId() == packageId) return &record;
    }
    return nullptr;
}

const NetRecommendPackageRecord* CDataNetPlayerLoginRes::FindRecommendPackage(int productIdx) const {
    for (const NetRecommendPackageRecord& record : RecommendPackageList) {
        if (record.ProductIdx() == productIdx) return &record;
    }
    return nullptr;
}

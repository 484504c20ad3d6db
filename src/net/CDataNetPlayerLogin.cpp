#include "net/CDataNetPlayerLogin.h"

const NetPackageRecord* CDataNetPlayerLoginRes::FindPackage(const std::string& packageId) const {
    for (const NetPackageRecord& record : PackageList) {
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

void CDataNetPlayerLogin::OnResponseRead(CDataNetPlayerLoginRes& response) {
    response.KeyList.clear();
    for (const NetPackageRecord& record : response.PackageList) response.KeyList.push_back({record.PackageId(), {}});
    response.IdList.clear();
    for (const NetRecommendPackageRecord& record : response.RecommendPackageList)
        response.IdList.push_back({record.ProductIdx(), 0});
}

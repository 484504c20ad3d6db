/*
 * Sends the product index of one recommended package and nothing else of its own.
 */
#pragma once
// Reports a recommended package.
#include "net/CDataNet.h"

class CDataNetRecommendPackageReq : public NetRequestBase {
public:
    // The same kind of key that the login reply's FindRecommendPackage takes, as an int.
    int ProductIdx = 0;

    CDataNetRecommendPackageReq() { CommandName = "ReqRecommendPackage"; }

    template <class Self, class V>
    static void Members(Self& self, V& v) {
        NetRequestBase::Members(self, v);
        v("ProductIdx", self.ProductIdx);
    }
};

class CDataNetRecommendPackage : public CDataNet<CDataNetRecommendPackage, CDataNetRecommendPackageReq> {
public:
    CDataNetRecommendPackage(bool bEncData, bool bFileIO) : CDataNet(bEncData, bFileIO) {}
};

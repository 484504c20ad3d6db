#pragma once
// Access data of an online sheet read by key.
#include <string>

namespace OstraKit {

class DataAssetGoogleSheetInfo {
public:
    std::string sheetID;
    std::string sheetApiKey;
};

}  // namespace OstraKit

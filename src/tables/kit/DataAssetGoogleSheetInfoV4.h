#pragma once
// Access data of an online sheet read with service credentials.
#include <string>

namespace OstraKit {

class DataAssetGoogleSheetInfoV4 {
public:
    std::string credentialsJson;  // the text of the credentials asset
    std::string applicationName = "Game G Sheet";
    std::string sheetID;
};

}  // namespace OstraKit

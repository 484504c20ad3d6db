#pragma once
// Where a table asset's sheet text comes from. How the text is read (TableTextFormat,
// KeyCaseConversion) is the framework's, shared with its JSON text helper.

#include "framework/KeyCaseConversion.h"
#include "framework/TableTextFormat.h"

namespace OstraKit {

enum class DataSourceType : int { TEXT = 0, TEXT_ASSET = 1, G_SHEET = 2, G_SHEET_V4 = 3 };
enum class SheetCellDetectMode : int { MANUAL = 0, AUTO = 1 };

}  // namespace OstraKit

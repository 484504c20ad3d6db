#pragma once
// Settings of a table asset: where its sheet text comes from and how that text is read.

namespace OstraKit {

enum class DataSourceType : int { TEXT = 0, TEXT_ASSET = 1, G_SHEET = 2, G_SHEET_V4 = 3 };
enum class SheetCellDetectMode : int { MANUAL = 0, AUTO = 1 };
enum class TableTextFormat : int { TAB_DELIMITED = 0, JSON = 1 };
enum class KeyCaseConversion : int { NONE = 0, SNAKE_TO_CAMEL = 1, CAMEL_TO_SNAKE_LOWER = 2, CAMEL_TO_SNAKE_UPPER = 3 };

}  // namespace OstraKit

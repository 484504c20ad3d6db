#pragma once
// The form in which a table's authoring text arrives.
enum class TableTextFormat {
    TAB_DELIMITED = 0,
    JSON = 1,
};

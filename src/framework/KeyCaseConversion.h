#pragma once
// How the keys of table JSON text are renamed before the records are read.
enum class KeyCaseConversion {
    NONE = 0,
    SNAKE_TO_CAMEL = 1,
    CAMEL_TO_SNAKE_LOWER = 2,
    CAMEL_TO_SNAKE_UPPER = 3,
};

#pragma once
// Marks the resource entity.
struct ResourceTag {};

#pragma once
// Path text helpers. Paths use '/', whatever separator the caller wrote.
#include <string>
#include <string_view>

namespace plat {

// Turns '\' into '/', folds runs of separators into one and drops "." segments,
// keeping the spelling, spaces and case of every name. A trailing separator is kept.
std::string normalisePath(std::string_view path);

// Joins two path pieces with exactly one '/' between them.
std::string joinPath(std::string_view left, std::string_view right);

}  // namespace plat

#pragma once
// The message keys that the sources hand to translation, found by reading the sources: the
// literals given to TranslateKey and to the functions that pass a parameter on to it, the
// literals of the tables whose fields reach it (label, column, caption and message tables), the
// named constants and local lists that reach it, and every global message-key constant.
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

// Each key with the files (relative to the root) that show it.
using ShownKeys = std::map<std::string, std::set<std::string>>;

// Reads the C++ sources (.cpp, .h, .hpp) below the given folders of root; folders named "tests"
// are skipped.
ShownKeys CollectShownKeys(const std::filesystem::path& root, const std::vector<std::string>& folders);

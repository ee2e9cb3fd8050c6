/*
 * Reads and writes stored files as raw bytes, and reports failure through the return value; a
 * write goes through a ".part" file that is removed again when a later step fails.
 */
#include "FileIO.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace fs = std::filesystem;

namespace dravix {

std::optional<std::string> readWholeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string data(std::istreambuf_iterator<char>(in), {});
    if (in.bad()) return std::nullopt;
    return data;
}

bool writeFileAtomically(const std::string& path, const std::string& data) {
    std::error_code ec;
    // The error is not looked at here: without the folder, opening the part file fails and gives
    // false.
    fs::create_directories(fs::path(path).parent_path(), ec);
    const std::string tmp = path + ".part";
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out.write(data.data(), static_cast<std::streamsize>(data.size()));
        out.close();
        // Closing flushes the last buffered bytes, so a full disk may show only now.
        if (!out) {
            fs::remove(tmp, ec);
            return false;
        }
    }
    fs::rename(tmp, path, ec);
    if (!ec) return true;
    std::error_code ignored;  // the rename's failure is the answer, whatever the clean-up gives
    fs::remove(tmp, ignored);
    return false;
}

std::string lower(std::string text) {
    // std::tolower is undefined for negative values, hence the unsigned char.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

}  // namespace dravix

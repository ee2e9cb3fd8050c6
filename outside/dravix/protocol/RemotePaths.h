// Maps remote paths ("$(JOB)/a.ps", relative or absolute texts) to files under one root folder.
#pragma once

#include <map>
#include <optional>
#include <string>

namespace dravix {

class RemotePaths {
public:
    // macros: name (without "$(" ")") -> absolute folder.
    RemotePaths(std::string root, std::map<std::string, std::string> macros);

    // The file a remote path names, or nothing when it leaves the root: an unknown macro, a ".."
    // segment, a NUL byte, an absolute path outside the root, or no file name at all.
    std::optional<std::string> resolve(const std::string& remote) const;
    // Replaces a leading "$(NAME)" by its folder; other texts come back unchanged.
    std::string expand(const std::string& text) const;

    // Adds a macro for a folder below the root (a relative path without ".."); false otherwise
    // or when the name stands for another folder. Not thread-safe: only while nobody resolves.
    bool addMacro(const std::string& name, const std::string& relativeFolder);

    const std::string& root() const { return root_; }
    const std::map<std::string, std::string>& macros() const { return macros_; }

private:
    std::string root_;
    std::map<std::string, std::string> macros_;
};

}  // namespace dravix

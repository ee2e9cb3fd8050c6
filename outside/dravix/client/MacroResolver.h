// Expands a leading "$(NAME)" with the folders the server named at login.
#pragma once

#include <dravix/DravixInterface.h>

#include <map>
#include <mutex>
#include <string>

namespace dravix {

class MacroResolver final : public TicketMacroResolver {
public:
    // Replaces the whole set, so names missing from the new map stop expanding.
    void setMacros(std::map<std::string, std::string> macros) {
        std::lock_guard lk(mu_);
        macros_ = std::move(macros);
    }
    std::string& Expand(std::string& out, const std::string& text, int) const override {
        // Built in a separate string, so out and text may be the same object. An unknown name or a
        // missing bracket leaves the text as it was.
        std::string result = text;
        if (text.size() >= 4 && text.compare(0, 2, "$(") == 0) {
            const size_t close = text.find(')');
            std::lock_guard lk(mu_);
            if (close != std::string::npos) {
                // For "$(TMP)/a" close is 5, the name is the 3 characters from index 2, and "/a"
                // is appended to the folder.
                const auto it = macros_.find(text.substr(2, close - 2));
                if (it != macros_.end()) result = it->second + text.substr(close + 1);
            }
        }
        out = std::move(result);
        return out;
    }

private:
    mutable std::mutex mu_;
    std::map<std::string, std::string> macros_;
};

}  // namespace dravix

// The secret a control connection opens with, so that the control line is its server owner's:
// the server writes it to a file only its uid reads (mode 0600, in a folder of mode 0700 that
// uid owns), named by the control port, and the tests, scripts and tools of that uid read it
// from there before they send their first line.
#pragma once

#include <string>

namespace dravix {

class ControlToken {
public:
    // A new random token, written for the control port; valid() tells whether it was.
    explicit ControlToken(int port);
    ~ControlToken();  // the file goes with it
    ControlToken(const ControlToken&) = delete;
    ControlToken& operator=(const ControlToken&) = delete;

    bool valid() const { return !path_.empty(); }
    const std::string& text() const { return text_; }
    const std::string& path() const { return path_; }
    // Whether the line is the token, compared in constant time.
    bool matches(const std::string& line) const;

private:
    std::string text_;
    std::string path_;
};

// Where this uid's server with the control port keeps its token.
std::string controlTokenPath(int port);
// The token of this uid's server with the control port; empty when there is none to read.
std::string readControlToken(int port);

}  // namespace dravix

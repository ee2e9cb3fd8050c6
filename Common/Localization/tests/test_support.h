/*
 * Provides a temporary directory that removes itself and a log target that records errors. Both
 * undo their effect in the destructor, so a test that returns early cleans up too.
 */
#pragma once
// Small helpers shared by the tests of this folder.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <wx/log.h>

#include <cstdlib>

class TempFolder {
 public:
  TempFolder() {
    // mkdtemp replaces the six X characters in place, so the pattern must be writable and end in
    // them.
    std::string pattern = (std::filesystem::temp_directory_path() / "vt-loc-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    m_path = pattern;
  }
  ~TempFolder() {
    // With an error code, remove_all does not throw file system errors out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
  }
  const std::filesystem::path& path() const { return m_path; }
  std::filesystem::path write(const std::string& name, const std::string& text) const {
    const auto file = m_path / name;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
    return file;
  }

 private:
  std::filesystem::path m_path;
};

// Collects the error-level lines of the wxWidgets log while it lives.
class CapturedLog : public wxLog {
 public:
  // SetActiveTarget returns the target it replaces, and the destructor puts that one back, so
  // nested captures must end in reverse order.
  CapturedLog() : m_previous(wxLog::SetActiveTarget(this)) {}
  ~CapturedLog() override { wxLog::SetActiveTarget(m_previous); }
  std::vector<std::string> errors;

 protected:
  void DoLogRecord(wxLogLevel level, const wxString& msg, const wxLogRecordInfo&) override {
    if (level == wxLOG_Error) errors.emplace_back(msg.utf8_str());
  }

 private:
  wxLog* m_previous;
};

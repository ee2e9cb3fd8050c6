#pragma once
// What the fold-panel and grid tests share: solid bitmaps, automation queries, recorded
// toolkit assertions and ink found in captures.
#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include <wx/dcmemory.h>
#include <wx/fileconf.h>
#include <wx/image.h>

#include "custom_control/AutomationDispatcher.h"

namespace paneltest {

inline wxBitmap Filled(const wxColour& colour, int width = 16, int height = 16) {
  wxBitmap bitmap(width, height, 24);
  wxMemoryDC dc(bitmap);
  dc.SetBackground(wxBrush(colour));
  dc.Clear();
  return bitmap;
}

// The answer to the type-name query, or "(none)" when the window gives none.
inline std::u16string TypeName(wxWindow* window) {
  std::array<char16_t, 32> buffer{};
  buffer[0] = 32;
  const AutomationReply reply =
      DispatchAutomationMessage(window, AUTL_MESSAGE, 100, reinterpret_cast<std::intptr_t>(buffer.data()));
  return reply.answered && reply.result == 1 ? std::u16string(buffer.data()) : u"(none)";
}

inline AutomationReply Query(wxWindow* window, std::uint32_t message, std::uintptr_t wParam, const void* record) {
  return DispatchAutomationMessage(window, message, wParam, reinterpret_cast<std::intptr_t>(record));
}

// Toolkit assertions raised while it lives are recorded instead of failing the test.
class AssertRecorder {
 public:
  AssertRecorder() {
    Messages().clear();
    m_previous = wxSetAssertHandler(&AssertRecorder::Record);
  }
  ~AssertRecorder() { wxSetAssertHandler(m_previous); }
  AssertRecorder(const AssertRecorder&) = delete;
  AssertRecorder& operator=(const AssertRecorder&) = delete;

  static std::vector<std::string>& Messages() {
    static std::vector<std::string> messages;
    return messages;
  }

 private:
  static void Record(const wxString&, int, const wxString&, const wxString& condition, const wxString& message) {
    Messages().push_back((condition + " " + message).utf8_string());
  }
  wxAssertHandler_t m_previous;
};

// A file configuration on a temporary file, installed as the global one while it lives, so
// that grids keep their column widths away from the home folder.
class TemporaryConfig {
 public:
  TemporaryConfig()
      : m_path(std::filesystem::temp_directory_path() /
               ("ezgrid-" + std::to_string(::getpid()) + ".ini")) {
    std::filesystem::remove(m_path);
    m_config = new wxFileConfig(wxEmptyString, wxEmptyString, m_path.string(), wxEmptyString,
                                wxCONFIG_USE_LOCAL_FILE);
    m_previous = wxConfigBase::Set(m_config);
  }
  ~TemporaryConfig() {
    wxConfigBase::Set(m_previous);
    delete m_config;
    std::filesystem::remove(m_path);
  }
  TemporaryConfig(const TemporaryConfig&) = delete;
  TemporaryConfig& operator=(const TemporaryConfig&) = delete;
  wxConfigBase& Config() const { return *m_config; }

 private:
  std::filesystem::path m_path;
  wxFileConfig* m_config;
  wxConfigBase* m_previous;
};

inline bool Near(const wxImage& image, int x, int y, const wxColour& colour, int tolerance) {
  return std::abs(image.GetRed(x, y) - colour.Red()) <= tolerance &&
         std::abs(image.GetGreen(x, y) - colour.Green()) <= tolerance &&
         std::abs(image.GetBlue(x, y) - colour.Blue()) <= tolerance;
}

// The bounding box of the pixels inside the area that are not the background colour.
inline wxRect InkBounds(const wxImage& image, const wxRect& area, const wxColour& background) {
  int left = area.GetRight() + 1, top = area.GetBottom() + 1, right = -1, bottom = -1;
  for (int y = area.y; y <= area.GetBottom(); ++y)
    for (int x = area.x; x <= area.GetRight(); ++x) {
      if (Near(image, x, y, background, 8)) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  return right < 0 ? wxRect() : wxRect(wxPoint(left, top), wxPoint(right, bottom));
}

inline int CountNear(const wxImage& image, const wxRect& area, const wxColour& colour, int tolerance) {
  int count = 0;
  for (int y = area.y; y <= area.GetBottom(); ++y)
    for (int x = area.x; x <= area.GetRight(); ++x)
      if (Near(image, x, y, colour, tolerance)) ++count;
  return count;
}

}  // namespace paneltest

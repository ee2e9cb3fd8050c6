#pragma once
// The server's disk and memory panels of the information view: a colour legend whose entries
// flow into as many grid columns as the width holds, and two holders of an inner display
// whose background follows their own.
#include <map>

#include <wx/colour.h>
#include <wx/font.h>
#include <wx/panel.h>

class wxGridSizer;

class CDiskInfoDisplay : public wxPanel {
 public:
  CDiskInfoDisplay() = default;
  ~CDiskInfoDisplay() override;

  void SetLegend(const std::map<wxString, wxColour>& legend);
  const std::map<wxString, wxColour>& GetLegend() const { return m_legend; }
  void SetGridSizer(wxGridSizer* sizer) { m_gridSizer = sizer; }
  wxGridSizer* GetGridSizer() const { return m_gridSizer; }
  // One column per 256 pixels of the width, at least one.
  void SetGridColumns(int width);

  void OnPaint(wxPaintEvent& event);

 private:
  std::map<wxString, wxColour> m_legend;
  wxGridSizer* m_gridSizer = nullptr;
  wxString m_title;
  wxString m_unit;
  wxColour m_colour;
  wxFont m_font;

  wxDECLARE_DYNAMIC_CLASS(CDiskInfoDisplay);
  wxDECLARE_EVENT_TABLE();
};

// The inner display's background goes with the panel's.
class CDiskMemoryInfo : public wxPanel {
 public:
  CDiskMemoryInfo() = default;
  void SetDisplay(wxWindow* display) { m_display = display; }
  wxWindow* GetDisplay() const { return m_display; }
  bool SetBackgroundColour(const wxColour& colour) override;

 private:
  wxWindow* m_display = nullptr;
  wxDECLARE_DYNAMIC_CLASS(CDiskMemoryInfo);
};

class CMemoryInfo : public wxPanel {
 public:
  CMemoryInfo() = default;
  void SetDisplay(wxWindow* display) { m_display = display; }
  wxWindow* GetDisplay() const { return m_display; }
  bool SetBackgroundColour(const wxColour& colour) override;

 private:
  wxWindow* m_display = nullptr;
  wxDECLARE_DYNAMIC_CLASS(CMemoryInfo);
};

/*
 * Declares the control tree that the footer dialog works on and the hooks through which it reacts.
 * Controls that recur per section sit in parallel arrays, where one index, the section number,
 * picks the header panel, button, label, switch, content panel and sizers that belong together.
 * The derived dialog reaches these protected members directly and overrides the paint and click
 * hooks.
 */
#pragma once
// The hand-kept form of the job-ticket footer dialog: it creates the controls and sizers, and
// hands the paint events of its panels and the clicks on its section headers to sixteen virtual
// handlers that only skip the event here.
#include <array>

#include "CustomControl/BaseWindows.h"

// Forward declarations are enough for the pointers below; code that uses the controls must include
// their own headers.
class CTransparentImageButton;
class CTransparentStaticText;
class wxBoxSizer;
class wxButton;
class wxCheckBox;
class wxChoice;
class wxPanel;
class wxStaticBitmap;
class wxStaticLine;
class wxStaticText;
class wxTextCtrl;

class JobTicketContentDialog_fbp : public wxVarnockDialog {
 public:
  // Section 0 is the footer image, 1-6 the ticket lines.
  static constexpr int kSections = 7;

  JobTicketContentDialog_fbp(wxWindow* parent, wxWindowID id, const wxString& title,
                             const wxPoint& position = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                             long style = wxDEFAULT_DIALOG_STYLE);
  // Defined out of line, so that including this header does not require the complete control
  // types.
  ~JobTicketContentDialog_fbp() override;

 protected:
  // Skip passes the event on to the default handling. An override that does not call it takes over
  // the painting, and must then create a paint DC itself.
  virtual void OnScrolledWindowPaint(wxPaintEvent& event) { event.Skip(); }
  // One hook serves the seven headers, so an override has to find the section from the event's
  // window. With the 15 paint hooks this accounts for the 22 connections named below.
  virtual void OnHeaderClick(wxMouseEvent& event) { event.Skip(); }
  virtual void OnFooterImageHeaderPaint(wxPaintEvent& event) { event.Skip(); }
  virtual void OnFooterImageContentPaint(wxPaintEvent& event) { event.Skip(); }
  virtual void OnLine1HeaderPaint(wxPaintEvent& event) { event.Skip(); }
  virtual void OnLine1ContentPaint(wxPaintEvent& event) { event.Skip(); }
  virtual void OnLine2HeaderPaint(wxPaintEvent& event) { event.Skip(); }
  virtual void OnLine2ContentPaint(wxPaintEvent& event) { event.Skip(); }
  virtual void OnLine3HeaderPaint(wxPaintEvent& event) { event.Skip(); }
  virtual void OnLine3ContentPaint(wxPaintEvent& event) { event.Skip(); }
  virtual void OnLine4HeaderPaint(wxPaintEvent& event) { event.Skip(); }
  virtual void OnLine4ContentPaint(wxPaintEvent& event) { event.Skip(); }
  virtual void OnLine5HeaderPaint(wxPaintEvent& event) { event.Skip(); }
  virtual void OnLine5ContentPaint(wxPaintEvent& event) { event.Skip(); }
  virtual void OnLine6HeaderPaint(wxPaintEvent& event) { event.Skip(); }
  virtual void OnLine6ContentPaint(wxPaintEvent& event) { event.Skip(); }

  // The windows belong to their parent window, as usual in wxWidgets; these pointers are for
  // access and must not be deleted here.
  wxVarnockScrolledWindow* m_scrolledWindow = nullptr;
  wxBoxSizer* m_mainSizer = nullptr;
  CTransparentStaticText* m_presetLabel = nullptr;
  wxBoxSizer* m_presetRowSizer = nullptr;
  wxChoice* m_presetChoice = nullptr;
  wxButton* m_savePresetButton = nullptr;
  wxButton* m_deletePresetButton = nullptr;

  // The empty braces set each entry to null until the controls are created. Index 0 is the footer
  // image and index 6 the last ticket line, in each of these arrays.
  std::array<wxPanel*, kSections> m_headerPanels{};
  std::array<CTransparentImageButton*, kSections> m_sectionButtons{};
  std::array<CTransparentStaticText*, kSections> m_sectionLabels{};
  // Section 0 has a switch too, although it is no ticket line.
  std::array<wxCheckBox*, kSections> m_lineSwitches{};
  std::array<wxPanel*, kSections> m_contentPanels{};
  std::array<wxBoxSizer*, kSections> m_headerSizers{};
  std::array<wxBoxSizer*, kSections> m_contentSizers{};
  std::array<wxStaticLine*, kSections> m_headerLines{};
  wxStaticLine* m_presetLine = nullptr;

  wxBoxSizer* m_statusSizer = nullptr;
  // The row that reports on a logo upload, with its sizer above, so that both can be shown or
  // hidden together.
  wxStaticText* m_statusText = nullptr;
  wxChoice* m_logoChoice = nullptr;
  wxButton* m_uploadButton = nullptr;
  wxButton* m_logoDeleteButton = nullptr;
  CTransparentStaticText* m_logoHint = nullptr;
  wxStaticBitmap* m_preview = nullptr;

  // The two free texts; their use depends on a checkbox in the derived dialog.
  wxTextCtrl* m_commentText = nullptr;
  wxTextCtrl* m_assessmentText = nullptr;
  wxButton* m_resetButton = nullptr;
  wxButton* m_cancelButton = nullptr;
  wxButton* m_okButton = nullptr;
  wxStaticLine* m_bottomLine = nullptr;
  wxBoxSizer* m_buttonAreaSizer = nullptr;

 private:
  // These builders are private: a derived class works with the finished controls and cannot add to
  // the layout through them.
  void CreateHeader(int section, wxWindowID panelId, const wxString& label, bool transparentLabel);
  wxCheckBox* AddItem(wxWindow* parent, wxBoxSizer* row, wxWindowID id, const wxString& label, bool left,
                      bool checked = false);
  void CreateFooterImageContent();
  void CreateLineContent(int line);
  void CreateButtonArea(wxBoxSizer* top);
  // The 22 paint and header connections, made and undone in the same order.
  void Connections(bool connect);
};

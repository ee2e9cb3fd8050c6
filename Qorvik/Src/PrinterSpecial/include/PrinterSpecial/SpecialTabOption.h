#pragma once
// The option tabs of the special settings page. Each is made as a child of the page's form and
// placed into its host sizer by the page only when it applies to the connected printer.
#include <wx/panel.h>

class wxEraseEvent;
class wxPaintEvent;

// A tab of the page: decides whether it applies, builds its controls once and fills them from the
// media preset. Its window id is its tab id.
class IQorvikSpecialTabOption : public wxPanel {
 public:
  IQorvikSpecialTabOption(wxWindow* parent, wxWindowID tabId);
  ~IQorvikSpecialTabOption() override = default;

  virtual void OnEraseBackground(wxEraseEvent& event);
  virtual void OnPaint(wxPaintEvent& event);
  // Whether the tab applies to the printer of that ticket.
  virtual bool Load(int ticketType, int ticketId) = 0;
  // Builds the tab's controls, once.
  virtual void CreateControls() = 0;
  // Fills the controls from the ticket.
  virtual void InitializeDataMembers() = 0;
  // Converts the unit-bearing controls from the previous to the current display unit.
  virtual void ConvertToCurrentUnit() {}

  int GetTabId() const { return m_tabId; }
  int GetTicketId() const { return m_ticketId; }
  int GetTicketType() const { return m_ticketType; }

 protected:
  void SetTicket(int ticketType, int ticketId) {
    m_ticketType = ticketType;
    m_ticketId = ticketId;
  }

 private:
  void HandleErase(wxEraseEvent& event) { OnEraseBackground(event); }
  void HandlePaint(wxPaintEvent& event) { OnPaint(event); }

  int m_tabId;
  int m_ticketId = -1;
  int m_ticketType = -1;

  wxDECLARE_EVENT_TABLE();
};

#include "PrinterSpecial/FixedOptionTabs.h"

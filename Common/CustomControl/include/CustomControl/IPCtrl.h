#pragma once
// Network endpoint entry: an address field and a port field, composing and parsing
// protocol://address:port; and the older four-field dotted address entry. The port field keeps
// what is typed; a port that is no whole number within the range shows as invalid.
#include <vector>

#include <wx/panel.h>
#include <wx/textctrl.h>

class wxTextValidator;

// Posted to the parent, with the control's id, on every change of either field while the address
// is whole (HasValidURL): the parent writes the address only then.
wxDECLARE_EVENT(EVT_IPCTRL_CHANGED, wxCommandEvent);
// From a field of the dotted entry to its container (field id), and from the container to its
// parent (container id).
wxDECLARE_EVENT(EVT_IPFIELD_CHANGED, wxCommandEvent);
wxDECLARE_EVENT(EVT_IPADDRESS_CHANGED, wxCommandEvent);

class CIPCtrl : public wxPanel {
 public:
  // The range a new control keeps its port in.
  static constexpr int kLowestPort = 1;
  static constexpr int kHighestPort = 65534;

  CIPCtrl(wxWindow* parent, wxWindowID id, const wxPoint& position = wxDefaultPosition,
          const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL,
          const wxString& name = wxASCII_STR(wxPanelNameStr));

  virtual wxString GetURL();
  // Takes the parts that pass their test and shows them; the others stay.
  virtual void SetURL(const wxString& url);
  virtual void SetPortRange(int lowest, int highest);
  // A whole number of digits within the range.
  bool HasValidPort() const;
  // An address that composes a whole URL (not empty, no blank, ':' or '/') and a valid port.
  bool HasValidAddress() const;
  bool HasValidURL() const { return HasValidAddress() && HasValidPort(); }
  // The dictionary key of what is wrong with the shown URL, the address first; nullptr when whole.
  const char* InvalidURLMessageKey() const;
  virtual void SetAddressValidator(const wxTextValidator& validator);
  virtual void CreateControls();
  virtual void SetAddress(const wxString& address) { m_address = address; }
  virtual void SetPort(const wxString& port) { m_port = port; }
  virtual void SetProtocol(const wxString& protocol) { m_protocol = protocol; }
  // Without text events.
  virtual void TransferToControls();
  virtual void TransferFromControls();

 private:
  void OnAddressChanged(wxCommandEvent& event);
  void OnPortChanged(wxCommandEvent& event);
  void PostChanged();
  void ShowPortValidity();

  wxString m_address;
  wxString m_port;
  wxString m_protocol;
  int m_lowestPort = kLowestPort;
  int m_highestPort = kHighestPort;
  wxTextCtrl* m_addressText = nullptr;
  wxTextCtrl* m_portText = nullptr;
  wxWindow* m_addressLabel = nullptr;
  wxWindow* m_portLabel = nullptr;

  wxDECLARE_EVENT_TABLE();
};

class CIPAddressCtrl;

// One number from 0 to 255; moves the focus to its neighbours at its ends.
class CIPOctetCtrl : public wxTextCtrl {
 public:
  CIPOctetCtrl(CIPAddressCtrl* owner, wxWindowID id);

 private:
  void OnKeyDown(wxKeyEvent& event);
  void OnChar(wxKeyEvent& event);
  void OnText(wxCommandEvent& event);
  void OnKillFocus(wxFocusEvent& event);
  // Text "0", all selected, focus here.
  void Reset();
  void ShowTooLarge();

  CIPAddressCtrl* const m_owner;

  wxDECLARE_EVENT_TABLE();
};

// Four octet fields side by side with dots painted between them.
class CIPAddressCtrl : public wxPanel {
 public:
  CIPAddressCtrl(wxWindow* parent, wxWindowID id, const wxPoint& position = wxDefaultPosition,
                 const wxSize& size = wxDefaultSize, int gap = 6);

  // Gives the focus to the field after (or before) the field with this id; nothing at the ends.
  void MoveFocus(wxWindowID fieldId, bool backwards);
  const std::vector<CIPOctetCtrl*>& Fields() const { return m_fields; }

 private:
  void OnPaint(wxPaintEvent& event);
  void OnSize(wxSizeEvent& event);
  void OnFieldChanged(wxCommandEvent& event);

  std::vector<CIPOctetCtrl*> m_fields;
  const int m_gap;

  wxDECLARE_EVENT_TABLE();
};

/*
 * Provides two ways to enter a network address: a panel with host and port fields that composes a
 * URL, and a row of four number fields with dots painted between them. In the first, typing
 * updates the stored strings and, once the URL is valid, tells the parent. In the second, each
 * field checks its own text and informs the row, which passes the news to its parent under its own
 * id. The notices are queued and carry no value, so a receiver reads the control afterwards.
 */
#include "CustomControl/IPCtrl.h"

#include <algorithm>

#include <wx/dcclient.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/valtext.h>

#include "Adapter/ToUpperLocaleAware.h"
#include "Dialogs/InfoPopup.h"
#include "Localization/TranslationDictionary.h"
#include "Resource/GeneratedLayouts.h"

wxDEFINE_EVENT(EVT_IPCTRL_CHANGED, wxCommandEvent);
wxDEFINE_EVENT(EVT_IPFIELD_CHANGED, wxCommandEvent);
wxDEFINE_EVENT(EVT_IPADDRESS_CHANGED, wxCommandEvent);

namespace {

constexpr int kAddressLabelId = 18555;
constexpr int kPortLabelId = 18556;
constexpr int kAddressTextId = 18557;
constexpr int kPortTextId = 18558;
const wxColour kInvalidBackground(255, 224, 224);

// Digits, with an optional sign in front.
bool IsNumber(const wxString& text) {
  // A sign alone is no number: "+" has length 1 and start 1, so the next line rejects it, as it
  // does empty text. "-7" passes.
  const std::size_t start = !text.empty() && (text[0] == '+' || text[0] == '-') ? 1 : 0;
  if (text.length() <= start) return false;
  return std::all_of(text.begin() + static_cast<std::ptrdiff_t>(start), text.end(),
                     [](wxUniChar c) { return c >= '0' && c <= '9'; });
}

void PostCommand(wxWindow* target, wxEventType type, int id) {
  if (!target) return;
  wxCommandEvent event(type, id);
  wxPostEvent(target, event);
}

}  // namespace

wxBEGIN_EVENT_TABLE(CIPCtrl, wxWindow)
  EVT_TEXT(kAddressTextId, CIPCtrl::OnAddressChanged)
  EVT_TEXT(kPortTextId, CIPCtrl::OnPortChanged)
wxEND_EVENT_TABLE()

CIPCtrl::CIPCtrl(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size, long style,
                 const wxString& name)
    : wxPanel(parent, id, position, size, style, name), m_address("127.0.0.1"), m_port("8013"), m_protocol("http") {
  CreateControls();
}

void CIPCtrl::CreateControls() {
  // Null until the layout is built, so that a handler or setter running meanwhile skips the
  // fields.
  m_addressText = nullptr;
  m_portText = nullptr;
  m_addressLabel = nullptr;
  m_portLabel = nullptr;
  IpAddressRowLayout(this, false, true);
  // Null if the layout has no such window or one of another class; later uses test for that.
  m_addressText = wxDynamicCast(FindWindow(kAddressTextId), wxTextCtrl);
  m_portText = wxDynamicCast(FindWindow(kPortTextId), wxTextCtrl);
  m_addressLabel = FindWindow(kAddressLabelId);
  m_portLabel = FindWindow(kPortLabelId);
  if (m_portText) {
    // This filters typed characters, but text set by code bypasses it, so HasValidPort tests for
    // digits as well.
    wxTextValidator digits(wxFILTER_INCLUDE_CHAR_LIST);
    digits.SetCharIncludes("0123456789");
    m_portText->SetValidator(digits);
  }
  if (m_addressLabel) m_addressLabel->SetLabel(TranslateKey("IP Address"));
  if (m_portLabel) m_portLabel->SetLabel(TranslateKey("k_Client_Port:"));
  // The texts go in before the range is set, so that the check inside SetPortRange judges the real
  // port.
  TransferToControls();
  SetPortRange(kLowestPort, kHighestPort);
}

wxString CIPCtrl::GetURL() {
  TransferFromControls();
  return wxString::Format("%s://%s:%s", m_protocol, m_address, m_port);
}

void CIPCtrl::SetURL(const wxString& url) {
  const wxString protocol = url.BeforeFirst(':');
  const wxString rest = url.AfterLast('/');
  const wxString address = rest.BeforeFirst(':');
  const wxString port = rest.AfterFirst(':');
  if (protocol == "ftp" || protocol == "http" || protocol == "https") SetProtocol(protocol);
  if (!address.empty() && address.Freq('.') == 3) SetAddress(address);
  if (!port.empty() && IsNumber(port)) SetPort(port);
  TransferToControls();
}

// Both ends are inclusive. The field is recoloured at once, since the new range can change the
// verdict on an unchanged port.
void CIPCtrl::SetPortRange(int lowest, int highest) {
  m_lowestPort = lowest;
  m_highestPort = highest;
  ShowPortValidity();
}

// The fields' texts are what GetURL composes, so they are what is judged.
bool CIPCtrl::HasValidPort() const {
  const wxString port = m_portText ? m_portText->GetValue() : m_port;
  long value = 0;
  // ToLong alone would accept a sign, so the digits are tested first; it fails by itself on a
  // number too large for a long.
  return !port.empty() && port.find_first_not_of("0123456789") == wxString::npos && port.ToLong(&value) &&
         value >= m_lowestPort && value <= m_highestPort;
}

bool CIPCtrl::HasValidAddress() const {
  const wxString address = m_addressText ? m_addressText->GetValue() : m_address;
  // Blanks, colons and slashes would break the composed URL. Nothing else is checked, so host
  // names pass.
  return !address.empty() && address.find_first_of(" \t:/") == wxString::npos;
}

const char* CIPCtrl::InvalidURLMessageKey() const {
  // The address is judged first, so its message wins when both parts are wrong. Null means that
  // the URL is valid.
  if (!HasValidAddress()) return "kIPAddressNameInvalid";
  if (!HasValidPort()) return "Please select a valid Port";
  return nullptr;
}

void CIPCtrl::ShowPortValidity() {
  if (!m_portText) return;
  const bool valid = HasValidPort();
  // A null colour returns the field to its default look.
  m_portText->SetForegroundColour(valid ? wxNullColour : *wxRED);
  m_portText->SetBackgroundColour(valid ? wxNullColour : kInvalidBackground);
  m_portText->Refresh();
}

void CIPCtrl::SetAddressValidator(const wxTextValidator& validator) {
  if (m_addressText) m_addressText->SetValidator(validator);
}

void CIPCtrl::TransferToControls() {
  // ChangeValue sends no text event, so filling the fields does not look like typing to the
  // parent. The port handler does not run either, hence the explicit check below.
  if (m_addressText) m_addressText->ChangeValue(m_address);
  if (m_portText) m_portText->ChangeValue(m_port);
  ShowPortValidity();
}

void CIPCtrl::TransferFromControls() {
  if (m_portText) m_port = m_portText->GetValue();
  if (m_addressText) m_address = m_addressText->GetValue();
}

void CIPCtrl::PostChanged() {
  // Half-typed input stays silent: the parent hears of a change only when the whole URL is valid.
  if (HasValidURL()) PostCommand(GetParent(), EVT_IPCTRL_CHANGED, GetId());
}

void CIPCtrl::OnAddressChanged(wxCommandEvent&) {
  if (m_addressText) m_address = m_addressText->GetValue();
  PostChanged();
}

// The text stays as typed: putting a range end in while the user types would mix it into the
// digits that follow.
void CIPCtrl::OnPortChanged(wxCommandEvent&) {
  if (!m_portText) return;
  m_port = m_portText->GetValue();
  ShowPortValidity();
  PostChanged();
}

wxBEGIN_EVENT_TABLE(CIPOctetCtrl, wxTextCtrl)
  EVT_KEY_DOWN(CIPOctetCtrl::OnKeyDown)
  EVT_CHAR(CIPOctetCtrl::OnChar)
  EVT_TEXT(wxID_ANY, CIPOctetCtrl::OnText)
  EVT_KILL_FOCUS(CIPOctetCtrl::OnKillFocus)
wxEND_EVENT_TABLE()

CIPOctetCtrl::CIPOctetCtrl(CIPAddressCtrl* owner, wxWindowID id)
    : wxTextCtrl(owner, id, "0", wxDefaultPosition, wxSize(40, -1), wxBORDER_NONE | wxTE_CENTRE), m_owner(owner) {}

void CIPOctetCtrl::OnKeyDown(wxKeyEvent& event) {
  const int key = event.GetKeyCode();
  // An arrow leaves the field only from its outer edge. The key is not skipped then, so the text
  // control does not handle it too.
  if (key == WXK_RIGHT && GetInsertionPoint() == GetLastPosition()) {
    m_owner->MoveFocus(GetId(), false);
  } else if (key == WXK_LEFT && GetInsertionPoint() == 0) {
    m_owner->MoveFocus(GetId(), true);
  } else {
    event.Skip();
  }
}

void CIPOctetCtrl::OnChar(wxKeyEvent& event) {
  // The caret before this key takes effect: 2 means that two characters stand to its left.
  const long at = GetInsertionPoint();
  if (event.GetKeyCode() == WXK_BACK) {
    if (at == 0) {
      m_owner->MoveFocus(GetId(), true);
    } else {
      event.Skip();
    }
    return;
  }
  event.Skip();
  // The third digit completes the field; the focus moves on once the field has taken it.
  if (at == 2) CallAfter([this] { m_owner->MoveFocus(GetId(), false); });
}

void CIPOctetCtrl::OnText(wxCommandEvent& event) {
  const wxString text = GetValue();
  // Clearing the field also lands here, so an empty field turns into a selected "0".
  if (!IsNumber(text)) {
    Reset();
    return;
  }
  // 255 is still accepted, 256 is not.
  if (wxAtol(text) > 255) {
    ShowTooLarge();
    Reset();
    return;
  }
  PostCommand(m_owner, EVT_IPFIELD_CHANGED, GetId());
  // Reached only for accepted text; after a rejection the event goes no further.
  event.Skip();
}

void CIPOctetCtrl::OnKillFocus(wxFocusEvent& event) {
  const wxString text = GetValue();
  if (!IsNumber(text)) {
    Reset();
  } else if (wxAtol(text) > 255) {
    ShowTooLarge();
    Reset();
  }
  // The toolkit's own focus handling must still see the event.
  event.Skip();
}

void CIPOctetCtrl::Reset() {
  // Sends no text event, so OnText does not run again. The zero is then selected, and the next
  // digit typed replaces it.
  ChangeValue("0");
  SelectAll();
  SetFocus();
}

void CIPOctetCtrl::ShowTooLarge() {
  CMessagePopup popup(this, wxID_ANY, ToUpperLocaleAware(TranslateKey("kInformation")), TranslateKey(""),
                      TranslateKey("k_Client_Please_enter_number_lesser_than_255"), TranslateKey("kOk"),
                      wxDefaultPosition, wxDefaultSize, wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX, "CMessagePopup");
  // Blocks until the message is closed, so the callers reset the field afterwards.
  popup.ShowModal();
}

wxBEGIN_EVENT_TABLE(CIPAddressCtrl, wxWindow)
  EVT_PAINT(CIPAddressCtrl::OnPaint)
  EVT_SIZE(CIPAddressCtrl::OnSize)
  EVT_COMMAND(wxID_ANY, EVT_IPFIELD_CHANGED, CIPAddressCtrl::OnFieldChanged)
wxEND_EVENT_TABLE()

CIPAddressCtrl::CIPAddressCtrl(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size, int gap)
    : wxPanel(parent, id, position, size, wxBORDER_SUNKEN), m_gap(gap) {
  auto* const row = new wxBoxSizer(wxHORIZONTAL);
  for (int i = 0; i < 4; ++i) {
    // Leaves the room in which OnPaint draws the dots, so both must use the same gap.
    if (i > 0) row->AddSpacer(2 * m_gap);
    m_fields.push_back(new CIPOctetCtrl(this, wxWindow::NewControlId()));
    row->Add(m_fields.back(), 0, wxALIGN_CENTER_VERTICAL);
  }
  SetSizerAndFit(row);
}

// Does nothing for an unknown id or past either end; the focus does not wrap round. Going back
// puts the caret behind the text, ready for deleting, while going forward selects the text, ready
// for overwriting.
void CIPAddressCtrl::MoveFocus(wxWindowID fieldId, bool backwards) {
  const auto found = std::find_if(m_fields.begin(), m_fields.end(),
                                  [fieldId](const CIPOctetCtrl* field) { return field->GetId() == fieldId; });
  if (found == m_fields.end()) return;
  if (backwards && found != m_fields.begin()) {
    CIPOctetCtrl* const previous = *(found - 1);
    previous->SetFocus();
    previous->SetInsertionPointEnd();
  } else if (!backwards && found + 1 != m_fields.end()) {
    CIPOctetCtrl* const next = *(found + 1);
    next->SetFocus();
    next->SetSelection(-1, -1);
  }
}

void CIPAddressCtrl::OnPaint(wxPaintEvent&) {
  wxPaintDC dc(this);
  const bool enabled = IsEnabled();
  const wxColour background = wxSystemSettings::GetColour(enabled ? wxSYS_COLOUR_LISTBOX : wxSYS_COLOUR_WINDOW);
  SetOwnBackgroundColour(background);
  dc.SetBackground(wxBrush(background));
  dc.Clear();
  const wxColour dot = enabled ? *wxBLACK : wxSystemSettings::GetColour(wxSYS_COLOUR_GRAYTEXT);
  dc.SetBrush(wxBrush(dot));
  dc.SetPen(wxPen(dot));
  for (int i = 0; i < 3 && i < static_cast<int>(m_fields.size()); ++i) {
    const wxSize field = m_fields[static_cast<std::size_t>(i)]->GetClientSize();
    // With a gap of 4 and fields 40 wide, the dots fall at 43, 91 and 139, each 3 pixels into the
    // 8 pixel space after its field.
    const int x = 2 * i * m_gap + (i + 1) * field.GetWidth() + 3;
    const int y = static_cast<int>(0.65 * field.GetHeight());
    dc.DrawCircle(x, y, 1);
  }
}

void CIPAddressCtrl::OnSize(wxSizeEvent& event) {
  Layout();
  event.Skip();
}

// The parent receives this control's id and not that of the field that changed.
void CIPAddressCtrl::OnFieldChanged(wxCommandEvent&) { PostCommand(GetParent(), EVT_IPADDRESS_CHANGED, GetId()); }

/*
 * Shows a device's printer name, description and unique id in three text fields and writes edits
 * back to its ticket through COutputDeviceAdapter. Typing raises a text event, which the event
 * table routes by field id to a handler that stores the whole field. Values coming the other way
 * are set with ChangeValue, which raises no such event, so loading never counts as an edit. The
 * constructor registers for view updates of the printer name and the destructor withdraws that
 * registration.
 */
#include "Information/DeviceInformationProperties.h"

#include <wx/bitmap.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "Adapter/OutputDeviceAdapter.h"
#include "Adapter/TicketTypes.h"
#include "Event/ViewEvents.h"
#include "Localization/TranslationDictionary.h"
#include "Model/IModel.h"
#include "Quillet/Quillet.h"

namespace {

constexpr const char* kPrinterNameKey = "Output/Prn/Info/Manufacturer/PrnName";
const char* const kListenedKeys[] = {kPrinterNameKey, nullptr};
constexpr int kPrinterNameId = 10005;
constexpr int kDescriptionId = 10006;
constexpr int kUniqueIdId = 10009;

// A small warning sign of our own beside the message.
wxBitmap WarningSign() {
  // A new image has no alpha channel, so InitAlpha must come before the SetAlpha calls below.
  wxImage image(14, 14);
  image.InitAlpha();
  for (int y = 0; y < 14; ++y)
    for (int x = 0; x < 14; ++x) {
      // The triangle widens by one pixel on each side every two rows: row 1 holds only x = 7, row
      // 13 holds x = 1 to 13. The white mark is a stroke in rows 4 to 9 and a dot from row 11,
      // with row 10 left red between them.
      const bool inside = y >= 1 && 2 * std::abs(x - 7) <= y;
      const bool mark = x >= 6 && x <= 7 && ((y >= 4 && y <= 9) || y >= 11);
      image.SetRGB(x, y, mark ? 255 : 214, mark ? 255 : 64, mark ? 255 : 48);
      image.SetAlpha(x, y, inside || mark ? 255 : 0);
    }
  return wxBitmap(image);
}

}  // namespace

wxBEGIN_EVENT_TABLE(DeviceInformationProperties, SubPropertiesPanelBase)
  EVT_TEXT(kPrinterNameId, DeviceInformationProperties::OnPrinterNameChanged)
  EVT_TEXT(kDescriptionId, DeviceInformationProperties::OnDescriptionChanged)
  EVT_TEXT(kUniqueIdId, DeviceInformationProperties::OnUniqueIdChanged)
  EVT_COMMAND(wxID_ANY, VT_EVT_UPDATE_VIEW, DeviceInformationProperties::OnKeyChanged)
wxEND_EVENT_TABLE()

DeviceInformationProperties::DeviceInformationProperties(wxWindow* parent, wxWindowID id)
    : SubPropertiesPanelBase(parent, id) {
  auto* const top = new wxBoxSizer(wxVERTICAL);
  // The field id passed here must be the one in the event table, or edits of that field reach no
  // handler.
  const auto field = [&](const char* caption, int fieldId, long style) {
    top->Add(new wxStaticText(this, wxID_ANY, TranslateKey(caption)), 0, wxLEFT | wxRIGHT | wxTOP, 5);
    auto* const text = new wxTextCtrl(this, fieldId, wxEmptyString, wxDefaultPosition, wxSize(320, -1), style);
    top->Add(text, 0, wxEXPAND | wxALL, 5);
    return text;
  };
  m_printerNameText = field("kPrinterName", kPrinterNameId, 0);
  m_descriptionText = field("kDescription", kDescriptionId, wxTE_MULTILINE);
  m_descriptionText->SetMinSize(wxSize(320, 60));
  m_uniqueIdText = field("kUniqueID", kUniqueIdId, 0);
  auto* const warning = new wxBoxSizer(wxHORIZONTAL);
  m_uniqueIdMessageCompanion = new wxStaticBitmap(this, wxID_ANY, WarningSign());
  warning->Add(m_uniqueIdMessageCompanion, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 4);
  m_uniqueIdMessage = new wxStaticText(this, wxID_ANY, wxEmptyString);
  m_uniqueIdMessage->SetForegroundColour(wxColour(192, 32, 32));
  warning->Add(m_uniqueIdMessage, 1, wxALIGN_CENTER_VERTICAL);
  top->Add(warning, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 5);
  // Both parts stay hidden until UpdateUniqueIdMessage has a text to judge.
  m_uniqueIdMessage->Hide();
  m_uniqueIdMessageCompanion->Hide();
  SetSizer(top);
  // Registered last, because OnKeyChanged writes to m_printerNameText, which must exist by then.
  RegisterKeyListeners(kListenedKeys, this);
}

DeviceInformationProperties::~DeviceInformationProperties() { UnregisterKeyListeners(kListenedKeys, this); }

void DeviceInformationProperties::UpdateProperties() {
  COutputDeviceAdapter adapter(GetTicketId());
  m_printerNameText->ChangeValue(adapter.GetPrinterName());
  m_descriptionText->ChangeValue(
      adapter.GetStringValue(TT_OUTPUTDEVICE, GetTicketId(), "Output/Prn/Config/Description", wxString()));
  // ChangeValue does not trigger OnUniqueIdChanged, so the warning has to be refreshed by hand
  // afterwards.
  m_uniqueIdText->ChangeValue(adapter.GetUniqueId());
  UpdateUniqueIdMessage();
}

void DeviceInformationProperties::OnPrinterNameChanged(wxCommandEvent&) {
  COutputDeviceAdapter(GetTicketId()).SetPrinterName(m_printerNameText->GetValue());
}

void DeviceInformationProperties::OnDescriptionChanged(wxCommandEvent&) {
  COutputDeviceAdapter(GetTicketId()).SetDescription(m_descriptionText->GetValue());
}

void DeviceInformationProperties::OnUniqueIdChanged(wxCommandEvent&) {
  COutputDeviceAdapter(GetTicketId()).SetUniqueIdModifiable(m_uniqueIdText->GetValue());
  UpdateUniqueIdMessage();
}

// The text goes with every showing: a stored duplicate shows the sign on load, before any edit.
void DeviceInformationProperties::UpdateUniqueIdMessage() {
  const wxString text = m_uniqueIdText->GetValue();
  m_uniqueIdMessage->SetLabel(TranslateKey(text.empty() ? "k_UniqueIDInvalid" : "k_UniqueIDInUse"));
  IModel* const model = GetModel();
  // The text in the field is judged, not the stored id. Without a model nothing can be checked,
  // and the warning stays hidden.
  const bool invalid = model && !model->CheckIfDeviceUniqueIDValid(GetTicketId(), text);
  m_uniqueIdMessage->Show(invalid);
  m_uniqueIdMessageCompanion->Show(invalid);
  // Showing or hiding the pair changes the space the sizer needs, so the layout is redone first
  // and the scrollable area is then fitted to it.
  Layout();
  FitInside();
}

void DeviceInformationProperties::OnKeyChanged(wxCommandEvent& event) {
  QTRACE_SCOPE();
  auto* const update = dynamic_cast<UpdateViewEvent*>(&event);
  if (!update) return;
  // Only a server change of this very ticket's printer name passes. Updates that did not come from
  // the server are dropped, so the field is not rewritten while the user types in it.
  if (update->GetTicketType() != GetTicketType() || update->GetTicketId() != GetTicketId() ||
      !update->IsFromServer() || update->GetKey() != kPrinterNameKey)
    return;
  m_printerNameText->ChangeValue(COutputDeviceAdapter(GetTicketId()).GetPrinterName());
}

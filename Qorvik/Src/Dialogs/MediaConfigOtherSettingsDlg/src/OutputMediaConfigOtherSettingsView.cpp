/*
 * Creates the remote output controls in a vertical sizer and gives the presenter guarded access to
 * them. The panel constructor builds the children under fixed ids from 1000 to 1012; the view then
 * finds the check boxes and the info button by those ids, and the enabling and translating code
 * relies on the same numbers. Factory controls that come back null are left out of the layout and
 * passed over later. Setting the radio buttons, choice and check boxes from code sends no command
 * events, so filling the view does not write back to the model.
 */
#include "MediaConfigOtherSettingsDlg/OutputMediaConfigOtherSettingsView.h"

#include <iterator>

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "CustomControl/AnalyticControls.h"
#include "CustomControl/ControlFactory.h"
#include "HelperClass/UiResources.h"
#include "HelperClass/WindowLabels.h"
#include "Localization/TranslationDictionary.h"

namespace {

// Appended to a control's English name to make the text given to the analytic factory, such as
// Choose|Tab:Printer|Pane:Print Settings.
const char kUsagePane[] = "|Tab:Printer|Pane:Print Settings";

// Texts by control id, which TranslateLabels puts over the English ones set in the constructor;
// each id must match its control there.
const WINDOW_LABEL_ENTRY kLabels[] = {
    {1000, "Remote file output"}, {1007, "kChoose"},      {1001, "Off"},
    {1002, "kAutomatically"},     {1003, "kManually"},    {1005, "ExportPath"},
    {1008, "kCompression"},       {1012, "Include 3cc profile"}, {1011, "S_ImmediatelyAfterSpooling"},
};

wxStaticLine* Line(wxWindow* parent, int id = wxID_ANY, int width = -1) {
  return new wxStaticLine(parent, id, wxDefaultPosition, wxSize(width, -1), wxLI_HORIZONTAL);
}

}  // namespace

QorvikOutputMediaConfigOtherSettingsPanel::QorvikOutputMediaConfigOtherSettingsPanel(wxWindow* parent, wxWindowID id,
                                                                                     const wxPoint& position,
                                                                                     const wxSize& size, long style)
    : wxPanel(parent, id, position, size, style) {
  auto* const top = new wxBoxSizer(wxVERTICAL);
  m_title = new wxStaticText(this, 1000, "REMOTE FILE OUPUT", wxDefaultPosition, wxDefaultSize, wxST_NO_AUTORESIZE);
  top->Add(m_title, 0, wxLEFT | wxRIGHT | wxTOP, 10);
  // wxRB_GROUP starts a group that the next two radio buttons join, so picking one clears the
  // others. They must be created right after this one.
  m_off = new wxRadioButton(this, 1001, "Off", wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
  m_automatic = new wxRadioButton(this, 1002, "Automatically");
  m_manual = new wxRadioButton(this, 1003, "Manually");
  for (wxRadioButton* radio : {m_off, m_automatic, m_manual}) top->Add(radio, 0, wxLEFT | wxRIGHT | wxTOP, 10);
  top->Add(Line(this, 1004, 20), 0, wxEXPAND | wxALL, 10);
  m_exportLabel = new wxStaticText(this, 1005, "Export path");
  top->Add(m_exportLabel, 0, wxLEFT | wxRIGHT, 10);
  auto* const pathRow = new wxBoxSizer(wxHORIZONTAL);
  // Read only, because the folder is changed through the chooser; the text shown may be shortened
  // and is not the path that is stored.
  m_exportPath = new wxTextCtrl(this, 1006, wxEmptyString, wxDefaultPosition, wxSize(230, -1), wxTE_READONLY);
  m_exportPath->SetMinSize(wxSize(230, -1));
  pathRow->Add(m_exportPath, 1, wxALIGN_CENTER_VERTICAL | wxRIGHT, 5);
  // The name is made a wxString first, as two plain C strings cannot be joined with a plus.
  m_choose = GetAnalyticControlFactory()->CreateFlatButton(this, 1007, "Choose", wxDefaultPosition, wxSize(100, -1),
                                                          wxString("Choose") + kUsagePane);
  if (m_choose) pathRow->Add(m_choose, 0, wxALIGN_CENTER_VERTICAL, 0);
  top->Add(pathRow, 0, wxEXPAND | wxALL, 10);
  top->Add(Line(this), 0, wxEXPAND | wxLEFT | wxRIGHT, 10);
  m_compressionLabel = new wxStaticText(this, 1008, "Compression");
  top->Add(m_compressionLabel, 0, wxLEFT | wxRIGHT | wxTOP, 10);
  auto* const compressionRow = new wxFlexGridSizer(1, 3, 0, 0);
  m_compression = GetAnalyticControlFactory()->CreateChoice(this, 1009, wxDefaultPosition, wxSize(206, -1),
                                                            wxString("Compression") + kUsagePane, 0);
  if (m_compression) compressionRow->Add(m_compression, 0, wxALIGN_CENTER_VERTICAL, 0);
  compressionRow->Add(5, 0);
  const wxBitmap info = LoadIcon("MarquillPrintModeBitmapsFunc_5.png", wxBITMAP_TYPE_PNG);
  wxWindow* const infoButton = GetControlFactory()->CreateImageButton(this, 1010, info, info, info, wxDefaultPosition,
                                                                      wxSize(20, 20), wxEmptyString, wxEmptyString);
  if (infoButton) {
    infoButton->SetBackgroundColour(*wxWHITE);
    compressionRow->Add(infoButton, 0, wxALIGN_CENTER_VERTICAL, 0);
  }
  top->Add(compressionRow, 0, wxALL, 10);
  wxCheckBox* const immediately = GetAnalyticControlFactory()->CreateCheckBox(
      this, 1011, "Immediately after spooling", wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator,
      wxCheckBoxNameStr, wxString("Immediately after spooling") + kUsagePane);
  if (immediately) top->Add(immediately, 0, wxLEFT | wxRIGHT | wxBOTTOM, 10);
  wxCheckBox* const profile = GetAnalyticControlFactory()->CreateCheckBox(
      this, 1012, "Include 3cc profile", wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator, wxCheckBoxNameStr,
      wxString("Include 3cc profile") + kUsagePane);
  if (profile) top->Add(profile, 0, wxLEFT | wxRIGHT | wxBOTTOM, 10);
  top->Add(Line(this), 0, wxEXPAND | wxLEFT | wxRIGHT, 10);
  SetSizer(top);
}

// The panel base class has created the children by the time these members are set. FindWindow
// gives null for a missing id, and dynamic_cast gives null for null or for another kind of window,
// so the getters and setters test the pointers.
CQorvikOutputMediaConfigOtherSettingsView::CQorvikOutputMediaConfigOtherSettingsView(wxWindow* parent, wxWindowID id,
                                                                                     const wxPoint& position,
                                                                                     const wxSize& size, long style)
    : QorvikOutputMediaConfigOtherSettingsPanel(parent, id, position, size, style),
      m_sendProfile(dynamic_cast<wxCheckBox*>(FindWindow(1012))),
      m_createBefore(dynamic_cast<wxCheckBox*>(FindWindow(1011))),
      m_info(FindWindow(1010)) {
  if (m_info) m_info->SetToolTip(TranslateKey("This option is limited to JPEG files only"));
}

void CQorvikOutputMediaConfigOtherSettingsView::EnableRemoteControls(bool active, bool localServer) {
  // The title and the radio buttons, 1000 to 1003, are left out so that the user can leave Off
  // again. The chooser, 1007, has a condition of its own below: with active output on a remote
  // server the path box is enabled but the chooser is not.
  for (int id : {1005, 1006, 1008, 1009, 1010, 1011, 1012})
    if (wxWindow* const control = FindWindow(id)) control->Enable(active);
  if (m_choose) m_choose->Enable(active && localServer);
}

void CQorvikOutputMediaConfigOtherSettingsView::SetCompressionChoices(const wxArrayString& texts) {
  if (!m_compression) return;
  // Cleared first, so that filling again does not double the entries.
  m_compression->Clear();
  m_compression->Append(texts);
  // The first entry is the fallback when SelectCompression cannot find the stored type; an empty
  // list has no entry 0 to select.
  if (!texts.empty()) m_compression->SetSelection(0);
}
void CQorvikOutputMediaConfigOtherSettingsView::SelectCompression(const wxString& text) {
  if (m_compression) m_compression->SetStringSelection(text);
}
wxString CQorvikOutputMediaConfigOtherSettingsView::GetSelectedCompression() const {
  return m_compression ? m_compression->GetStringSelection() : wxString();
}
void CQorvikOutputMediaConfigOtherSettingsView::SetExportPath(const wxString& text) {
  m_exportPath->SetValue(text);
  // The tooltip shows the same text in full where the box is too narrow for it.
  m_exportPath->SetToolTip(text);
}
wxString CQorvikOutputMediaConfigOtherSettingsView::GetExportPath() const { return m_exportPath->GetValue(); }
void CQorvikOutputMediaConfigOtherSettingsView::TranslateLabels() {
  TranslateWindowLabels(this, kLabels, static_cast<int>(std::size(kLabels)));
}
void CQorvikOutputMediaConfigOtherSettingsView::SetSendLabCorrectionProfile(bool on) {
  if (m_sendProfile) m_sendProfile->SetValue(on);
}
bool CQorvikOutputMediaConfigOtherSettingsView::GetSendLabCorrectionProfile() const {
  // A missing box reads as off.
  return m_sendProfile && m_sendProfile->GetValue();
}
void CQorvikOutputMediaConfigOtherSettingsView::SetCreateBeforeProcessing(bool on) {
  if (m_createBefore) m_createBefore->SetValue(on);
}
bool CQorvikOutputMediaConfigOtherSettingsView::GetCreateBeforeProcessing() const {
  return m_createBefore && m_createBefore->GetValue();
}
// Setting one button of the group clears the other two, so none of these three methods has to
// reset them.
void CQorvikOutputMediaConfigOtherSettingsView::SelectRemoteOff() { m_off->SetValue(true); }
void CQorvikOutputMediaConfigOtherSettingsView::SelectRemoteAutomatic() { m_automatic->SetValue(true); }
void CQorvikOutputMediaConfigOtherSettingsView::SelectRemoteManual() { m_manual->SetValue(true); }

/*
 * Builds the connection page as a form inside a scrolled area with a message line beneath it, and
 * offers operations that show, hide, enable or fill parts of that form. The layout methods
 * describe which top-level rows a connection type needs and pass that to ApplyRows, which switches
 * the rows through the form's sizer. Finer methods then adjust single controls, so they belong
 * after a layout call, which makes everything inside a shown row visible again. Most of these
 * changes move nothing by themselves; Relayout recomputes positions and the scroll range
 * afterwards.
 */
#include "Wizards/DeviceConnectionView.h"

#include <initializer_list>
#include <iterator>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/radiobut.h>
#include <wx/scrolwin.h>
#include <wx/sizer.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/valnum.h>
#include <wx/valtext.h>

#include "Connection/OutputDeviceConnectionForm.h"
#include "CustomControl/Button.h"
#include "CustomControl/IPCtrl.h"
#include "CustomControl/Labels.h"
#include "CustomControl/VarnockTextCtrl.h"
#include "HelperClass/WindowLabels.h"
#include "Localization/TranslationDictionary.h"
#include "Quillet/Quillet.h"
#include "SpinControl/SpinCtrlDbl.h"

namespace {

// Pairs a control id with the translation key of its label. Several controls may use the same key,
// as 1019 and 1022 do with "ExportPath".
const WINDOW_LABEL_ENTRY kLabels[] = {
    {1000, "Connection type:"}, {1003, "k_Client_Systemprinter:"}, {1005, "IP Address"}, {1006, "Testing...."},
    {1008, "Test"}, {1009, "kQorvikPtNetwork"}, {1010, "kQorvikPtNetworkRaw"}, {1012, "kQorvikPtNetworkLPR"},
    {1014, "k_Client_Port:"}, {1018, "kPcConnect"}, {1019, "ExportPath"}, {1021, "kUseDeviceLinkedProfiles"},
    {1022, "ExportPath"}, {1024, "kChoose"}, {1025, "kUserName"}, {1027, "kPassword"}, {1030, "Test"},
    {1031, "k_Client_Naming"}, {1035, "kDeviceLinkProfile"}, {1037, "kProfile"}, {1039, "kCompression"},
    {1040, "Resolution"}, {1043, "dpi"}, {1044, "kVisualCorrection"}, {1046, "kQorvikPKeepInputResolution"},
    {1047, "Device information"}, {1049, "kLbDeviceStatus"}, {1050, "Morrand Integration Version"},
    {1051, "kSpeed"}, {1052, "QorvikPrintBidirectinal"}, {1053, "kQorvikPortRipPrintFly"},
    {1054, "kDatabaseServer"}, {1055, "kHostNameOrIPAddress"}};
// Stops the build when an entry is added or dropped without this number being changed too.
static_assert(std::size(kLabels) == 33);

// Letters and the hyphen are allowed besides digits and dots, so a host name can be entered as
// well as a dotted address. A colon is not, so "host:9100" cannot be typed.
constexpr const char* kAddressCharacters = "0123456789.abcdefghijklmnopqrstuvwxyz-ABCDEFGHIJKLMNOPQRSTUVWXYZ";
// Unlike the address set this one has no dot, but it adds the underscore and the percent sign.
constexpr const char* kNamingCharacters = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ-_%";

// Returning the validator by value is fine because SetValidator stores a clone. It has no variable
// attached, so it filters typed characters but transfers no data.
wxTextValidator IncludeOnly(const char* characters) {
  wxTextValidator validator(wxFILTER_INCLUDE_CHAR_LIST);
  validator.SetCharIncludes(characters);
  return validator;
}

}  // namespace

CDeviceConnectionView::CDeviceConnectionView(wxWindow* parent, wxWindowID id, const wxPoint& position,
                                             const wxSize& size, long style, const wxString& name)
    : wxPanel(parent, id, position, size, style, name) {
  QTRACE_SCOPE();
  // The colour is set first because the scrolled window copies it from the panel and the form
  // copies it from the scrolled window.
  SetBackgroundColour(*wxWHITE);
  auto* outer = new wxBoxSizer(wxVERTICAL);
  m_scrolled = new wxScrolledWindow(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxHSCROLL | wxVSCROLL);
  m_scrolled->SetBackgroundColour(GetBackgroundColour());
  m_scrolled->SetScrollbars(10, 10, 50, 50, 0, 0);
  outer->Add(m_scrolled, 1, wxEXPAND);
  SetSizer(outer);
  auto* inner = new wxBoxSizer(wxVERTICAL);
  m_form = new CQorvikOutputDeviceConnection(m_scrolled, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL);
  m_form->SetBackgroundColour(m_scrolled->GetBackgroundColour());
  // The parent is the panel, not the scrolled window, so the message stays in view while the form
  // scrolls. Its sizer proportion of 0 leaves the remaining height to the scrolled area.
  m_message = new CLabelWithEllipsis(this, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, 0,
                                     "CLabelWithEllipsis");
  inner->Add(m_form, 1, wxEXPAND);
  outer->Add(m_message, 0, wxEXPAND);
  m_scrolled->SetSizer(inner);
  Layout();
  // Both remaining steps reach into the form's controls, so they can only run once the form
  // exists.
  InstallValidators();
  TranslateWindowLabels(m_form, kLabels, static_cast<int>(std::size(kLabels)));
}

void CDeviceConnectionView::InstallValidators() {
  m_form->m_ipAddressText->SetValidator(IncludeOnly(kAddressCharacters));
  m_form->m_addressCtrl->SetAddressValidator(IncludeOnly(kAddressCharacters));
  m_form->m_rawPortText->SetValidator(wxTextValidator(wxFILTER_NUMERIC));
  m_form->m_rawPortText->SetMaxLength(6);
  // The control works with doubles, but its validator accepts digits only, so neither a sign nor a
  // decimal point can be typed.
  m_form->m_resolutionSpin->SetRange(1, 4800);
  m_form->m_resolutionSpin->SetIncrement(1);
  m_form->m_resolutionSpin->SetValidator(IncludeOnly("0123456789"));
  // The naming list starts empty; its entries have to be added after construction.
  m_form->m_namingCombo->Clear();
  m_form->m_namingCombo->SetValidator(IncludeOnly(kNamingCharacters));
}

// Works from the inside out: the form arranges its rows first, then FitInside derives the
// scrollable size from the sizer, and last the panel divides its space between form and message.
// Call it after rows or controls were shown or hidden.
void CDeviceConnectionView::Relayout() {
  m_form->Layout();
  m_scrolled->FitInside();
  m_scrolled->Layout();
  Layout();
}

void CDeviceConnectionView::ShowMessage(const wxString& text) {
  // An empty text hides the line. A hidden window takes no space in a sizer, so the Layout call
  // below gives its height back to the form.
  m_message->Show(!text.empty());
  m_message->SetForegroundColour(*wxRED);
  m_message->SetLabel(text);
  Layout();
}

void CDeviceConnectionView::HideTestControls() {
  CQorvikOutputDeviceConnection* f = m_form;
  // The list type is spelled out because the members are pointers to different control classes,
  // from which no common type could be deduced.
  for (wxWindow* w : std::initializer_list<wxWindow*>{f->m_testShareButton, f->m_shareTestStatusLabel,
                                                      f->m_connectingLabel, f->m_connectButton, f->m_testPrinterButton,
                                                      f->m_ipAddressInfoText, f->m_integrationVersionLabel})
    w->Hide();
}

// Enabling does not make a control visible: a test button hidden by HideTestControls stays hidden
// after this call.
void CDeviceConnectionView::EnableNetworkGroup() {
  CQorvikOutputDeviceConnection* f = m_form;
  for (wxWindow* w : std::initializer_list<wxWindow*>{f->m_ipAddressLabel, f->m_ipProtocolLabel, f->m_ipAddressText,
                                                      f->m_rawPortRadio, f->m_lprQueueRadio, f->m_testPrinterButton})
    w->Enable();
}

// Covers four controls only. Others that DisableExportRows turns off, such as the resolution and
// profile controls, are not switched back on here.
void CDeviceConnectionView::EnableExportControls(bool enable) {
  m_form->m_exportFolderSelectButton->Enable(enable);
  m_form->m_exportFolderText->Enable(enable);
  m_form->m_compressionChoice->Enable(enable);
  m_form->m_namingCombo->Enable(enable);
}

// Besides disabling, this resets content: the folder text and the device link list are emptied and
// the resolution returns to 300. Values the user entered there are lost, so they must be read
// before the call.
void CDeviceConnectionView::DisableExportRows() {
  CQorvikOutputDeviceConnection* f = m_form;
  f->m_exportFolderSelectButton->Disable();
  // ChangeValue sends no text event, so clearing the field is not taken for user input.
  f->m_exportFolderText->ChangeValue(wxString());
  f->m_deviceLinkProfileChoice->Clear();
  f->m_resolutionSpin->SetValue(300.0);
  for (wxWindow* w : std::initializer_list<wxWindow*>{
           f->m_useDeviceLinkedProfilesCheck, f->m_deviceLinkProfileLabel, f->m_deviceLinkProfileChoice,
           f->m_printerProfileLabel, f->m_printerProfileChoice, f->m_compressionLabel, f->m_compressionChoice,
           f->m_resolutionLabel, f->m_resolutionSpin, f->m_resolutionUnitLabel, f->m_keepInputResolutionCheck,
           f->m_namingCombo, f->m_namingImageButton})
    w->Disable();
}

// Not the exact reverse of HideOptionRows: it brings back six of the thirteen controls hidden
// there. The resolution field, for one, returns through ShowResolutionRow.
void CDeviceConnectionView::ShowOptionRows() {
  CQorvikOutputDeviceConnection* f = m_form;
  for (wxWindow* w : std::initializer_list<wxWindow*>{f->m_deviceLinkProfileLabel, f->m_deviceLinkProfileChoice,
                                                      f->m_printerProfileLabel, f->m_compressionLabel,
                                                      f->m_resolutionLabel, f->m_resolutionUnitLabel})
    w->Show();
}

void CDeviceConnectionView::HideOptionRows() {
  CQorvikOutputDeviceConnection* f = m_form;
  for (wxWindow* w : std::initializer_list<wxWindow*>{
           f->m_useDeviceLinkedProfilesCheck, f->m_deviceLinkProfileLabel, f->m_deviceLinkProfileChoice,
           f->m_printerProfileLabel, f->m_printerProfileChoice, f->m_resolutionSpin, f->m_compressionChoice,
           f->m_keepInputResolutionCheck, f->m_compressionLabel, f->m_resolutionLabel, f->m_resolutionUnitLabel,
           f->m_visualCorrectionChoice, f->m_visualCorrectionLabel})
    w->Hide();
}

bool CDeviceConnectionView::IsExportGroupShown() const {
  // The search is recursive, so the group is found at any nesting depth; if it is not in the
  // form's sizer the answer is false. An item that holds a sizer counts as shown while anything in
  // it is shown.
  const wxSizerItem* item = m_form->GetSizer()->GetItem(m_form->m_exportSettingsSizer, true);
  return item && item->IsShown();
}

void CDeviceConnectionView::ShowCredentialsGroup(bool show) { m_form->GetSizer()->Show(m_form->m_shareCredentialsSizer, show, true); }
void CDeviceConnectionView::ShowIpProtocolRow(bool show) { m_form->GetSizer()->Show(m_form->m_ipProtocolSizer, show, true); }
void CDeviceConnectionView::ShowSpeedRow(bool show) {
  m_form->m_speedLine->Show(show);
  m_form->m_speedTitle->Show(show);
}
void CDeviceConnectionView::ShowDatabaseGroup(bool show) {
  m_form->GetSizer()->Show(m_form->m_databaseSizer, show, true);
  // Showing the sizer shows everything in it, so the test label and button must be hidden after
  // that call, not before.
  if (show) {
    m_form->m_databaseTestStatusLabel->Hide();
    m_form->m_testDatabaseButton->Hide();
  }
}
void CDeviceConnectionView::ShowResolutionRow(bool show) {
  m_form->m_resolutionLabel->Show(show);
  m_form->m_resolutionUnitLabel->Show(show);
  m_form->m_resolutionSpin->Show(show);
}

void CDeviceConnectionView::RefillPortChoice(wxChoice* choice, const std::vector<wxString>& names) {
  choice->Clear();
  for (const wxString& name : names) choice->Append(name);
  // Without ports the list gets one placeholder entry, which keeps the selection of index 0 valid.
  // Callers must therefore not take a selected entry as proof of a real port.
  if (names.empty()) choice->Append(TranslateKey("kNoPortAvailable"));
  // SetSelection sends no event, so whoever depends on the selected port has to read it after the
  // refill.
  choice->SetSelection(0);
}

// With show false the whole pattern is inverted, not just switched off: rows marked true are
// hidden and those marked false are shown. ShowNetworkLayout(false), for example, hides the
// network row and the separator and turns on the other five rows.
void CDeviceConnectionView::ApplyRows(const Rows& rows, bool show) {
  wxSizer* top = m_form->GetSizer();
  const auto put = [&](wxSizer* row, bool on) { top->Show(row, show ? on : !on, true); };
  put(m_form->m_separatorSizer, true);
  put(m_form->m_systemPrinterSizer, rows.systemPrinter);
  put(m_form->m_networkSizer, rows.network);
  put(m_form->m_portSizer, rows.port);
  put(m_form->m_addressSizer, rows.jdf);
  put(m_form->m_deviceInfoSizer, rows.deviceInfo);
  put(m_form->m_exportSettingsSizer, rows.exportGroup);
}

// The flags are matched to the members of Rows by position, so reordering that struct changes
// every layout below.
void CDeviceConnectionView::ShowNetworkLayout(bool show) { ApplyRows({false, true, false, false, false, false}, show); }
void CDeviceConnectionView::ShowFileOverNetworkLayout(bool show) {
  ApplyRows({false, true, false, false, false, true}, show);
}
void CDeviceConnectionView::ShowFileLayout(bool show) {
  ApplyRows({false, false, false, false, false, true}, show);
  // The label is shared with the JDF export layout, which gives it another text, so it is set
  // again here.
  m_form->m_exportFolderLabel->SetLabel(TranslateKey("ExportPath"));
}
void CDeviceConnectionView::ShowSystemPrinterLayout(bool show) {
  ApplyRows({true, false, false, false, false, false}, show);
}
void CDeviceConnectionView::ShowPortLayout(bool show) { ApplyRows({false, false, true, false, false, false}, show); }
void CDeviceConnectionView::ShowJDFLayout(bool show) { ApplyRows({false, false, false, true, true, false}, show); }
void CDeviceConnectionView::ShowJDFExportLayout(bool show) {
  ApplyRows({false, false, false, true, true, false}, show);
  wxSizer* top = m_form->GetSizer();
  // The group was left out of the pattern above and is switched here. Showing it turns on
  // everything it holds, so the exceptions for single controls and nested rows have to follow.
  top->Show(m_form->m_exportSettingsSizer, show, false);
  for (wxWindow* w : std::initializer_list<wxWindow*>{
           m_form->m_useDeviceLinkedProfilesCheck, m_form->m_deviceLinkProfileLabel, m_form->m_deviceLinkProfileChoice,
           m_form->m_printerProfileLabel, m_form->m_printerProfileChoice, m_form->m_visualCorrectionLabel,
           m_form->m_visualCorrectionChoice, m_form->m_keepInputResolutionCheck})
    w->Show(!show);
  // Rows given show appear together with this layout, while those given its negation make room for
  // them. For show true the folder and credentials rows are visible, and compression, naming and
  // export path are not.
  top->Show(m_form->m_compressionGrid, !show, true);
  top->Show(m_form->m_exportFolderSizer, show, true);
  top->Show(m_form->m_shareCredentialsSizer, show, true);
  top->Show(m_form->m_namingSizer, !show, true);
  top->Show(m_form->m_exportPathSizer, !show, true);
  m_form->m_exportFolderLabel->SetLabel(TranslateKey("JDF Export Folder"));
}

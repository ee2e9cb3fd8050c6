/*
 * Builds the contour-cutting panel, fills it from the workflow ticket and keeps its lists, folder
 * and units in step with the cutter. Bind ties the adapter to the ticket before UpdateProperties
 * loads the fields through LoadFromTicket. The lists depend on each other: manufacturer fills
 * models, the model fills mark types, and a flag on each filling method decides whether the change
 * handlers run too. m_ready keeps loaded values from being written back, m_bound holds back writes
 * until there is a ticket, and m_typeHandlerArmed does the same for the mark type during refills.
 */
#include "Finishing/CuttingProperties.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <vector>

#include <Quillet/Quillet.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "Adapter/BarcodeAdapter.h"
#include "Adapter/QorvikMediaPrinterOptionsAdapter.h"
#include "Adapter/ServerInfoAdapter.h"
#include "Adapter/SupportedFeatureAdapter.h"
#include "Adapter/TicketTypes.h"
#include "CustomControl/Labels.h"
#include "CuttingSupport.h"
#include "Event/ServerNotification.h"
#include "Event/ViewEvents.h"
#include "Finishing/ContourCuttingForm.h"
#include "Finishing/CutterRules.h"
#include "HelperClass/ContourCuttingHelper.h"
#include "HelperClass/SpinCtrlUnits.h"
#include "HelperClass/TextHelpers.h"
#include "HelperClass/UiResources.h"
#include "HelperClass/UnitConverter.h"
#include "HelperClass/WindowLabels.h"
#include "Localization/TranslationDictionary.h"
#include "Model/IModel.h"
#include "Preset/Preset_UI.h"
#include "PropertiesBase/PropertyEvents.h"
#include "SpinControl/SpinCtrlDbl.h"

using namespace cutting;

namespace {

constexpr int kCuttingPresetType = 25;
// Passed to the preset control in CreateControls and also listed in EventIds, so the panel is
// registered for the notification it names.
constexpr int kCuttingPresetNotificationId = 1000042;
constexpr int kCuttingPresetListNotificationId = 1000041;
// The printer maker whose devices export cut files into the system export folder.
constexpr int kExportingPrinterMaker = 19;

// The ticket keys handed to the preset control. Init is given no count, so the closing nullptr has
// to stay last.
const char* const kPresetKeys[] = {"Workflow/ContourCut/Active",
                                   "Input/OutputCutFilePath",
                                   "ContourCutting/ZCC/IPAdress",
                                   "ContourCutting/ZCC/IPPort",
                                   "ContourCutting/ZCC/OutputType",
                                   "ContourCutting/CutMarkBackgroundColor",
                                   "ContourCutting/PrintCutMarkInLayout",
                                   "ContourCutting/Bleed",
                                   "ContourCutting/BleedingType",
                                   "Edit/CropMark/DistributionType",
                                   "Edit/CropMark/CountX",
                                   "Edit/CropMark/CountY",
                                   "Edit/CropMark/RepeatHorizontal",
                                   "Edit/CropMark/RepeatVertical",
                                   "ContourCutting/CutterManufacturer",
                                   "Workflow/ContourCut/SendToCutServer",
                                   "ContourCutting/CutterModel",
                                   "ContourCutting/CutterModelID",
                                   "ContourCutting/TarvoCutMarkID",
                                   "ContourCutting/CutMarkID",
                                   "Workflow/ContourCut/Level1BoxToCut",
                                   "Workflow/ContourCutName",
                                   "Workflow/ContourCutMethod",
                                   "Workflow/ZCC/CutMode",
                                   "Workflow/ZCC/HasAdvancedSetting",
                                   "Workflow/ZCC/GroovingAngle",
                                   "Workflow/ZCC/BitDiameter",
                                   "Workflow/ZCC/LineLength",
                                   "Workflow/ZCC/ZDepth",
                                   "Edit/Barcode/PrintState",
                                   "Edit/Barcode/Position",
                                   "Edit/Barcode/OrientationPrintState",
                                   "ContourCutting/Material/Name",
                                   "ContourCutting/Material/Description",
                                   "ContourCutting/Material/Type",
                                   "ContourCutting/Material/GUID",
                                   "ContourCutting/CutMarkDistanceToJob",
                                   nullptr};

// Pairs control IDs with translation keys; the IDs are those of the form and, where a control is
// clickable, of the event table. The length is passed separately, so no end marker is needed.
const WINDOW_LABEL_ENTRY kCuttingLabels[] = {
    {1038, "kChoose"},
    {1008, "kSendToCutServer"},
    {1002, "Manufacturer"},
    {1004, "Model"},
    {1006, "kCutMarksType"},
    {1036, "ExportPath"},
    {1039, "IpAddress"},
    {1040, "IpPort"},
    {1044, "Test"},
    {1028, "PrintWithTintedBkGnd"},
    {1029, "PrintBetweenLayoutElements"},
    {1030, "iCutBleeding"},
    {1033, "kCutImage"},
    {1034, "kAddFrame"},
    {1014, "ICutNoOfMarks"},
    {1019, "ICutMinimalDistance"},
    {1032, "kmm"},
    {1024, "kmm"},
    {1026, "kCutMarkColor"},
    {1046, "kContourCutting"},
    {1047, "Barcode"},
    {1010, "Cut marks distance to job"},
    {1012, "kmm"},
};

}  // namespace

namespace cutting {

// Ends with nullptr, as it is passed without a count. The constructor and destructor use the same
// list, which keeps registering and unregistering balanced. The key for the connection test's
// answer is absent because it is listened to only while a test runs.
const char* const kListenedKeys[] = {"Cutter/Preset/ID",
                                     "Input/SpotColorDefined",
                                     "Input/SpotColors",
                                     "Input/SpotColorsAsRGB",
                                     "Output/Prn/Media/Name",
                                     "Output/Prn/Media/Size/Width",
                                     "Output/Prn/Media/Size/Height",
                                     "Output/Prn/Media/MediaThickness",
                                     "ContourCutting/CutterModel",
                                     "System/ContourCutMethodList",
                                     "Workflow/ConnectedPrinter/ID",
                                     "ContourCutting/CutterManufacturer",
                                     "Preset/LastModifiedTime",
                                     "Edit/CropMark/PrintState",
                                     "ContourCutting/PrintState",
                                     "ContourCutting/Dependent/PrintState",
                                     "ContourCutting/CutMarkDistanceToJob",
                                     "ContourCutting/TarvoCutMarkID",
                                     nullptr};

// The closing -1 marks the end of the list. The IDs have to be the same in the constructor and the
// destructor, or a registration would outlive the panel.
std::vector<int> EventIds() {
  return {wxEVT_REFRESH_LISTS, kCuttingPresetListNotificationId, kCuttingPresetNotificationId, wxEVT_UNIT_CHANGED,
          VT_EVT_SERVER_NOTIFICATION, -1};
}

void SetDistanceFormat(wxSpinCtrlDbl* field) {
  const bool millimetres = GetUnitConverter().GetUnit() == UNIT_MM;
  field->SetFormat(millimetres ? "%.2f" : "%.4f");
  field->SetIncrement(millimetres ? 0.01 : 0.0001);
}

// Cuts towards zero: 12.34567 becomes 123456.7, then 123456, then 12.3456. The nudge takes the
// sign of the value, so a negative number is treated as the mirror image of the positive one.
double CutToFourDecimals(double mm) {
  // The small addition keeps a value such as 12.3456, stored a hair below, at its last digit.
  return std::trunc(mm * 10000 + (mm < 0 ? -1e-6 : 1e-6)) / 10000;
}

// Reads digits up to the first other character: "8080x" gives 8080, while empty text or "abc"
// gives 0. The clamp matters where long is wider than int, as the cast would otherwise change a
// huge number into an unrelated one.
int LeadingNumber(const wxString& text) {
  const wxScopedCharBuffer utf8 = text.utf8_str();
  const long number = std::strtol(utf8.data(), nullptr, 10);
  return static_cast<int>(std::clamp<long>(number, INT_MIN, INT_MAX));
}

}  // namespace cutting

// Connects the form's control IDs with the handlers. A unit change is matched by an event ID
// between UNIT_MM and UNIT_FOOT, so the units have to lie in that range.
wxBEGIN_EVENT_TABLE(QorvikFinishingCuttingProperties, SubPropertiesPanelBase)
  EVT_BUTTON(1038, QorvikFinishingCuttingProperties::OnChooseExportFolder)
  EVT_CHECKBOX(1008, QorvikFinishingCuttingProperties::OnSendToCutServer)
  EVT_CHOICE(1003, QorvikFinishingCuttingProperties::OnManufacturerChanged)
  EVT_CHOICE(1005, QorvikFinishingCuttingProperties::OnModelChanged)
  EVT_CHOICE(1007, QorvikFinishingCuttingProperties::OnCutMarkTypeChanged)
  EVT_CHOICE(1027, QorvikFinishingCuttingProperties::OnCutMarkColourChanged)
  EVT_COMMAND(kRefreshListsEventId, wxEVT_REFRESH_LISTS, QorvikFinishingCuttingProperties::OnCutterListChanged)
  EVT_COMMAND(wxID_ANY, VT_EVT_UPDATE_VIEW, QorvikFinishingCuttingProperties::OnKeyChanged)
  EVT_RADIOBUTTON(1036, QorvikFinishingCuttingProperties::OnExportPathSelected)
  EVT_RADIOBUTTON(1039, QorvikFinishingCuttingProperties::OnIpNetworkSelected)
  EVT_TEXT(1042, QorvikFinishingCuttingProperties::OnIpAddressChanged)
  EVT_TEXT(1043, QorvikFinishingCuttingProperties::OnIpPortChanged)
  EVT_BUTTON(1044, QorvikFinishingCuttingProperties::OnIpNtwrkTestBtnClick)
  EVT_CHECKBOX(1028, QorvikFinishingCuttingProperties::OnTintedBackground)
  EVT_CHECKBOX(1029, QorvikFinishingCuttingProperties::OnPrintBetweenLayoutElements)
  EVT_TEXT(1031, QorvikFinishingCuttingProperties::OnBleedChanged)
  EVT_RADIOBUTTON(1033, QorvikFinishingCuttingProperties::OnCutImage)
  EVT_RADIOBUTTON(1034, QorvikFinishingCuttingProperties::OnAddFrame)
  EVT_RADIOBUTTON(1014, QorvikFinishingCuttingProperties::OnNumberOfMarksSelected)
  EVT_RADIOBUTTON(1019, QorvikFinishingCuttingProperties::OnMinimalDistanceSelected)
  EVT_TEXT(1016, QorvikFinishingCuttingProperties::OnCountXChanged)
  EVT_TEXT(1018, QorvikFinishingCuttingProperties::OnCountYChanged)
  EVT_TEXT(1021, QorvikFinishingCuttingProperties::OnRepeatHorizontalChanged)
  EVT_TEXT(1023, QorvikFinishingCuttingProperties::OnRepeatVerticalChanged)
  EVT_COMMAND_RANGE(UNIT_MM, UNIT_FOOT, wxEVT_UNIT_CHANGED, QorvikFinishingCuttingProperties::OnUnitChanged)
  EVT_RIGHT_DOWN(QorvikFinishingCuttingProperties::OnRightDown)
  EVT_BUTTON(1046, QorvikFinishingCuttingProperties::OnContourCutting)
  EVT_BUTTON(1047, QorvikFinishingCuttingProperties::OnBarcode)
  EVT_TEXT(1011, QorvikFinishingCuttingProperties::OnDistanceChanged)
wxEND_EVENT_TABLE()

QorvikFinishingCuttingProperties::QorvikFinishingCuttingProperties(wxWindow* parent, wxWindowID id,
                                                                   const wxPoint& pos, const wxSize& size)
    : SubPropertiesPanelBase(parent, id, pos, size) {
  QTRACE_SCOPE();
  SetLabel("QorvikFinishingCuttingProperties");
  // Has to come before CreateControls, because filling the manufacturers there runs down to
  // FillCutMarkTypes, which reads the catalogue.
  BuildCutMarkCatalogue(m_catalogue);
  RegisterKeyListeners(kListenedKeys, this);
  const std::vector<int> events = EventIds();
  RegisterForEvents(events.data(), this);
  CreateControls();
}

QorvikFinishingCuttingProperties::~QorvikFinishingCuttingProperties() {
  UnregisterKeyListeners(kListenedKeys, this);
  const std::vector<int> events = EventIds();
  UnregisterFromEvents(events.data(), this);
  // This listener is registered apart from the others, and only during a connection test. If the
  // panel closes before the answer, it has to be removed here, or a notification could reach a
  // destroyed window.
  if (m_testing) UnregisterKeyListener(kRequestResultKey, this);
}

void QorvikFinishingCuttingProperties::CreateControls() {
  // The form is a child window of the panel, so wxWidgets destroys it along with the panel and no
  // delete is needed.
  m_form = new CQorvikFinishing_AdvancedCutting_Tab(this, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                                    wxTAB_TRAVERSAL);
  m_form->SetBackgroundColour(GetBackgroundColour());
  auto* const sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(m_form, 1, wxEXPAND);
  SetSizer(sizer);
  CQorvikFinishing_AdvancedCutting_Tab& f = *m_form;
  f.m_tintedBackground->Hide();

  f.m_barcode->SetToolTip(
      TranslateKey("Barcodes are only available for iCut and Zund (G3/S3 series) cutting solutions"));
  // The form may come without a preset control, so each use of the pointer in this class is
  // guarded.
  if (f.m_presetUI)
    f.m_presetUI->Init(kCuttingPresetType, kPresetKeys, "Cutter/Preset/Name", "Cutter/Preset/ID",
                       "Cutter/Preset/LastModifiedTime", "Cutter/Preset/CreatedTime", kCuttingPresetNotificationId,
                       nullptr);
  TranslateWindowLabels(this, kCuttingLabels, static_cast<int>(std::size(kCuttingLabels)));

  const wxString unit = GetUnitConverter().GetUnitName();
  f.m_distanceUnit->SetLabel(unit);
  SetupSpinCtrlForCurrentUnit(f.m_distance, 0, 30, false);
  // The distance to the job is shown only where feature 20 is supported; the field itself is still
  // set up and loaded.
  f.m_distanceRow->ShowItems(SupportedFeatureAdapter().IsFeature20Supported());
  f.m_bleedUnit->SetLabel(unit);
  SetupSpinCtrlForCurrentUnit(f.m_bleed, 0, 5000, false);
  f.m_repeatUnit->SetLabel(unit);
  SetupSpinCtrlForCurrentUnit(f.m_repeatHorizontal, 0, 5000, false);
  SetupSpinCtrlForCurrentUnit(f.m_repeatVertical, 0, 5000, false);
  // Counts are whole numbers from 2 to 2000, so there are at least two marks in each direction.
  for (wxSpinCtrlDbl* count : {f.m_countX, f.m_countY}) {
    count->SetRange(2, 2000);
    count->SetIncrement(1);
    count->SetIntegerValidator(false);
  }

  // Filling with the event runs the whole chain of manufacturer, model and mark type. The type
  // handler is disarmed for that time, and m_initialising stays set until afterwards so that the
  // first selection does not count as the user's.
  m_typeHandlerArmed = false;
  FillManufacturers(true);
  FillColourChoice();
  m_initialising = false;
  m_typeHandlerArmed = true;

  for (wxStaticBitmap* picture : {f.m_countXPicture, f.m_repeatHorizontalPicture})
    picture->SetBitmap(LoadProductionIcon("ProductionBitmapsFunc_25.png", wxBITMAP_TYPE_PNG));
  for (wxStaticBitmap* picture : {f.m_countYPicture, f.m_repeatVerticalPicture})
    picture->SetBitmap(LoadProductionIcon("ProductionBitmapsFunc_40.png", wxBITMAP_TYPE_PNG));
  f.m_warningText->SetLabel(TranslateKey("kPrinterCutMarksWarning"));
  // The labels are fitted after the texts and units have been set, since their widths depend on
  // them.
  f.FitLabels();
  f.Layout();
  Layout();
}

// Points the adapter at the panel's current ticket and allows the cutter handlers to write. It is
// called at the start of the methods that enter from outside, because the ticket may have changed
// since the last call.
void QorvikFinishingCuttingProperties::Bind() {
  m_adapter.SetTicket(GetTicketType(), GetTicketId());
  m_bound = true;
}

// Only state 1 counts as on here, whereas RefreshControlStates treats just 0 as off; another state
// enables the fields but does not count as cutting.
bool QorvikFinishingCuttingProperties::CuttingOn() { return m_adapter.GetContourCutPrintState() == 1; }

// Reads the ID attached to the selected entry. The handlers take 0 to mean no manufacturer.
int QorvikFinishingCuttingProperties::SelectedManufacturerId() const {
  return ClientId(m_form->m_manufacturer, m_form->m_manufacturer->GetSelection());
}

int QorvikFinishingCuttingProperties::SelectedModelId() const {
  return ClientId(m_form->m_model, m_form->m_model->GetSelection());
}

int QorvikFinishingCuttingProperties::CutterClass() { return finishing::GetCutterClass(m_adapter.GetCutterModelId()); }

// White needs both sides: ink in the connected printer and a manufacturer whose cutters accept
// white marks. It uses the manufacturer selected on the form, so the answer holds only after that
// choice has been filled.
bool QorvikFinishingCuttingProperties::WhiteCutMarksOffered() {
  return m_adapter.DoesConnectedDeviceSupportWhiteInk() &&
         m_adapter.IsWhiteInkCutMarkSupported(SelectedManufacturerId());
}

// Gives 0 for stored white that cannot be offered, and any other value unchanged. The ticket is
// not touched, so white shows again when a suitable printer is connected.
int QorvikFinishingCuttingProperties::ShownColour() {
  const int colour = m_adapter.GetCutMarkBackgroundColor();
  return colour == kWhiteColour && !WhiteCutMarksOffered() ? 0 : colour;
}

void QorvikFinishingCuttingProperties::UpdateProperties() {
  QTRACE_SCOPE();
  // Comes first, as the loading below reads through the adapter.
  Bind();
  if (m_form->m_presetUI) m_form->m_presetUI->SetTicket(GetTicketType(), GetTicketId());
  NotifyFoldPanelEnabled(true);
  Enable();
  // In wxWidgets IsEnabled also returns false when a parent window is disabled, so it can stay
  // false after Enable. The panel tree is then enabled as well.
  if (!IsEnabled()) EnablePanelTree(this, this, true);
  LoadFromTicket();
  // Repeated after the load because the offer of white depends on the manufacturer, which
  // LoadFromTicket has only just selected.
  FillColourChoice();

  const int preset = m_adapter.GetIntValue(TT_WORKFLOW, GetTicketId(), "Workflow/MediaPresetId", -1);
  QorvikMediaSpecialSettingsAdapter media(preset);
  bool printAndCut = media.IsPrinterConfiguredToPrintAndCut();
  // Where the printer has its own contour-cutting check box, being set up for print and cut is not
  // enough; the box has to be ticked too. A printer without it is judged by its setup alone.
  if (media.IsPrinterContourCuttingCheckBoxSupported()) printAndCut = printAndCut && media.IsPrintContourCutting();
  // The warning needs both sides: a printer that prints and cuts by itself, and contour cutting
  // switched on in this ticket.
  m_form->m_warningRow->ShowItems(printAndCut && m_adapter.GetContourCutPrintState() == 1);
  m_form->Layout();
  Layout();
}

void QorvikFinishingCuttingProperties::LoadFromTicket() {
  CQorvikFinishing_AdvancedCutting_Tab& f = *m_form;
  // Stays false until the last line, so the events raised by filling the fields do not write to
  // the ticket.
  m_ready = false;
  // The ranges have to suit the stored model before the repeat distances are shown, or a valid
  // value could fall outside the range of the model shown before.
  SetupRepeatSpins();
  FindContourExportFolder();
  NotifyFoldPanelChecked(m_adapter.GetContourCutPrintState() == 1);

  const int output = m_adapter.GetZCCOutputType();
  // Each pair of radio buttons is set only for the values 0 and 1; for another value the selection
  // stays as it was.
  if (output == 0) f.m_exportPath->SetValue(true);
  if (output == 1) f.m_ipNetwork->SetValue(true);
  const wxString address = m_adapter.GetZCCIPAddress();
  // ChangeValue, unlike SetValue, sends no text event. A missing address is shown as the loopback
  // address without being stored.
  f.m_address->ChangeValue(address.empty() ? wxString("127.0.0.1") : address);
  f.m_port->ChangeValue(wxString::Format("%d", m_adapter.GetZCCIPPort()));

  f.m_tintedBackground->SetValue(m_adapter.GetCutMarkBackgroundColor() == 1);
  f.m_betweenLayoutElements->SetValue(m_adapter.GetPrintCutMarkInLayout() == 1);
  ShowMm(f.m_bleed, m_adapter.GetContourCutBleed());
  const int bleedType = m_adapter.GetContourCutBleedingType();
  if (bleedType == 1) f.m_cutImage->SetValue(true);
  if (bleedType == 0) f.m_addFrame->SetValue(true);
  const int distribution = m_adapter.GetCropMarkDistributionType();
  if (distribution == 0) f.m_numberOfMarks->SetValue(true);
  if (distribution == 1) f.m_minimalDistance->SetValue(true);
  f.m_countX->SetValue(m_adapter.GetCropMarkCountX());
  f.m_countY->SetValue(m_adapter.GetCropMarkCountY());
  const double minimum = finishing::GetMarkDistanceLimits(m_adapter.GetCutterModelId()).minimum;
  ShowMm(f.m_repeatHorizontal, m_adapter.GetCropMarkRepeatHorizontal(minimum));
  ShowMm(f.m_repeatVertical, m_adapter.GetCropMarkRepeatVertical(minimum));

  if (f.m_presetUI) {
    wxString name;
    int presetId = -1;
    m_adapter.GetCutterPreset(name, presetId);
    f.m_presetUI->SelectPresetById(presetId);
  }

  // The order counts: LoadCutter selects the manufacturer, LoadSendToCutServer reads it, and
  // RefreshControlStates needs both the manufacturer and the radio buttons in place.
  LoadCutter();
  LoadSendToCutServer();
  RefreshControlStates();

  // Read after LoadCutter because ShownColour depends on the selected manufacturer. A colour
  // beyond the end of the list leaves the selection alone.
  const int colour = ShownColour();
  if (colour >= 0 && colour < static_cast<int>(f.m_colour->GetCount())) f.m_colour->SetSelection(colour);

  SetupDistanceSpin();
  // The stored mark ID determines the default that is passed along when the distance is read.
  ShowMm(f.m_distance, m_adapter.GetCutMarkDistanceToJob(GetCutMarkDefault(m_adapter.GetTarvoCutMarkID(), 0)));
  m_ready = true;
}

// Selects the stored manufacturer, model and mark type by name. The lists are filled without
// events throughout, so showing a cutter writes nothing to the ticket.
void QorvikFinishingCuttingProperties::LoadCutter() {
  CQorvikFinishing_AdvancedCutting_Tab& f = *m_form;
  const wxString manufacturer = m_adapter.GetCutterManufacturer();
  const int held = f.m_manufacturer->FindString(manufacturer, true);
  // A manufacturer that is no longer in the list is shown as the first entry, with models looked
  // up for -1. The stored name stays in the ticket.
  if (held == wxNOT_FOUND) {
    if (f.m_manufacturer->GetCount() > 0) f.m_manufacturer->SetSelection(0);
    FillModels(-1, false);
    FillCutMarkTypes(false);
    return;
  }
  f.m_manufacturer->SetSelection(held);
  FillModels(SelectedManufacturerId(), false);
  const wxString model = m_adapter.GetCutterModel();
  SelectIfHeld(f.m_model, model);
  FillCutMarkTypes(false);
  // Marks are stored in two fields, as OnCutMarkTypeChanged writes them. Whether the model is one
  // without a cut mark of its own helps to decide which of them names the type to show.
  const bool fixed = CContourCuttingHelper::GetCutterManufacturers().IsModelWithoutCutMark(manufacturer, model);
  const std::string type = finishing::GetStoredCutMarkType(m_catalogue, fixed, m_adapter.GetTarvoCutMarkID(),
                                                           m_adapter.GetContourCutMarkID(), manufacturer.utf8_string());
  SelectIfHeld(f.m_type, wxString::FromUTF8(type));
}

// Normally just shows the stored setting. After the user has changed the manufacturer it is worked
// out again: on if the box is enabled, or if it is disabled but a real manufacturer is selected.
void QorvikFinishingCuttingProperties::LoadSendToCutServer() {
  wxCheckBox* const send = m_form->m_sendToCutServer;
  if (!m_manufacturerChangedByUser) {
    send->SetValue(m_adapter.GetSendToCutServer() == 1);
    return;
  }
  bool on = true;
  if (!send->IsEnabled()) on = SelectedManufacturerId() != 0;
  send->SetValue(on);
  // The workflow gets the value from before the class rule. For a class 3 cutter of a real
  // manufacturer, contour cutting is set active with 1 while the cut server setting below is
  // stored as 0.
  if (IModel* const model = GetModel()) model->SetWorkflowContourCutActive(on ? 1 : 0, GetTicketId());
  const int cutterClass = CutterClass();
  if (cutterClass == 1 || cutterClass == 3 || cutterClass == 4 || cutterClass == 7) send->SetValue(false);
  m_adapter.SetSendToCutServer(send->GetValue() ? 1 : 0);
  // Follows the storing of the setting, which the folder search reads back from the ticket.
  FindContourExportFolder();
  if (!m_cutFolder.empty()) m_adapter.SetOutputCutFilePath(m_cutFolder);
}

void QorvikFinishingCuttingProperties::SetActive(bool on) {
  Bind();
  if (on) {
    // Without support for feature 7, grommet marks and contour cutting do not stay on together:
    // the grommet marks are switched off before cutting goes on. Switching cutting off does not
    // bring them back.
    if (!SupportedFeatureAdapter().IsFeature7Supported() && m_adapter.GetGrommetMarkPrintState() == 1)
      m_adapter.SetGrommetMarkPrintState(0);
    m_adapter.SetContourCutPrintState(1);
  } else {
    m_adapter.SetContourCutPrintState(0);
  }
  RefreshControlStates();
}

// Uses an adapter of its own, so that a mere question neither moves the panel's adapter to another
// ticket nor marks the panel as bound.
bool QorvikFinishingCuttingProperties::IsActiveInTicket() {
  ProductionAdapter adapter;
  adapter.SetTicket(GetTicketType(), GetTicketId());
  return adapter.GetContourCutPrintState() == 1;
}

// Updates only the header of the fold panel; the fields are not loaded until UpdateProperties
// runs.
void QorvikFinishingCuttingProperties::RefreshFoldPanelState() {
  Bind();
  NotifyFoldPanelChecked(m_adapter.GetContourCutPrintState() == 1);
  NotifyFoldPanelEnabled(true);
}

// ---- lists

void QorvikFinishingCuttingProperties::FillManufacturers(bool withEvent) {
  wxArrayString names;
  wxVector<int> ids;
  m_adapter.GetCutterManufacturerList(names, ids, 0);
  // Replaces the first entry called "none", in any letter case, with the translated word. Only the
  // name changes, so names and IDs stay in step.
  for (wxString& name : names)
    if (name.IsSameAs("none", false)) {
      name = TranslateKey("kNone");
      break;
    }
  FillChoiceKeepSelection(m_form->m_manufacturer, names, ids, wxEmptyString);
  // The handler is called directly rather than through a posted event, so the models and mark
  // types are up to date when this method returns.
  if (withEvent) {
    wxCommandEvent event;
    OnManufacturerChanged(event);
  }
}

void QorvikFinishingCuttingProperties::FillModels(int manufacturerId, bool withEvent) {
  // The four lists are replaced together. FillCutMarkTypes and SelectCutMarkType look up masks and
  // default marks by the position of the selected model, so nothing of the previous manufacturer
  // may remain.
  m_modelNames.clear();
  m_modelIds.clear();
  m_modelMasks.clear();
  m_modelDefaultMarks.clear();
  m_adapter.GetCutterModelList(manufacturerId, m_modelNames, m_modelIds);
  m_adapter.GetCutterDefaultMarks(manufacturerId, m_modelMasks, m_modelDefaultMarks);
  // While cutting is on, an empty answer leaves the former models on show; with cutting off the
  // choice is emptied.
  if (!m_modelNames.empty() || !CuttingOn())
    FillChoiceKeepSelection(m_form->m_model, m_modelNames, m_modelIds, wxEmptyString);
  if (withEvent) {
    wxCommandEvent event;
    OnModelChanged(event);
  }
}

// Works out which mark types the selected model can use from its mask and the manufacturer's and
// model's names, so both choices have to be set before the call.
void QorvikFinishingCuttingProperties::FillCutMarkTypes(bool withEvent) {
  CQorvikFinishing_AdvancedCutting_Tab& f = *m_form;
  const std::vector<double> masks(m_modelMasks.begin(), m_modelMasks.end());
  m_cutMarkTypes = finishing::GetModelCutMarkTypes(m_catalogue, masks, f.m_model->GetSelection(),
                                                   f.m_manufacturer->GetStringSelection().utf8_string(),
                                                   f.m_model->GetStringSelection().utf8_string());
  const bool on = CuttingOn();
  if (!on && f.m_type->GetCount() > 0) f.m_type->SetSelection(0);
  if (!m_cutMarkTypes.empty() || !on) {
    wxArrayString names;
    wxVector<int> positions;
    // The types have no IDs of their own here, so each gets its position as the attached value:
    // three names get 0, 1 and 2.
    for (const std::string& name : m_cutMarkTypes) {
      positions.push_back(static_cast<int>(names.size()));
      names.Add(wxString::FromUTF8(name));
    }
    FillChoiceKeepSelection(f.m_type, names, positions, wxEmptyString);
  }
  // The empty name asks for the model's preferred type instead of a particular one.
  SelectCutMarkType(wxEmptyString, withEvent);
}

// Changes the selection only while cutting is on. With the flag set the handler runs in either
// case and stores what is then selected, subject to its own checks.
void QorvikFinishingCuttingProperties::SelectCutMarkType(const wxString& name, bool withEvent) {
  if (m_adapter.GetContourCutPrintState() == 1) {
    wxString wanted = name;
    if (wanted.empty()) {
      const std::vector<double> defaults(m_modelDefaultMarks.begin(), m_modelDefaultMarks.end());
      wanted = wxString::FromUTF8(
          finishing::GetPreferredCutMarkType(m_catalogue, defaults, m_form->m_model->GetSelection()));
    }
    SelectIfHeld(m_form->m_type, wanted);
  }
  if (withEvent) {
    wxCommandEvent event;
    OnCutMarkTypeChanged(event);
  }
}

void QorvikFinishingCuttingProperties::FillColourChoice() {
  wxChoice* const colour = m_form->m_colour;
  colour->Clear();
  colour->Append(TranslateKey("kBlack_without_background"), ClientData(0));
  colour->Append(TranslateKey("kBlack_with_yellow_background"), ClientData(1));
  const bool white = WhiteCutMarksOffered();
  // White is added last, so the positions of the other two stay 0 and 1 whether or not it is
  // offered. OnCutMarkColourChanged depends on that.
  if (white) colour->Append(TranslateKey("kWhite_without_background"), ClientData(kWhiteColour));
  // White that cannot be printed shows as black; it is written only with the user's choice of
  // cutter.
  const int stored = ShownColour();
  // Clear has dropped the selection, so a negative or too large value leaves the choice blank.
  if (stored >= 0 && stored < static_cast<int>(colour->GetCount())) colour->SetSelection(stored);
}

// Resets the barcode type to 0 if it is no longer among the types the adapter offers.
// OnManufacturerChanged calls it at its end, after the new cutter has been stored.
void QorvikFinishingCuttingProperties::ValidateBarcodeType() {
  if (!m_bound) return;
  CBarcodeAdapter barcode(GetTicketType(), GetTicketId());
  std::vector<int> values;
  std::vector<wxString> names;
  barcode.GetBarcodeTypes(values, names);
  if (std::find(values.begin(), values.end(), barcode.GetBarcodeType()) == values.end()) barcode.SetBarcodeType(0);
}

// Takes the first folder that is not empty: the ticket's own path, then the cut server's hot
// folder if sending is on, then the system's export or print folder, depending on the printer's
// maker. An empty hot folder therefore also leads to the system folder. The result is only kept
// and shown; storing it is left to the callers.
void QorvikFinishingCuttingProperties::FindContourExportFolder() {
  wxString folder = m_adapter.GetOutputCutFilePath();
  CServerInfoAdapter server;
  if (folder.empty() && m_adapter.GetSendToCutServer() == 1) {
    folder = server.GetCutServerHotFolder();
    QLOG(4, "QorvikFinishingCuttingProperties::FindContourExportFolder(): Cut server Hotfolder path %s",
         folder.utf8_string().c_str());
  }
  if (folder.empty()) {
    if (m_adapter.GetConnectedPrinterManufacturerID() == kExportingPrinterMaker) {
      folder = server.GetExportFolderPath();
      QLOG(4, "QorvikFinishingCuttingProperties::FindContourExportFolder(): System export folder path %s",
           folder.utf8_string().c_str());
    } else {
      folder = server.GetPrintFolderPath();
      QLOG(4, "QorvikFinishingCuttingProperties::FindContourExportFolder(): Print output folder path %s",
           folder.utf8_string().c_str());
    }
  }
  m_cutFolder = folder;
  ShowCutFolder(folder);
}

void QorvikFinishingCuttingProperties::ShowCutFolder(const wxString& folder) {
  wxStaticText* const shown = m_form->m_folder;
  // The label gets a shortened path with backslashes, the tooltip the folder as it is. Wrap breaks
  // the text the label holds at that moment, so it has to follow SetLabel.
  shown->SetLabel(ShortenPath(ConvertSlashesToBackslashes(folder), false));
  shown->Wrap(300);
  shown->SetToolTip(folder);
  m_form->FitLabels();
  m_form->Layout();
}

// ---- fields

void QorvikFinishingCuttingProperties::SetupDistanceSpin() {
  CQorvikFinishing_AdvancedCutting_Tab& f = *m_form;
  f.m_distanceUnit->SetLabel(GetUnitConverter().GetUnitName());
  // The range is given in millimetres whatever unit is shown, so it has to be set again after each
  // change of unit.
  SetRangeMm(f.m_distance, 0, 30);
  SetDistanceFormat(f.m_distance);
}

void QorvikFinishingCuttingProperties::SetupRepeatSpins() {
  CQorvikFinishing_AdvancedCutting_Tab& f = *m_form;
  // The limits come from the model stored in the ticket, not from the one selected on the form.
  const finishing::MarkDistanceLimits limits = finishing::GetMarkDistanceLimits(m_adapter.GetCutterModelId());
  for (wxSpinCtrlDbl* field : {f.m_repeatHorizontal, f.m_repeatVertical}) {
    SetRangeMm(field, limits.minimum, limits.maximum);
    SetDistanceFormat(field);
  }
}

// The spin controls hold doubles; the cast drops any fraction, as in the two count handlers.
void QorvikFinishingCuttingProperties::WriteCounts() {
  m_adapter.SetCropMarkCountX(static_cast<int>(m_form->m_countX->GetValue()));
  m_adapter.SetCropMarkCountY(static_cast<int>(m_form->m_countY->GetValue()));
}

// Cuts to four decimals just as the change handlers do, so a distance is stored alike whether it
// was typed or written with the placement mode.
void QorvikFinishingCuttingProperties::WriteRepeats() {
  m_adapter.SetCropMarkRepeatHorizontal(CutToFourDecimals(Mm(m_form->m_repeatHorizontal->GetValue())));
  m_adapter.SetCropMarkRepeatVertical(CutToFourDecimals(Mm(m_form->m_repeatVertical->GetValue())));
}

void QorvikFinishingCuttingProperties::OnUnitChanged(wxCommandEvent&) {
  // Refilling the fields raises change events, and without this they would write converted values
  // over the stored ones.
  m_ready = false;
  CQorvikFinishing_AdvancedCutting_Tab& f = *m_form;
  const UnitConverter& units = GetUnitConverter();
  const int32_t unit = units.GetUnit();
  f.m_bleedUnit->SetLabel(units.GetUnitName());
  SetupSpinCtrlForCurrentUnit(f.m_bleed, 0, 5000, false);
  SetSpinCtrlFormatForUnit(f.m_bleed, unit);
  // A step is 0.001 for inch and foot and 0.0001 for metres, which is 0.1 mm; other units use
  // 0.01.
  f.m_bleed->SetIncrement(unit == UNIT_INCH || unit == UNIT_FOOT ? 0.001 : unit == UNIT_M ? 0.0001 : 0.01);
  f.m_repeatUnit->SetLabel(units.GetUnitName());
  // The repeat and distance fields keep their millimetres across the change of unit.
  const auto before = [&](const wxSpinCtrlDbl* field) {
    return ConvertToMillimetres(field->GetValue(), units.GetPreviousUnit());
  };
  // The three values are read before the ranges and formats change, while the fields still hold
  // numbers in the previous unit. A 1 typed under inches becomes 25.4 mm here and is then shown in
  // the new unit.
  const double horizontal = before(f.m_repeatHorizontal);
  const double vertical = before(f.m_repeatVertical);
  const double distance = before(f.m_distance);
  // The new range has to be in place before the value is shown, or a number valid in the new unit
  // could lie outside the old limits.
  SetupRepeatSpins();
  ShowMm(f.m_repeatHorizontal, horizontal);
  ShowMm(f.m_repeatVertical, vertical);
  SetupDistanceSpin();
  ShowMm(f.m_distance, distance);
  f.FitLabels();
  f.Layout();
  // From here on the user's edits are stored again; the change of unit itself has written nothing
  // to the ticket.
  m_ready = true;
}

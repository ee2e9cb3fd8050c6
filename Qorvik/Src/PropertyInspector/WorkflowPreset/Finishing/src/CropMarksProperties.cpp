/*
 * Shows the crop-mark settings of one ticket in a form and stores the user's changes through
 * m_adapter. UpdateProperties binds the adapter to the ticket, then Reload and Load copy stored
 * values into the controls, while event handlers carry edits the other way. Both directions share
 * m_handling, which is false while code fills fields, so that handlers testing it don't store
 * those values as edits. Key changes arrive in OnKeyChanged, which reloads the panel or refreshes
 * the warning. What the constructor registers, the destructor has to remove.
 */
#include "Finishing/CropMarksProperties.h"

#include <cmath>
#include <initializer_list>
#include <iterator>
#include <vector>

#include <Quillet/Quillet.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

#include "CropMarksSupport.h"
#include "CustomControl/ColorPicker.h"
#include "CustomControl/Labels.h"
#include "Event/ServerNotification.h"
#include "Event/ViewEvents.h"
#include "Finishing/CropMarksForm.h"
#include "HelperClass/SpinCtrlUnits.h"
#include "HelperClass/UiResources.h"
#include "HelperClass/UnitConverter.h"
#include "HelperClass/WindowLabels.h"
#include "Localization/TranslationDictionary.h"
#include "Preset/Preset_UI.h"
#include "PropertiesBase/PropertyEvents.h"
#include "SpinControl/SpinCtrlDbl.h"

using namespace crop_marks;

namespace {

constexpr int kCropMarkPresetType = 21;
constexpr int kPresetNotificationId = 1000038;
constexpr int kPresetListNotificationId = 1000037;
// One spelling of the key serves three places: the preset control's Init, the list of listened
// keys and the comparison in OnKeyChanged that reloads the panel.
constexpr const char* kPresetIdKey = "Edit/CropMark/PresetId";
// White ink is drawn in this grey on the screen.
constexpr unsigned char kWhiteInkGrey = 200;

// Handed over as a bare pointer without a count, so the closing nullptr marks the end and a new
// key has to go before it.
const char* const kCropMarksPresetKeys[] = {"Edit/CropMark/LimitToCollection",
                                            "Edit/CropMark/Type",
                                            "Edit/CropMark/WidthUnit",
                                            "Edit/CropMark/WidthUnit",
                                            "Edit/CropMark/ColorType",
                                            "Edit/CropMark/Color/Red",
                                            "Edit/CropMark/Color/Green",
                                            "Edit/CropMark/Color/Blue",
                                            "Edit/CropMark/Width",
                                            "Edit/CropMark/Length",
                                            "Edit/CropMark/VerticalWidth",
                                            "Edit/CropMark/KIPCut/JobOffsetTopMM",
                                            "Edit/CropMark/KIPCut/JobOffsetBottomMM",
                                            "Edit/CropMark/KIPCut/PrintSingleVerticalLine",
                                            "Edit/CropMark/CutSlug",
                                            "Edit/CropMark/Gap",
                                            "Edit/CropMark/OffsetLeftMM",
                                            "Edit/CropMark/OffsetRightMM",
                                            "Edit/CropMark/OffsetTopMM",
                                            "Edit/CropMark/OffsetBottomMM",
                                            "Edit/CropMark/BleedLeftMM",
                                            "Edit/CropMark/BleedRightMM",
                                            "Edit/CropMark/BleedTopMM",
                                            "Edit/CropMark/BleedBottomMM",
                                            "Edit/CropMark/BleedingType",
                                            nullptr};

// Used for registering and for unregistering, and closed by nullptr like the list above. A key
// that OnKeyChanged compares with must stand here too, or the panel isn't told of its change;
// Edit/CropMark/Width, for example, lets the warning follow a new width.
const char* const kCropMarksListenedKeys[] = {"Edit/CropMark/Length",
                                              "Edit/CropMark/Width",
                                              "Edit/CropMark/Type",
                                              "Edit/CropMark/WidthUnit",
                                              "Edit/CropMark/RepeatVertical",
                                              "Edit/CropMark/CountY",
                                              "Edit/CropMark/Gap",
                                              "Edit/CropMark/VerticalWidth",
                                              "Edit/CropMark/KIPCut/JobOffsetTopMM",
                                              "Edit/CropMark/KIPCut/JobOffsetBottomMM",
                                              "Edit/CropMark/KIPCut/PrintSingleVerticalLine",
                                              "Edit/CropMark/CutSlug",
                                              "Edit/CropMark/BleedLeftMM",
                                              "Edit/CropMark/BleedRightMM",
                                              "Edit/CropMark/BleedTopMM",
                                              "Edit/CropMark/BleedBottomMM",
                                              "Edit/CropMark/Color/Red",
                                              "Edit/CropMark/Color/Green",
                                              "Edit/CropMark/Color/Blue",
                                              "ContourCutting/PrintState",
                                              "Edit/CropMark/Dependent/PrintState",
                                              "Workflow/ConnectedPrinter/ID",
                                              "Edit/CropMark/ColorType",
                                              "Workflow/Tiling/Active",
                                              kPresetIdKey,
                                              nullptr};

// Pairs a control's window id with the text key of its label. Some ids, such as 1002 and 1033,
// also stand in the event table, so renumbering a control means changing both tables. The count is
// passed along with this table, so it needs no closing entry.
const WINDOW_LABEL_ENTRY kLabels[] = {
    {1002, "Limit to collection"},     {1033, "cut fixed media slug"}, {1020, "kHorizontalLineThickness"},
    {1003, "Type"},                    {1006, "Color"},                {1010, "kLineThickness"},
    {1013, "kLineLength"},             {1035, "kDistanceToJob"},       {1040, "iCutBleeding"},
    {1031, "Default"},                 {1024, "Offset"},               {1032, "kPrintSingleVerticalLine"},
    {1007, "kLine_Color"},             {1008, "WHITE_INK"},            {1041, "kCutImage"},
    {1042, "kAddFrame"},
};

// Returned by value, so the caller has to keep the vector in a variable while its data pointer is
// in use. The -1 closes the list because only the pointer is passed on.
std::vector<int> CropMarksEventIds() {
  return {kPresetListNotificationId, kPresetNotificationId, wxEVT_UNIT_CHANGED, VT_EVT_SERVER_NOTIFICATION, -1};
}

}  // namespace

// The controls belong to m_form, yet the panel handles their events, because wxWidgets command
// events climb from a control to its parent windows. The distance is taken on commit and not on
// each text change, since it also moves the lower limit of the bleeds, which a half-typed number
// would shift.
wxBEGIN_EVENT_TABLE(QorvikFinishingCropMarksProperties, SubPropertiesPanelBase)
  EVT_CHECKBOX(1002, QorvikFinishingCropMarksProperties::OnLimitToCollection)
  EVT_CHOICE(1004, QorvikFinishingCropMarksProperties::OnTypeChanged)
  EVT_COMMAND(1009, EVT_VARNOCK_COLOR_CHANGED, QorvikFinishingCropMarksProperties::OnColourPicked)
  EVT_CHECKBOX(1033, QorvikFinishingCropMarksProperties::OnCutSlug)
  EVT_TEXT(1011, QorvikFinishingCropMarksProperties::OnWeight)
  EVT_TEXT(1022, QorvikFinishingCropMarksProperties::OnHorizontalThickness)
  EVT_TEXT(1018, QorvikFinishingCropMarksProperties::OnVerticalThickness)
  EVT_TEXT(1026, QorvikFinishingCropMarksProperties::OnJobOffsetTop)
  EVT_TEXT(1029, QorvikFinishingCropMarksProperties::OnJobOffsetBottom)
  EVT_BUTTON(1031, QorvikFinishingCropMarksProperties::OnDefault)
  EVT_CHECKBOX(1032, QorvikFinishingCropMarksProperties::OnSingleVerticalLine)
  EVT_TEXT(1014, QorvikFinishingCropMarksProperties::OnLength)
  EVT_COMMAND(1037, wxEVT_SPINCTRLDBL_COMMIT, QorvikFinishingCropMarksProperties::OnDistanceCommitted)
  EVT_TEXT(1045, QorvikFinishingCropMarksProperties::OnBleedChanged)
  EVT_TEXT(1046, QorvikFinishingCropMarksProperties::OnBleedChanged)
  EVT_TEXT(1049, QorvikFinishingCropMarksProperties::OnBleedChanged)
  EVT_TEXT(1050, QorvikFinishingCropMarksProperties::OnBleedChanged)
  EVT_RADIOBUTTON(1007, QorvikFinishingCropMarksProperties::OnColourType)
  EVT_RADIOBUTTON(1008, QorvikFinishingCropMarksProperties::OnColourType)
  EVT_COMMAND_RANGE(UNIT_MM, UNIT_FOOT, wxEVT_UNIT_CHANGED, QorvikFinishingCropMarksProperties::OnUnitChanged)
  EVT_COMMAND(wxID_ANY, VT_EVT_UPDATE_VIEW, QorvikFinishingCropMarksProperties::OnKeyChanged)
  EVT_COMMAND(kRefreshListsEventId, wxEVT_REFRESH_LISTS, QorvikFinishingCropMarksProperties::OnNamesRefresh)
  EVT_RIGHT_DOWN(QorvikFinishingCropMarksProperties::OnRightDown)
  EVT_RADIOBUTTON(1041, QorvikFinishingCropMarksProperties::OnBleedingType)
  EVT_RADIOBUTTON(1042, QorvikFinishingCropMarksProperties::OnBleedingType)
wxEND_EVENT_TABLE()

QorvikFinishingCropMarksProperties::QorvikFinishingCropMarksProperties(wxWindow* parent, wxWindowID id,
                                                                       const wxPoint& pos, const wxSize& size,
                                                                       int view)
    : SubPropertiesPanelBase(parent, id, pos, size), m_view(view) {
  QTRACE_SCOPE();
  SetLabel("QorvikFinishingCropMarksProperties");
  auto* const sizer = new wxBoxSizer(wxVERTICAL);
  // The parent window owns the form and deletes it, so the destructor has nothing to do for it.
  // The sizer likewise belongs to the window after SetSizer.
  m_form = new CQorvikCropMarks(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL);
  m_form->SetBackgroundColour(GetBackgroundColour());
  sizer->Add(m_form, 1, wxEXPAND);
  SetSizer(sizer);
  CQorvikCropMarks& f = *m_form;

  const int32_t unit = GetUnitConverter().GetUnit();
  // These limits are in millimetres whatever unit is displayed. They have to contain the values
  // that OnDefault fills in: 20 lies within 0 to 48, 50 within 0 to 120, 2 within 0 to 10 and 6
  // within 3 to 12.
  SetRangeMm(f.m_offsetTop, 0, 48);
  SetRangeMm(f.m_offsetBottom, 0, 120);
  SetRangeMm(f.m_vertical, 0, 10);
  SetRangeMm(f.m_horizontal, 3, 12);
  for (wxSpinCtrlDbl* field : {f.m_offsetTop, f.m_offsetBottom, f.m_vertical, f.m_horizontal, f.m_distance}) {
    SetSpinCtrlFormatForUnit(field, unit);
    field->SetIncrement(0.1);
  }
  SetLengthFormat(f.m_length);
  // The bleeds get a format here but no range; for type 38 CheckBleedMinimum sets one, because it
  // depends on the distance.
  for (wxSpinCtrlDbl* field : {f.m_bleedLeft, f.m_bleedRight, f.m_bleedTop, f.m_bleedBottom, f.m_weight})
    SetSpinCtrlFormatForUnit(field, unit);

  if (f.m_presetUI)
    f.m_presetUI->Init(kCropMarkPresetType, kCropMarksPresetKeys, "Edit/CropMark/PresetName", kPresetIdKey,
                       "Edit/CropMark/LastModifiedTime", "Edit/CropMark/CreatedTime", kPresetNotificationId, nullptr);
  // The choice needs its entries before the first Load, which looks the stored type up by name and
  // can select only what is listed.
  FillTypeNames();
  // Every unit label names the display unit from the start, not only after a unit change.
  for (wxStaticText* label : std::initializer_list<wxStaticText*>{
           f.m_horizontalUnit, f.m_verticalUnit, f.m_offsetBottomUnit, f.m_offsetTopUnit, f.m_weightUnit,
           f.m_lengthUnit, f.m_distanceUnit, f.m_bleedUnitLeft, f.m_bleedUnitRight})
    label->SetLabel(GetUnitConverter().GetUnitName());
  TranslateWindowLabels(this, kLabels, static_cast<int>(std::size(kLabels)));
  // From here on the panel can be told of key changes, so this comes after m_form and its fields
  // exist, which OnKeyChanged uses.
  RegisterKeyListeners(kCropMarksListenedKeys, this);
  const std::vector<int> events = CropMarksEventIds();
  RegisterForEvents(events.data(), this);

  const struct {
    wxStaticBitmap* picture;
    const char* file;
  } pictures[] = {{f.m_warning, "ProductionBitmapsFunc_46.png"},
                  {f.m_verticalPicture, "ProductionBitmapsFunc_62.png"},
                  {f.m_horizontalPicture, "ProductionBitmapsFunc_61.png"},
                  {f.m_offsetTopPicture, "ProductionBitmapsFunc_29.png"},
                  {f.m_bleedTopPicture, "ProductionBitmapsFunc_29.png"},
                  {f.m_offsetBottomPicture, "ProductionBitmapsFunc_26.png"},
                  {f.m_bleedBottomPicture, "ProductionBitmapsFunc_26.png"},
                  {f.m_distancePicture, "ProductionBitmapsFunc_60.png"},
                  {f.m_bleedLeftPicture, "ProductionBitmapsFunc_27.png"},
                  {f.m_bleedRightPicture, "ProductionBitmapsFunc_28.png"},
                  {f.m_fotobaPicture, "ProductionBitmapsFunc_50.png"}};
  for (const auto& p : pictures) p.picture->SetBitmap(LoadProductionIcon(p.file, wxBITMAP_TYPE_PNG));
  // Hidden before the layout; UpdateWarning shows it again when the stored values call for it.
  f.m_warning->Hide();
  f.FitLabels();
  f.Layout();
}

// Takes the panel off both lists with the same tables the constructor used. An entry left behind
// would refer to a deleted window.
QorvikFinishingCropMarksProperties::~QorvikFinishingCropMarksProperties() {
  UnregisterKeyListeners(kCropMarksListenedKeys, this);
  const std::vector<int> events = CropMarksEventIds();
  UnregisterFromEvents(events.data(), this);
}

// Asks through an adapter of its own, so the answer is for the panel's current ticket even if
// m_adapter hasn't been set to it yet, and m_adapter is left as it was. Just the state 1 counts as
// active.
bool QorvikFinishingCropMarksProperties::IsActiveInTicket() {
  ProductionAdapter adapter;
  adapter.SetTicket(GetTicketType(), GetTicketId());
  return adapter.GetCropMarkPrintState() == 1;
}

// One spot colour of any name on the connected device is enough for true, as the list is only
// tested for being empty. False makes ShownColourType fall back to line colour.
bool QorvikFinishingCropMarksProperties::DoesConnectedDeviceSupportWhiteInk() {
  std::vector<wxString> spots;
  m_adapter.GetConnectedDeviceSpotColors(spots);
  if (spots.empty()) return false;
  QLOG(6, "QorvikFinishingCropMarksProperties::DoesConnectedDeviceSupportWhiteInk(): Device supported white ink");
  return true;
}

// Gives the type selected on screen. It can differ from the stored one, for example when Load
// meets a stored type that the choice doesn't offer and keeps the old selection.
int QorvikFinishingCropMarksProperties::ChosenType() {
  return m_adapter.GetCropMarkTypeFromName(m_form->m_typeChoice->GetStringSelection());
}

void QorvikFinishingCropMarksProperties::UpdateProperties() {
  // The ticket has to be set before anything is read, since the reads below and those in Reload go
  // through this adapter.
  m_adapter.SetTicket(GetTicketType(), GetTicketId());
  wxString name;
  int presetId = -1;
  m_adapter.GetCropMarkPreset(name, presetId);
  if (m_form->m_presetUI) {
    m_form->m_presetUI->SelectPresetById(presetId);
    m_form->m_presetUI->SetTicket(GetTicketType(), GetTicketId());
  }
  NotifyFoldPanelEnabled(true);
  if (!IsEnabled()) EnablePanelTree(this, this, true);
  Reload();
}

void QorvikFinishingCropMarksProperties::Reload() {
  // Closed until the end, because filling the fields can raise the same events as typing. The last
  // line sets it to true outright, whatever it held on entry, so the panel accepts input after
  // each load.
  m_handling = false;
  m_weightRefresh = false;
  // Both caches go back to -1 so that numbers from the ticket shown before aren't taken for this
  // one's.
  m_cachedWeight = -1;
  m_cachedBleeds = {-1, -1, -1, -1};
  NotifyFoldPanelEnabled(true);
  NotifyFoldPanelChecked(m_adapter.GetCropMarkPrintState() > 0);
  m_form->m_limitToCollection->SetValue(m_adapter.GetCropMarkLimitToCollection());
  Load();
  UpdateWarning();
  if (m_form->m_presetUI) {
    wxString name;
    int presetId = -1;
    m_adapter.GetCropMarkPreset(name, presetId);
    m_form->m_presetUI->SelectPresetById(presetId);
  }
  m_handling = true;
}

// The order matters here: the picker first gets the stored colour, and ShowWhiteInkFallback may
// then replace it with black. Reload calls this with m_handling closed.
void QorvikFinishingCropMarksProperties::Load() {
  CQorvikCropMarks& f = *m_form;
  int red = 0, green = 0, blue = 0;
  m_adapter.GetCropMarkColor(red, green, blue);
  f.m_colourPicker->SetColour(wxColour(red, green, blue, 255));

  const int stored = m_adapter.GetCropMarkType();
  // The type is turned into its name because the choice is searched by text. The name for none is
  // displayed as Standard, but the layout below still follows the stored name.
  const wxString name = m_adapter.GetCropMarkTypeName(stored);
  // A type the choice does not offer leaves the selection as it was.
  const int entry = f.m_typeChoice->FindString(name == TranslateKey("kNone") ? TranslateKey("Standard") : name, true);
  if (entry != wxNOT_FOUND) f.m_typeChoice->SetSelection(entry);
  ApplyTypeLayout(m_adapter.GetCropMarkPrintState() > 0, m_adapter.GetCropMarkTypeFromName(name));
  if (IsFotoba(stored)) LoadFotoba();
  UpdateWarning();
  ShowWhiteInkFallback();
  SelectColourRadio();
  SetVerticalLabel(stored);
}

// Gives the colour type to display: a stored 1 becomes 0 when the device has no white ink and
// stays 1 when it has. The other methods compare the result with the stored type to find out
// whether the fallback applies. The device isn't asked when 0 is stored.
int QorvikFinishingCropMarksProperties::ShownColourType() {
  const int stored = m_adapter.GetCropMarkColorType();
  return stored != 0 && !DoesConnectedDeviceSupportWhiteInk() ? 0 : stored;
}

// Changes just the picker and leaves the ticket alone, so showing a ticket on a device without
// white ink doesn't lose the stored choice.
void QorvikFinishingCropMarksProperties::ShowWhiteInkFallback() {
  if (ShownColourType() != m_adapter.GetCropMarkColorType()) m_form->m_colourPicker->SetColour(*wxBLACK);
}

// Unlike ShowWhiteInkFallback, this also writes black and colour type 0 to the ticket. Afterwards
// the shown and stored types agree, so a second call returns at once.
void QorvikFinishingCropMarksProperties::ApplyWhiteInkFallback(bool notify) {
  if (ShownColourType() == m_adapter.GetCropMarkColorType()) return;
  m_form->m_colourPicker->SetColour(*wxBLACK);
  m_adapter.SetCropMarkColor(0, 0, 0, notify);
  m_adapter.SetCropMarkColorType(0, notify);
}

// A colour type other than 0 or 1 sets neither button and leaves them as they were.
void QorvikFinishingCropMarksProperties::SelectColourRadio() {
  const int colourType = ShownColourType();
  if (colourType == 0) m_form->m_lineColour->SetValue(true);
  if (colourType == 1) m_form->m_whiteInk->SetValue(true);
}

// Only type 38 gets the vertical thickness text. The remaining FOTOBA types 5, 17 and 18 get the
// single line text, as do the types outside that family.
void QorvikFinishingCropMarksProperties::SetVerticalLabel(int type) {
  m_form->m_verticalText->SetLabel(TranslateKey(type == kFotoba ? "kVerticalLineThickness" : "Fotoba single line"));
}

// Reads the ticket and not the fields, so it has to run after a value was stored. Just type 4 with
// a width above its length is invalid: width 6 with length 5 shows the picture, 5 with 5 hides it.
// The layout is redone because showing or hiding the picture changes the room it needs.
void QorvikFinishingCropMarksProperties::UpdateWarning() {
  wxStaticBitmap* const warning = m_form->m_warning;
  const bool invalid =
      m_adapter.GetCropMarkType() == 4 && m_adapter.GetCropMarkWidth() > m_adapter.GetCropMarkLength();
  warning->SetToolTip(invalid ? TranslateKey("kInvalid settings for cropmarks detected.") : wxString());
  warning->Show(invalid);
  m_form->Layout();
}

void QorvikFinishingCropMarksProperties::OnFinishing_Crop_CheckBox_Changed(bool on) {
  m_adapter.SetTicket(GetTicketType(), GetTicketId());
  // Handling stays closed while ApplyActiveState runs, so that field changes made by code aren't
  // stored as edits.
  m_handling = false;
  const int type = ChosenType();
  if (on) {
    m_adapter.SetCropMarkPrintState(1);
    ApplyActiveState(type);
    // Switching the marks on must not leave type 0 in the ticket, so it becomes 1; a type already
    // chosen is kept.
    if (m_adapter.GetCropMarkType() == 0) m_adapter.SetCropMarkType(1);
  } else {
    QLOG(4, "QorvikFinishingCropMarksProperties::OnFinishing_Crop_CheckBox_Changed(), called with false");
    m_adapter.SetCropMarkPrintState(0);
    ApplyActiveState(type);
  }
  m_handling = true;
}

void QorvikFinishingCropMarksProperties::OnTypeChanged(wxCommandEvent&) {
  if (!m_handling) return;
  CQorvikCropMarks& f = *m_form;
  // Read before the new type is stored. Afterwards the adapter would give the new type, and a
  // change away from FOTOBA couldn't be recognised.
  const int previous = m_adapter.GetCropMarkType();
  const wxString name = f.m_typeChoice->GetStringSelection();
  const int chosen = m_adapter.GetCropMarkTypeFromName(name);
  if (IsFotoba(chosen)) {
    m_adapter.SetCropMarkTypeByName(name);
    // With cut image selected, ApplyBleedRule may have stored the bleeds as negative numbers. The
    // sign is taken off here, so -3 becomes 3.
    if (f.m_cutImage->GetValue()) {
      double left = 0, right = 0, top = 0, bottom = 0;
      m_adapter.GetCropMarkBleed(left, right, top, bottom);
      m_adapter.SetCropMarkBleed(std::fabs(left), std::fabs(right), std::fabs(top), std::fabs(bottom));
    }
    ApplyFotobaDefaults();
  } else {
    m_adapter.SetCropMarkTypeByName(name);
    // Stored width and offset are shared by the type families. A FOTOBA width such as 6 mm would
    // carry over as the line weight, so leaving that family sets 0.5 mm and an offset of 5 mm,
    // with the cached weight kept in step. A change between two other types keeps both values.
    if (IsFotoba(previous)) {
      m_adapter.SetCropMarkWidth(0.5);
      m_cachedWeight = 0.5;
      m_adapter.SetCropMarkOffset(5);
    }
  }
  f.Layout();
  PostRelayout();
  ApplyTypeLayout(true, chosen);
  SetVerticalLabel(m_adapter.GetCropMarkType());
}

// Stores the four bleeds with the sign that the bleeding type asks for. A field showing 3 is
// stored as 3 when add frame is selected and as -3 when it isn't. Type 38 keeps the sign as
// entered, because its fields may go below zero.
void QorvikFinishingCropMarksProperties::ApplyBleedRule() {
  CQorvikCropMarks& f = *m_form;
  std::array<double, 4> bleeds{ValueMm(f.m_bleedLeft), ValueMm(f.m_bleedRight), ValueMm(f.m_bleedTop),
                               ValueMm(f.m_bleedBottom)};
  // The cache holds the numbers as the fields show them, so it is filled before the sign is
  // turned.
  m_cachedBleeds = bleeds;
  if (ChosenType() != kFotoba && !f.m_addFrame->GetValue())
    for (double& bleed : bleeds) bleed = -bleed;
  m_adapter.SetCropMarkBleed(bleeds[kLeft], bleeds[kRight], bleeds[kTop], bleeds[kBottom]);
}

// Raises a bleed to its lower limit, then stores all four. A disabled field is left alone. The
// test of m_handling also keeps the SetValue below from coming back here through OnBleedChanged.
void QorvikFinishingCropMarksProperties::CheckBleedMinimum(wxSpinCtrlDbl* field) {
  if (!m_handling || !field->IsEnabled()) return;
  double minimum = field->GetMin();
  // For type 38 the distance and the bleed together must reach at least 1 mm, so the limit is 1
  // minus the distance: 4 mm gives -3 and 0 mm gives 1. It is read back with GetMin so that it
  // compares directly with GetValue.
  if (ChosenType() == kFotoba) {
    FlagOff closed(m_handling);
    SetRangeMm(field, 1 - ValueMm(m_form->m_distance), 5000);
    minimum = field->GetMin();
  }
  if (minimum > field->GetValue()) {
    FlagOff closed(m_handling);
    field->SetValue(minimum);
  }
  ApplyBleedRule();
}

// One handler serves the four fields and the event's id tells which was edited. Just that field is
// checked, though ApplyBleedRule then stores all of them.
void QorvikFinishingCropMarksProperties::OnBleedChanged(wxCommandEvent& event) {
  CQorvikCropMarks& f = *m_form;
  for (wxSpinCtrlDbl* field : {f.m_bleedTop, f.m_bleedBottom, f.m_bleedLeft, f.m_bleedRight})
    if (field->GetId() == event.GetId()) CheckBleedMinimum(field);
}

void QorvikFinishingCropMarksProperties::OnDistanceCommitted(wxCommandEvent&) {
  if (!m_handling) return;
  CQorvikCropMarks& f = *m_form;
  if (f.m_distance->IsEnabled()) m_adapter.SetCropMarkOffset(ValueMm(f.m_distance));
  // The FOTOBA minimum of the bleeds follows the new distance.
  for (wxSpinCtrlDbl* field : {f.m_bleedTop, f.m_bleedBottom, f.m_bleedLeft, f.m_bleedRight}) CheckBleedMinimum(field);
}

void QorvikFinishingCropMarksProperties::OnLimitToCollection(wxCommandEvent&) {
  m_adapter.SetCropMarkLimitToCollection(m_form->m_limitToCollection->GetValue());
}

void QorvikFinishingCropMarksProperties::OnCutSlug(wxCommandEvent&) {
  m_adapter.SetCropMarkCutSlug(m_form->m_cutSlug->GetValue() ? 1 : 0);
}

void QorvikFinishingCropMarksProperties::OnColourPicked(wxCommandEvent&) {
  const wxColour colour = m_form->m_colourPicker->GetColour();
  m_adapter.SetCropMarkColor(colour.Red(), colour.Green(), colour.Blue(), true);
  // A colour picked for white ink shown as line colour makes it line colour.
  if (ShownColourType() != m_adapter.GetCropMarkColorType()) m_adapter.SetCropMarkColorType(0, true);
}

// Both radio buttons end here, and the state of m_lineColour decides. Each branch brings the
// picker, the stored colour and the stored colour type into line with each other.
void QorvikFinishingCropMarksProperties::OnColourType(wxCommandEvent&) {
  CQorvikCropMarks& f = *m_form;
  if (f.m_lineColour->GetValue()) {
    int red = 0, green = 0, blue = 0;
    m_adapter.GetCropMarkColor(red, green, blue);
    const bool whiteInkGrey = red == kWhiteInkGrey && green == kWhiteInkGrey && blue == kWhiteInkGrey;
    // The grey of 200, 200, 200 was put in by white ink and not picked by the user, so it turns to
    // black. With colour type 0 the same grey may have been picked and is kept, which is why the
    // type is tested before it is set to 0 below.
    if (whiteInkGrey && m_adapter.GetCropMarkColorType() != 0) red = green = blue = 0;
    f.m_colourPicker->SetColour(wxColour(red, green, blue, 255));
    f.m_colourPicker->Enable();
    m_adapter.SetCropMarkColor(red, green, blue, true);
    m_adapter.SetCropMarkColorType(0, true);
  } else {
    m_adapter.SetCropMarkColor(kWhiteInkGrey, kWhiteInkGrey, kWhiteInkGrey, true);
    f.m_colourPicker->SetColour(wxColour(kWhiteInkGrey, kWhiteInkGrey, kWhiteInkGrey, 255));
    // White ink has a fixed screen colour, so there is nothing to pick until line colour is
    // selected again.
    f.m_colourPicker->Disable();
    m_adapter.SetCropMarkColorType(1, true);
  }
}

void QorvikFinishingCropMarksProperties::OnWeight(wxCommandEvent&) {
  // m_weightRefresh is a second guard for this field, so its text can be refreshed without storing
  // it even while m_handling is open.
  if (!m_handling || m_weightRefresh || !m_form->m_weight->IsEnabled()) return;
  m_cachedWeight = ValueMm(m_form->m_weight);
  m_adapter.SetCropMarkWidth(m_cachedWeight);
}

void QorvikFinishingCropMarksProperties::OnLength(wxCommandEvent&) {
  if (!m_handling || !m_form->m_length->IsEnabled()) return;
  // Stored in millimetres whatever unit the field displays, as in the other number handlers.
  m_adapter.SetCropMarkLength(ValueMm(m_form->m_length));
}

// Writes the same stored width as OnWeight, so the two fields are two views of one value.
void QorvikFinishingCropMarksProperties::OnHorizontalThickness(wxCommandEvent&) {
  if (m_handling) m_adapter.SetCropMarkWidth(ValueMm(m_form->m_horizontal));
}

void QorvikFinishingCropMarksProperties::OnVerticalThickness(wxCommandEvent&) {
  if (m_handling) m_adapter.SetCropMarkVerticalWidth(ValueMm(m_form->m_vertical));
}

void QorvikFinishingCropMarksProperties::OnJobOffsetTop(wxCommandEvent&) {
  if (m_handling) m_adapter.SetKIPCutJobOffsetTop(ValueMm(m_form->m_offsetTop));
}

void QorvikFinishingCropMarksProperties::OnJobOffsetBottom(wxCommandEvent&) {
  if (m_handling) m_adapter.SetKIPCutJobOffsetBottom(ValueMm(m_form->m_offsetBottom));
}

void QorvikFinishingCropMarksProperties::OnSingleVerticalLine(wxCommandEvent&) {
  if (m_handling) m_adapter.SetKIPCutPrintSingleVerticalLine(m_form->m_singleLine->GetValue() ? 1 : 0);
}

// The fields keep their numbers, and ApplyBleedRule stores them again with the new sign: a bleed
// of 3 goes from -3 to 3 when add frame replaces cut image. For type 38 the numbers stay the same.
void QorvikFinishingCropMarksProperties::OnBleedingType(wxCommandEvent&) {
  if (!m_handling) return;
  m_adapter.SetCropMarkBleedingType(m_form->m_cutImage->GetValue() ? 1 : 0);
  ApplyBleedRule();
}

void QorvikFinishingCropMarksProperties::OnDefault(wxCommandEvent&) {
  if (!m_handling) return;
  CQorvikCropMarks& f = *m_form;
  {
    // The fields are filled with handling closed, and the ticket is written below. Otherwise each
    // field's event would store its value at once, and the bleeds would be checked while only some
    // of the defaults were in place.
    FlagOff closed(m_handling);
    ShowMm(f.m_vertical, 2);
    ShowMm(f.m_horizontal, 6);
    ShowMm(f.m_offsetTop, 20);
    ShowMm(f.m_offsetBottom, 50);
    f.m_singleLine->SetValue(false);
    ShowMm(f.m_distance, 4);
    for (wxSpinCtrlDbl* bleed : {f.m_bleedLeft, f.m_bleedRight, f.m_bleedTop, f.m_bleedBottom}) ShowMm(bleed, 0);
  }
  // These numbers must match the ones put into the fields above, since nothing copies them over: 6
  // is the horizontal thickness and 2 the vertical one.
  m_adapter.SetCropMarkWidth(6);
  m_adapter.SetCropMarkVerticalWidth(2);
  m_adapter.SetKIPCutJobOffsetTop(20);
  m_adapter.SetKIPCutJobOffsetBottom(50);
  m_adapter.SetKIPCutPrintSingleVerticalLine(0);
  m_adapter.SetCropMarkOffset(4);
  // Zero has no sign to turn, so the bleeds can be written without ApplyBleedRule.
  m_adapter.SetCropMarkBleed(0, 0, 0, 0);
}

void QorvikFinishingCropMarksProperties::OnKeyChanged(wxCommandEvent& command) {
  const auto* const event = dynamic_cast<const UpdateViewEvent*>(&command);
  // Drops events of another class, for which the cast gives null, and events that concern another
  // ticket.
  if (!event || event->GetTicketId() != GetTicketId()) return;
  const wxString key = event->GetKey();
  if (key == "Workflow/Tiling/Active") {
    UpdateProperties();
    return;
  }
  if (key == kPresetIdKey && event->GetTicketType() == GetTicketType()) {
    // A preset was applied; it keeps its reference, so this writes without telling the views.
    ApplyWhiteInkFallback(false);
    Reload();
    m_form->Layout();
    PostRelayout();
  }
  const wxScopedCharBuffer utf8 = key.utf8_str();
  // RemoveListenedKey stands first so that it runs for each key that gets this far. With the
  // operands swapped it would be skipped for keys other than these three.
  if (!RemoveListenedKey(utf8.data()) &&
      (key == "Edit/CropMark/Length" || key == "Edit/CropMark/Width" || key == "Edit/CropMark/Type"))
    UpdateWarning();
}

void QorvikFinishingCropMarksProperties::OnNamesRefresh(wxCommandEvent&) { FillTypeNames(); }

// Runs once from the constructor and again on each refresh event, so the names can change while
// the panel is open.
void QorvikFinishingCropMarksProperties::FillTypeNames() {
  wxArrayString names;
  m_adapter.GetCropMarkTypeNames(names);
  FillChoiceWithMapper(m_form->m_typeChoice, names, wxEmptyString, nullptr);
}

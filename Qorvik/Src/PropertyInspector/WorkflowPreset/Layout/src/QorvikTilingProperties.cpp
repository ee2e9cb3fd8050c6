/*
 * Lets the user edit the tiling settings of one ticket and keeps panel and ticket in step. Values
 * travel from ticket to controls through RefreshFromTicket, and back through one handler per
 * control, which attaches m_adapter to the current ticket and writes a single key or a small
 * group. Lengths are stored in millimetres but shown in the user's unit, so they are converted on
 * each crossing. The shared flag m_handlersArmed stays false while code fills the controls, which
 * keeps handlers from writing those values back. Ticket notifications return through OnKeyChanged,
 * which can refresh the panel and discards a manual tile layout that no longer fits.
 */
#include "Layout/QorvikTilingProperties.h"

#include <cmath>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/valtext.h>

#include "Adapter/MarquillColorVerifierAdapter.h"
#include "Adapter/SupportedFeatureAdapter.h"
#include "Adapter/ToUpperLocaleAware.h"
#include "CustomControl/Labels.h"
#include "CustomControl/VarnockTextCtrl.h"
#include "Dialogs/InfoPopup.h"
#include "Event/ViewEvents.h"
#include "HelperClass/SpinCtrlUnits.h"
#include "HelperClass/UiResources.h"
#include "HelperClass/UnitConverter.h"
#include "HelperClass/WindowLabels.h"
#include "Layout/TilingTabForm.h"
#include "Localization/TranslationDictionary.h"
#include "Preset/Preset_UI.h"
#include "PropertiesBase/PropertyEvents.h"
#include "Quillet/Quillet.h"
#include "SpinControl/SpinCtrlDbl.h"
#include "TilingOverlapDlg/TilingOverlapDialogOpener.h"

namespace {

// One inch. It is both the lower limit of the size fields and the size given to a custom tile that
// has none stored yet.
constexpr double kMinimumTileMm = 25.4;
// Used as the upper limit when no printable length applies, so that SetTileRange can still set a
// proper range.
constexpr double kNoLimitMm = 1000000;

// Ticket keys handed to the preset bar in SetupControls. The closing nullptr marks the end, as no
// count is passed along, so new keys go before it.
const char* const kTilingPresetKeys[] = {
    "Edit/Tiling/TilingType", "Edit/Tiling/TileWidthMM", "Edit/Tiling/TileHeightMM", "Edit/Tiling/NumberOfTilesVert",
    "Edit/Tiling/NumberOfTilesHori", "Edit/Tiling/Rotate180", "Edit/Tiling/PrintTileNumber",
    "Edit/Tiling/PrintPrinterName", "Edit/Tiling/PrintFileName", "Edit/Tiling/PrintPrinterResolution",
    "Edit/Tiling/PrintCustomText", "Edit/Tiling/PrintCustomText/Value", "Edit/Tiling/AllowNesting",
    "Edit/Tiling/AllowRotation", "Edit/Tiling/Spacing/Rows", "Edit/Tiling/Spacing/Columns",
    "Edit/Tiling/OverlapLeftMM", "Edit/Tiling/OverlapTopMM", "Edit/Tiling/OverlapRightMM",
    "Edit/Tiling/OverlapBottomMM", "Edit/Tiling/GlueTopMM", "Edit/Tiling/GlueLeftMM", "Edit/Tiling/GlueBottomMM",
    "Edit/Tiling/GlueRightMM", "Edit/Tiling/GluePrintMode", "Edit/Tiling/OverlappingMarks/Type",
    "Edit/Tiling/OverlappingMarks/Color/Red", "Edit/Tiling/OverlappingMarks/Color/Green",
    "Edit/Tiling/OverlappingMarks/Color/Blue", "Edit/Tiling/OverlappingMarks/Length",
    "Edit/Tiling/OverlappingMarks/Width", "Edit/Tiling/OverlappingMarks/WidthUnit",
    "Edit/Tiling/OverlappingMarks/Offset", "Edit/Tiling/PageWidthMM", "Edit/Tiling/PageHeightMM", nullptr};

// Ticket keys whose changes lead to OnKeyChanged. Init registers this list and the destructor
// unregisters the same one, so both stay matched when a key is added. It differs from the preset
// list: the activity flags and the preset ID appear only here, while the page size and
// GluePrintMode appear only there. The nullptr must stay last.
const char* const kTilingListenedKeys[] = {
    "Workflow/StepRepeat/Active", "Workflow/Tiling/Active", "Preset/LastModifiedTime", "Edit/Tiling/PresetID",
    "Edit/Tiling/TilingType", "Edit/Tiling/TileWidthMM", "Edit/Tiling/TileHeightMM", "Edit/Tiling/NumberOfTilesHori",
    "Edit/Tiling/NumberOfTilesVert", "Edit/Tiling/Rotate180", "Edit/Tiling/AllowNesting", "Edit/Tiling/AllowRotation",
    "Edit/Tiling/Spacing/Rows", "Edit/Tiling/Spacing/Columns", "Edit/Tiling/PrintTileNumber",
    "Edit/Tiling/PrintFileName", "Edit/Tiling/PrintPrinterName", "Edit/Tiling/PrintPrinterResolution",
    "Edit/Tiling/PrintCustomText", "Edit/Tiling/PrintCustomText/Value", "Edit/Tiling/PrintCustomText/Color/Red",
    "Edit/Tiling/PrintCustomText/Color/Green", "Edit/Tiling/PrintCustomText/Color/Blue", "Edit/Tiling/OverlapLeftMM",
    "Edit/Tiling/OverlapTopMM", "Edit/Tiling/OverlapRightMM", "Edit/Tiling/OverlapBottomMM", "Edit/Tiling/GlueTopMM",
    "Edit/Tiling/GlueLeftMM", "Edit/Tiling/GlueBottomMM", "Edit/Tiling/GlueRightMM",
    "Edit/Tiling/OverlappingMarks/Type", "Edit/Tiling/OverlappingMarks/Width",
    "Edit/Tiling/OverlappingMarks/WidthUnit", "Edit/Tiling/OverlappingMarks/Length",
    "Edit/Tiling/OverlappingMarks/Offset", "Edit/Tiling/OverlappingMarks/Color/Red",
    "Edit/Tiling/OverlappingMarks/Color/Green", "Edit/Tiling/OverlappingMarks/Color/Blue", nullptr};

// The manual tile layout, dropped whenever the tiling settings change.
const char* const kManualTileKeys[] = {"Edit/Tiling/Tile/LeftMM",  "Edit/Tiling/Tile/TopMM",
                                       "Edit/Tiling/Tile/RightMM", "Edit/Tiling/Tile/BottomMM",
                                       "Edit/Tiling/Tile/Print",   "Edit/Tiling/Tile/Locked",
                                       "Edit/Tiling/Tile/Rotate180", "Edit/Tiling/IsManualTiling"};

// The array is static because callers receive a bare pointer to it, which must outlive this call.
// The list ends at -1.
const int* RegisteredEvents() {
  static const int events[] = {wxEVT_UNIT_CHANGED, VT_EVT_SERVER_NOTIFICATION, -1};
  return events;
}

// Pairs a control ID with the translation key of its label. The IDs are the same numbers that the
// event table uses, so a renumbered control has to be changed in both places.
const WINDOW_LABEL_ENTRY kTilingLabels[] = {
    {1017, "Automatically rotate every other tile by 180"},
    {1019, "kTileFooter"},
    {1028, "Nest all tiles"},
    {1029, "kNestingRotation"},
    {1030, "kSpacingTextC"},
    {1005, "Tile Size"},
    {1011, "Number of Tiles"},
    {1002, "kStandardTiling"},
    {1004, "Number of Tiles"},
    {1020, "kPrintTileNumber"},
    {1021, "kPrinterName"},
    {1023, "k_Client_PrintPrinteresolution"},
    {1022, "kPrintFileName"},
    {1024, "k_Client_Custom_text"},
    {1027, "Overlap / Glue"},
    {1003, "Custom tiling"},
};

const UnitConverter& Units() { return GetUnitConverter(); }
// Converts a stored length for display; Millimetres is its inverse. A value read from a spin
// control must go through Millimetres before it reaches the ticket: with inches selected, a stored
// 50.8 shows as 2, and 2 is written back as 50.8.
double ShownLength(double mm) { return Units().ConvertToCurrent(mm, UNIT_MM); }
double Millimetres(double shown) { return ConvertToMillimetres(shown, Units().GetUnit()); }
int Flag(bool checked) { return checked ? 1 : 0; }

// The range of a tile size field: 25.4 mm up to the printable length (no limit when unknown).
void SetTileRange(wxSpinCtrlDbl* spin, double printableMm) {
  // Both limits are converted because the spin control holds values in the shown unit. A printable
  // length of 610 mm gives 25.4 to 610 in millimetres, or 1 to about 24.02 in inches. The range is
  // therefore stale as soon as the unit changes, and OnUnitChanged sets it again.
  spin->SetRange(ShownLength(kMinimumTileMm), ShownLength(printableMm > 0 ? printableMm : kNoLimitMm));
}

}  // namespace

// The numeric fields are bound to text events, so their handlers can run on each edit and not only
// when a value is finished. The three radio buttons share one handler, which asks the buttons for
// their state and ignores the event.
wxBEGIN_EVENT_TABLE(QorvikTilingProperties, SubPropertiesPanelBase)
  EVT_CHECKBOX(1017, QorvikTilingProperties::OnRotate180Changed)
  EVT_CHECKBOX(1028, QorvikTilingProperties::OnNestAllTilesChanged)
  EVT_CHECKBOX(1029, QorvikTilingProperties::OnAllowRotationChanged)
  EVT_TEXT(1032, QorvikTilingProperties::OnSpacingRowsChanged)
  EVT_TEXT(1034, QorvikTilingProperties::OnSpacingColumnsChanged)
  EVT_RADIOBUTTON(1002, QorvikTilingProperties::OnTilingTypeSelected)
  EVT_RADIOBUTTON(1004, QorvikTilingProperties::OnTilingTypeSelected)
  EVT_RADIOBUTTON(1003, QorvikTilingProperties::OnTilingTypeSelected)
  EVT_TEXT(1015, QorvikTilingProperties::OnTilesVerticalChanged)
  EVT_TEXT(1013, QorvikTilingProperties::OnTilesHorizontalChanged)
  EVT_TEXT(1007, QorvikTilingProperties::OnTileWidthChanged)
  EVT_TEXT(1009, QorvikTilingProperties::OnTileHeightChanged)
  EVT_CHECKBOX(1020, QorvikTilingProperties::OnPrintTileNumberChanged)
  EVT_CHECKBOX(1021, QorvikTilingProperties::OnPrintPrinterNameChanged)
  EVT_CHECKBOX(1023, QorvikTilingProperties::OnPrintResolutionChanged)
  EVT_CHECKBOX(1022, QorvikTilingProperties::OnPrintFileNameChanged)
  EVT_TEXT(1025, QorvikTilingProperties::OnCustomTextChanged)
  EVT_BUTTON(1027, QorvikTilingProperties::OnOverlapGlueClicked)
  EVT_COMMAND(wxID_ANY, VT_EVT_UPDATE_VIEW, QorvikTilingProperties::OnKeyChanged)
  wx__DECLARE_EVT2(EVT_MEASUREMENT_UNIT_CHANGED, 0, 4, wxCommandEventHandler(QorvikTilingProperties::OnUnitChanged))
  EVT_RIGHT_DOWN(QorvikTilingProperties::OnRightDown)
wxEND_EVENT_TABLE()

QorvikTilingProperties::QorvikTilingProperties(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                                               const wxSize& size, int mode)
    : SubPropertiesPanelBase(parent, id, pos, size), m_mode(mode) {
  SetLabel("TilingProperties");
  // The form is created as a child window of this panel, so wxWidgets destroys it together with
  // the panel and m_form needs no delete.
  m_form = new CQorvikTilingTab_5_0(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL);
  auto* const sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(m_form, 1, wxEXPAND, 0);
  SetSizer(sizer);
  m_form->SetBackgroundColour(GetBackgroundColour());
  // Has to come after m_form exists, since the setup reaches every control through it.
  Init(mode);
}

// Undoes the registrations made in SetupControls and Init with the same two lists, so that no
// notification is delivered to a destroyed panel.
QorvikTilingProperties::~QorvikTilingProperties() {
  UnregisterFromEvents(RegisteredEvents(), this);
  UnregisterKeyListeners(kTilingListenedKeys, this);
}

// Leaves the handlers muted on return. They are armed at the end of RefreshFromTicket or
// OnUnitChanged, so edits made before then do not reach the ticket. Listening starts only once the
// controls are ready to be updated.
void QorvikTilingProperties::Init(int /*mode*/) {
  QTRACE_SCOPE();
  m_handlersArmed = false;
  SetupControls();
  RegisterKeyListeners(kTilingListenedKeys, this);
}

void QorvikTilingProperties::SetupControls() {
  CQorvikTilingTab_5_0& f = *m_form;
  if (!SupportedFeatureAdapter().IsFeature8Supported()) f.m_rotate180->Show();
  // Hides the items of this sizer. The later Enable calls on nesting controls change only whether
  // they accept input and do not make them visible again.
  f.m_nestingSizer->ShowItems(false);
  f.m_presetBar->Init(14, kTilingPresetKeys, "Edit/Tiling/PresetName", "Edit/Tiling/PresetID",
                      "Edit/Tiling/LastModifiedTime", "Edit/Tiling/CreatedTime", 1000022, "Preset/FactoryShipped");
  // Only the four length fields depend on the unit. The two tile counts are plain whole numbers
  // and are set up separately below.
  const int32_t unit = Units().GetUnit();
  for (wxSpinCtrlDbl* spin : {f.m_spacingRows, f.m_spacingColumns, f.m_tileWidth, f.m_tileHeight})
    SetSpinCtrlFormatForUnit(spin, unit);
  f.m_printFileName->SetValue(false);
  for (wxSpinCtrlDbl* spin : {f.m_tilesDown, f.m_tilesAcross}) {
    spin->SetRange(1, 1000);
    spin->SetIntegerValidator(false);
    spin->SetIncrement(1);
  }
  // This table has no end marker, unlike the key lists above, so its length is passed explicitly.
  TranslateWindowLabels(this, kTilingLabels, static_cast<int>(std::size(kTilingLabels)));
  RegisterForEvents(RegisteredEvents(), this);
  const std::pair<wxStaticBitmap*, const char*> icons[] = {
      {f.m_widthIcon, "ProductionBitmapsFunc_36.png"}, {f.m_heightIcon, "ProductionBitmapsFunc_37.png"},
      {f.m_acrossIcon, "ProductionBitmapsFunc_39.png"}, {f.m_downIcon, "ProductionBitmapsFunc_38.png"},
      {f.m_rowsIcon, "ProductionBitmapsFunc_34.png"}, {f.m_columnsIcon, "ProductionBitmapsFunc_35.png"}};
  for (const auto& [icon, name] : icons) icon->SetBitmap(LoadProductionIcon(name, wxBITMAP_TYPE_PNG));
  // Translated labels and loaded icons can change the size the controls need, so the layout is
  // computed after both.
  Layout();
}

// Points m_adapter at the ticket the panel shows now. The handlers call it before each write
// because the panel can be given another ticket between two events.
void QorvikTilingProperties::AttachAdapter() { m_adapter.SetTicket(GetTicketType(), GetTicketId()); }

// Updates only the header of the fold panel and leaves the controls alone. The header stays
// enabled even when tiling is off, so tiling can still be switched on from there.
void QorvikTilingProperties::RefreshFoldPanelState() {
  AttachAdapter();
  NotifyFoldPanelChecked(m_adapter.GetIntValue("Workflow/Tiling/Active", 0) == 1);
  NotifyFoldPanelEnabled(true);
}

// Entry point for showing a ticket. The panel is enabled as a whole before the refresh, because
// RefreshFromTicket then disables whatever does not apply; the other order would leave those
// controls enabled.
void QorvikTilingProperties::UpdateProperties() {
  QTRACE_SCOPE();
  AttachAdapter();
  m_form->m_presetBar->SelectPresetById(m_adapter.GetTilingPresetID());
  m_form->m_presetBar->SetTicket(GetTicketType(), GetTicketId());
  if (!IsEnabled()) EnablePanelTree(this, this, true);
  RefreshFromTicket();
}

// Loads the panel from the ticket that m_adapter is attached to. Handlers are muted first and
// armed last, so filling a field does not count as a user edit. Ranges are set before the values,
// since a value is to be judged by the limits of the current printer and unit.
void QorvikTilingProperties::RefreshFromTicket() {
  m_handlersArmed = false;
  // Starting from zero matters: if the call leaves a length at 0, SetTileRange falls back to the
  // wide upper limit.
  double width = 0, height = 0;
  m_adapter.GetConnectedPrinterPrintableArea(width, height);
  SetTileRange(m_form->m_tileWidth, width);
  SetTileRange(m_form->m_tileHeight, height);
  TransferTicketToControls();
  const bool active = m_adapter.GetIntValue("Workflow/Tiling/Active", 0) == 1;
  NotifyFoldPanelChecked(active);
  // Switches the children as one group first. The calls that follow narrow this down by nesting
  // and tiling type, so they must come after it.
  EnableChildren(active);
  if (active) {
    EnableNestingControls(m_form->m_nestAll->GetValue());
    UpdateTilingTypeControls();
  } else {
    EnableNestingControls(false);
  }
  m_form->m_presetBar->SelectPresetById(m_adapter.GetTilingPresetID());
  m_handlersArmed = true;
}

// Copies the stored settings into the controls without changing the ticket. Check boxes are set
// only for a stored 1, so a missing key, read as 0, shows as unchecked.
void QorvikTilingProperties::TransferTicketToControls() {
  CQorvikTilingTab_5_0& f = *m_form;
  const std::pair<wxCheckBox*, const char*> boxes[] = {{f.m_printTileNumber, "Edit/Tiling/PrintTileNumber"},
                                                       {f.m_printPrinterName, "Edit/Tiling/PrintPrinterName"},
                                                       {f.m_printResolution, "Edit/Tiling/PrintPrinterResolution"},
                                                       {f.m_rotate180, "Edit/Tiling/Rotate180"},
                                                       {f.m_printFileName, "Edit/Tiling/PrintFileName"}};
  for (const auto& [box, key] : boxes) box->SetValue(m_adapter.GetIntValue(key, 0) == 1);
  // ChangeValue, unlike SetValue on a wxWidgets text control, sends no text event.
  f.m_customText->ChangeValue(m_adapter.GetTilingPrintCustomText(false));
  // 1 selects tiling by number of tiles and 2 custom tiling; a missing key or any other number,
  // such as 7, ends up as standard tiling.
  const int type = m_adapter.GetIntValue("Edit/Tiling/TilingType", 0);
  // One button of the group is set; GTK cannot clear a radio button by itself.
  (type == 1 ? f.m_numberOfTiles : type == 2 ? f.m_custom : f.m_standard)->SetValue(true);
  // Vert is the count down the page and Hori the count across it. A ticket without counts shows 3
  // down and 4 across.
  f.m_tilesDown->SetValue(m_adapter.GetIntValue("Edit/Tiling/NumberOfTilesVert", 3));
  f.m_tilesAcross->SetValue(m_adapter.GetIntValue("Edit/Tiling/NumberOfTilesHori", 4));
  f.m_tileWidth->SetValue(ShownLength(m_adapter.GetDoubleValue("Edit/Tiling/TileWidthMM", 0)));
  f.m_tileHeight->SetValue(ShownLength(m_adapter.GetDoubleValue("Edit/Tiling/TileHeightMM", 0)));
  f.m_nestAll->SetValue(m_adapter.GetIntValue("Edit/Tiling/AllowNesting", 0) == 1);
  f.m_allowRotation->SetValue(m_adapter.GetIntValue("Edit/Tiling/AllowRotation", 0) == 1);
  f.m_spacingRows->SetValue(ShownLength(m_adapter.GetDoubleValue("Edit/Tiling/Spacing/Rows", 0)));
  f.m_spacingColumns->SetValue(ShownLength(m_adapter.GetDoubleValue("Edit/Tiling/Spacing/Columns", 0)));
}

// Inverse of the radio button choice in TransferTicketToControls; the two must agree on the
// numbers, as the result is stored under TilingType.
int QorvikTilingProperties::SelectedTilingType() const {
  if (m_form->m_numberOfTiles->GetValue()) return 1;
  if (m_form->m_custom->GetValue()) return 2;
  return 0;
}

// Enables the fields that belong to the selected type. With tiling active, type 1 opens the two
// counts, type 2 the width and height, and type 0 neither pair. The type comes from the buttons
// but the active state from the ticket, so a caller that changes the state must write it before
// calling.
void QorvikTilingProperties::UpdateTilingTypeControls() {
  const bool active = m_adapter.GetIntValue("Workflow/Tiling/Active", 0) == 1;
  const int type = SelectedTilingType();
  m_form->m_tilesDown->Enable(type == 1 && active);
  m_form->m_tilesAcross->Enable(type == 1 && active);
  m_form->m_tileWidth->Enable(type == 2 && active);
  m_form->m_tileHeight->Enable(type == 2 && active);
  m_form->m_tilesDown->SetRange(1, 1000);
  m_form->m_tilesAcross->SetRange(1, 1000);
}

// Rotation during nesting also requires that the rotate-by-180 box is off, as the two options
// exclude each other. With enable true and that box checked, the spacing fields open while the
// rotation box stays disabled.
void QorvikTilingProperties::EnableNestingControls(bool enable) {
  CQorvikTilingTab_5_0& f = *m_form;
  f.m_allowRotation->Enable(enable && !f.m_rotate180->GetValue());
  // The element type is spelled out because the list mixes different control classes, from which
  // no common pointer type would be deduced.
  for (wxWindow* window : std::initializer_list<wxWindow*>{f.m_spacingRows, f.m_spacingColumns, f.m_spacingUnit,
                                                            f.m_spacingText})
    window->Enable(enable);
}

// Tells whether switching tiling on needs the user's consent. It only reads the ticket and returns
// at the first conflict found.
bool QorvikTilingProperties::ConflictsWithTiling() {
  ProductionAdapter production;
  production.SetTicket(GetTicketType(), GetTicketId());
  MarquillColorVerifierAdapter verifier;
  verifier.SetTicket(GetTicketType(), GetTicketId());
  // Only a stored 0 passes. A missing value is read as -1 and so counts as a conflict too.
  if (production.GetIntValue("Footer/State", -1) != 0) return true;
  const wxString none = TranslateKey("kNone");
  const struct {
    const char* mode;
    bool footer;
    int strip;
  } strips[] = {{"Footer/ControlstripMode", true, 1},
                {"Footer/Nesting/ControlstripMode", false, 1},
                {"Footer/ControlstripMode", true, 2},
                {"Footer/Nesting/ControlstripMode", false, 2}};
  // A control strip counts only if its mode is set and a file is chosen for it. The chosen file is
  // compared with the translated text for none, so the comparison depends on both using the same
  // language.
  for (const auto& strip : strips)
    if (production.GetIntValue(strip.mode, 0) != 0 && verifier.GetControlStripFile(true, strip.footer, strip.strip) != none)
      return true;
  return production.GetIntValue("Workflow/AutomaticNesting", 0) == 1 ||
         production.GetIntValue("Workflow/StepRepeat/Active", 0) == 1;
}

// Switches tiling on or off for the ticket. Switching on may first ask for consent, then turns off
// automatic nesting and step and repeat; switching off neither asks nor turns those back on.
void QorvikTilingProperties::SetActive(bool active) {
  ProductionAdapter second;
  second.SetTicket(GetTicketType(), GetTicketId());
  if (active && ConflictsWithTiling()) {
    CInfoPopup popup(this, wxID_ANY, ToUpperLocaleAware(TranslateKey("kWarning")), wxEmptyString,
                     TranslateKey("Enabling Tiling would disable Nesting, Footer and Step and Repeat"),
                     TranslateKey("Cancel"), TranslateKey("kOk"), wxDefaultPosition, wxDefaultSize,
                     wxDEFAULT_DIALOG_STYLE, "CInfoPopup");
    // Any result other than OK counts as a refusal. The header was already checked by the user's
    // click, so it is unchecked again, and the ticket is left as it was.
    if (popup.ShowModal() != kPopupOk) {
      NotifyFoldPanelChecked(false);
      return;
    }
  }
  // Muted handlers skip the tiling writes and the enabling of controls, but not the part below
  // that turns off the competing workflows.
  if (m_handlersArmed) {
    AttachAdapter();
    m_adapter.SetTilingActive(Flag(active));
    m_adapter.SetIntValue("Nesting/AllowRotation", 0);
    EnableChildren(active);
    EnableNestingControls(active && m_form->m_nestAll->GetValue());
    // Must follow SetTilingActive, because it reads the active flag back from the ticket.
    UpdateTilingTypeControls();
  }
  if (!active) return;
  // Each flag is written only if it is set, so a ticket without these workflows receives no
  // needless change.
  if (second.GetIntValue("Workflow/AutomaticNesting", 0) == 1) second.SetAutomaticNesting(0);
  if (second.GetIntValue("Workflow/StepRepeat/Active", 0) == 1) second.SetStepRepeatActive(0);
}

void QorvikTilingProperties::OnTilingTypeSelected(wxCommandEvent& /*event*/) {
  // Runs before the muted check, so the enabled fields follow the buttons even when nothing may be
  // written.
  UpdateTilingTypeControls();
  const int type = SelectedTilingType();
  if (!m_handlersArmed) return;
  AttachAdapter();
  m_adapter.SetIntValue("Edit/Tiling/TilingType", type);
  CQorvikTilingTab_5_0& f = *m_form;
  // Stores both counts along with the type, so the ticket holds the numbers on screen even if the
  // user never edits them.
  if (type == 1) {
    m_adapter.SetIntValue("Edit/Tiling/NumberOfTilesVert", static_cast<int>(f.m_tilesDown->GetValue()));
    m_adapter.SetIntValue("Edit/Tiling/NumberOfTilesHori", static_cast<int>(f.m_tilesAcross->GetValue()));
  } else if (type == 2) {
    // Without a usable printer there is no printable length to limit the tile, so both fields get
    // the wide range before their values are set.
    if (m_adapter.IsPrinterMissingOrSpecialClass()) {
      SetTileRange(f.m_tileWidth, kNoLimitMm);
      SetTileRange(f.m_tileHeight, kNoLimitMm);
    }
    const std::pair<wxSpinCtrlDbl*, const char*> sizes[] = {{f.m_tileWidth, "Edit/Tiling/TileWidthMM"},
                                                            {f.m_tileHeight, "Edit/Tiling/TileHeightMM"}};
    for (const auto& [spin, key] : sizes) {
      double mm = m_adapter.GetDoubleValue(key, 0);
      // Written as a negated comparison so that NaN is replaced as well as zero and negative
      // sizes.
      if (!(mm > 0)) mm = kMinimumTileMm;
      const double shown = ShownLength(mm);
      spin->SetValue(shown);
      // Stores the length converted back from the shown value, so field and ticket start from the
      // same number. A missing width becomes 25.4 mm, is shown as 1 in inches and is stored as
      // 25.4.
      m_adapter.SetDoubleValue(key, Millimetres(shown));
    }
  }
}

void QorvikTilingProperties::OnTileWidthChanged(wxCommandEvent&) {
  if (!m_handlersArmed) return;
  AttachAdapter();
  // The field holds the shown unit while the key expects millimetres, so the value is converted
  // before it is stored.
  m_adapter.SetDoubleValue("Edit/Tiling/TileWidthMM", Millimetres(m_form->m_tileWidth->GetValue()));
}

void QorvikTilingProperties::OnTileHeightChanged(wxCommandEvent&) {
  if (!m_handlersArmed) return;
  AttachAdapter();
  m_adapter.SetDoubleValue("Edit/Tiling/TileHeightMM", Millimetres(m_form->m_tileHeight->GetValue()));
}

namespace {
// The minimum check runs even while the handlers are muted.
int RaisedToMinimum(wxSpinCtrlDbl* spin) {
  // Enforces the lower limit only: with a minimum of 1, an entry of 0 becomes 1. The cast then
  // drops any fraction, so 3.7 counts as 3.
  if (spin->GetMin() > spin->GetValue()) spin->SetValue(spin->GetMin());
  return static_cast<int>(spin->GetValue());
}
}  // namespace

void QorvikTilingProperties::OnTilesHorizontalChanged(wxCommandEvent&) {
  // Called before the muted check on purpose of order: the field is corrected in either case, but
  // the count is stored only when armed.
  const int count = RaisedToMinimum(m_form->m_tilesAcross);
  if (!m_handlersArmed) return;
  AttachAdapter();
  m_adapter.SetIntValue("Edit/Tiling/NumberOfTilesHori", count);
}

void QorvikTilingProperties::OnTilesVerticalChanged(wxCommandEvent&) {
  const int count = RaisedToMinimum(m_form->m_tilesDown);
  if (!m_handlersArmed) return;
  AttachAdapter();
  m_adapter.SetIntValue("Edit/Tiling/NumberOfTilesVert", count);
}

void QorvikTilingProperties::OnSpacingRowsChanged(wxCommandEvent&) {
  if (!m_handlersArmed) return;
  AttachAdapter();
  // This key also holds millimetres, although its name does not end in MM like those of the tile
  // size.
  m_adapter.SetDoubleValue("Edit/Tiling/Spacing/Rows", Millimetres(m_form->m_spacingRows->GetValue()));
}

void QorvikTilingProperties::OnSpacingColumnsChanged(wxCommandEvent&) {
  if (!m_handlersArmed) return;
  AttachAdapter();
  m_adapter.SetDoubleValue("Edit/Tiling/Spacing/Columns", Millimetres(m_form->m_spacingColumns->GetValue()));
}

void QorvikTilingProperties::OnRotate180Changed(wxCommandEvent& event) {
  if (!m_handlersArmed) return;
  AttachAdapter();
  const bool checked = event.IsChecked();
  m_adapter.SetIntValue("Edit/Tiling/Rotate180", Flag(checked));
  // Checking the box clears and locks rotation during nesting. Unchecking it unlocks that option
  // only while nesting is on, and does not restore an earlier check mark.
  if (checked) {
    m_form->m_allowRotation->SetValue(false);
    m_form->m_allowRotation->Enable(false);
  } else if (m_form->m_nestAll->GetValue()) {
    m_form->m_allowRotation->Enable(true);
  }
}

void QorvikTilingProperties::OnNestAllTilesChanged(wxCommandEvent& event) {
  if (!m_handlersArmed) return;
  AttachAdapter();
  m_adapter.SetIntValue("Edit/Tiling/AllowNesting", Flag(event.IsChecked()));
  // Goes through the shared method so that the rotation box stays locked if rotate-by-180 is
  // checked.
  EnableNestingControls(event.IsChecked());
}

void QorvikTilingProperties::OnAllowRotationChanged(wxCommandEvent& event) {
  if (!m_handlersArmed) return;
  AttachAdapter();
  m_adapter.SetIntValue("Edit/Tiling/AllowRotation", Flag(event.IsChecked()));
}

void QorvikTilingProperties::OnPrintTileNumberChanged(wxCommandEvent& event) {
  if (!m_handlersArmed) return;
  AttachAdapter();
  m_adapter.SetTilingPrintTileNumber(Flag(event.IsChecked()), false);
}

void QorvikTilingProperties::OnPrintPrinterNameChanged(wxCommandEvent& event) {
  if (!m_handlersArmed) return;
  AttachAdapter();
  m_adapter.SetTilingPrintPrinterName(Flag(event.IsChecked()), false);
}

void QorvikTilingProperties::OnPrintFileNameChanged(wxCommandEvent& event) {
  if (!m_handlersArmed) return;
  AttachAdapter();
  m_adapter.SetTilingPrintFileName(Flag(event.IsChecked()), false);
}

void QorvikTilingProperties::OnPrintResolutionChanged(wxCommandEvent& event) {
  if (!m_handlersArmed) return;
  AttachAdapter();
  m_adapter.SetTilingPrintPrinterResolution(Flag(event.IsChecked()), false);
}

void QorvikTilingProperties::OnCustomTextChanged(wxCommandEvent&) {
  if (!m_handlersArmed) return;
  AttachAdapter();
  const wxString text = m_form->m_customText->GetValue();
  // There is no separate check box for the custom text; the flag follows from the content. An
  // empty field stores 0, and a text such as "Draft" stores 1.
  m_adapter.SetTilingPrintCustomTextEnabled(Flag(!text.empty()), false);
  m_adapter.SetTilingPrintCustomText(text, false);
}

void QorvikTilingProperties::OnOverlapGlueClicked(wxCommandEvent&) {
  const wxString title = ToUpperLocaleAware(TranslateKey("Overlap / Glue Area"));
  // The opener is tested before use, as it may be unset. In that case the click only leaves a log
  // entry, and the panel is repainted either way.
  if (const TilingOverlapDialogOpener& open = GetTilingOverlapDialogOpener())
    open(this, GetModel(), m_adapter.GetTicketId(), title);
  else
    QLOG(4, "QorvikTilingProperties: the overlap and glue-area dialog CQorvikTilingOverlapDlg is not available");
  Refresh(true);
}

// Receives ticket changes for the listened keys. Events of another class, or for a ticket other
// than the one shown, are dropped first, so a change elsewhere cannot touch this panel.
void QorvikTilingProperties::OnKeyChanged(wxCommandEvent& command) {
  const auto* const event = dynamic_cast<const UpdateViewEvent*>(&command);
  if (!event || event->GetTicketId() != GetTicketId() || event->GetTicketType() != GetTicketType()) return;
  const wxString key = event->GetKey();
  if (RemoveListenedKey(key.utf8_str())) return;
  // Choosing a preset can replace many settings at once, so the whole panel is reloaded. Control
  // then continues to the end, where the manual layout is dropped too.
  if (key == "Edit/Tiling/PresetID") RefreshFromTicket();
  // Switching tiling on or off changes no tile geometry, so only the header is updated and the
  // manual layout is kept.
  if (key == "Workflow/Tiling/Active") {
    NotifyFoldPanelChecked(event->GetIntValue() == 1);
    return;
  }
  // A change of the tiling settings discards the manual tile layout. Its removal is a pending
  // change like the edit itself, so that Cancel restores both.
  AttachAdapter();
  for (const char* manual : kManualTileKeys) m_adapter.RemoveValue(GetTicketType(), GetTicketId(), manual, -1, false);
}

// Shows the same lengths in the new unit. The ticket needs no write, since it stores millimetres,
// and muting the handlers prevents one that would only add rounding.
void QorvikTilingProperties::OnUnitChanged(wxCommandEvent&) {
  m_handlersArmed = false;
  CQorvikTilingTab_5_0& f = *m_form;
  const int32_t unit = Units().GetUnit();
  for (wxSpinCtrlDbl* spin : {f.m_spacingRows, f.m_spacingColumns, f.m_tileWidth, f.m_tileHeight})
    SetSpinCtrlFormatForUnit(spin, unit);
  f.m_custom->SetLabel(TranslateKey("Custom tiling"));
  AttachAdapter();
  double width = 0, height = 0;
  m_adapter.GetConnectedPrinterPrintableArea(width, height);
  const std::pair<wxSpinCtrlDbl*, double> sizes[] = {{f.m_tileWidth, width}, {f.m_tileHeight, height}};
  for (const auto& [spin, printable] : sizes) {
    // The field still holds a number in the old unit, so it is read and converted before the range
    // changes. Going from millimetres to inches, 50.8 becomes 2; the new range is then set ahead
    // of the value, because 2 would lie below the old minimum of 25.4.
    const double value = Units().ConvertFromPrevious(spin->GetValue());
    SetTileRange(spin, printable);
    spin->SetValue(value);
  }
  f.m_sizeUnit->SetLabel(TranslateKey(Units().GetUnitName()));
  SetupSpinCtrlForCurrentUnit(f.m_spacingRows, 0, 1000, false);
  f.m_spacingUnit->SetLabel(TranslateKey(Units().GetUnitName()));
  SetupSpinCtrlForCurrentUnit(f.m_spacingColumns, 0, 1000, false);
  m_handlersArmed = true;
}

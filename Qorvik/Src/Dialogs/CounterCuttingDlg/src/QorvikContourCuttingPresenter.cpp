/*
 * Connects the contour cutting view with the model: it fills the grid from the system-wide name
 * list and the workflow's stored values, and writes the user's edits back. InitalizeView has to
 * run before any edit, because it records the states that RevertChanges goes back to and attaches
 * the subscriber. Name edits and deletions end in a posted event that asks for a fresh grid, while
 * the other cell edits are stored row by row. The cutter's family number decides which methods,
 * modes and icons a row may have.
 */
#include "CounterCuttingDlg/QorvikContourCuttingPresenter.h"

#include <algorithm>
#include <functional>
#include <iterator>

#include <settara/SticketTypes.h>

#include "Adapter/BlankName.h"
#include "Adapter/ServerFailure.h"
#include "Adapter/SupportedFeatureAdapter.h"
#include "Adapter/TicketTypes.h"
#include "Adapter/TicketUpdateList.h"
#include "Adapter/ToUpperLocaleAware.h"
#include "ContourCuttingIcons.h"
#include "ContourGridColumns.h"
#include "CounterCuttingDlg/AdvancedContourSettings.h"
#include "CounterCuttingDlg/CustomCutMethodsOpener.h"
#include "CounterCuttingDlg/QorvikContourCuttingSubscriber.h"
#include "CounterCuttingDlg/QorvikContourCuttingView.h"
#include "CustomControl/GridCells.h"
#include "Dialogs/InfoPopup.h"
#include "HelperClass/ContourCuttingHelper.h"
#include "HelperClass/UnitConverter.h"
#include "Localization/TranslationDictionary.h"
#include "Model/IModel.h"
#include <Quillet/Quillet.h>

wxDEFINE_EVENT(wxEVT_UPDATE_CONTOUR_GRID, wxCommandEvent);

namespace {

// The value of "Workflow/ContourCut/Level1BoxToCut" is the index.
const wxString kPageBoxNames[] = {"Bounding Box", "Crop Box", "Bleed Box", "Art Box", "Trim Box"};
constexpr int kPageBoxes = static_cast<int>(std::size(kPageBoxNames));

const char* const kAdvancedMethods[] = {"Thru-cut", "Kiss-cut", "Draw", "Bevel-cut", "V-cut", "Route", "Engrave"};
const char kUserDefined[] = "User defined";
const char kPerforation[] = "Perforation";
constexpr int kDialogOk = 5100;
// The custom cut-method dialog's own style bit, beside the standard ones.
constexpr long kCustomMethodsStyleBit = 2;

constexpr const char* kNames = "Workflow/ContourCutName";
constexpr const char* kMethods = "Workflow/ContourCutMethod";
constexpr const char* kModes = "Workflow/ZCC/CutMode";
constexpr const char* kHasAdvanced = "Workflow/ZCC/HasAdvancedSetting";

bool IsPageBox(int index) { return index >= 0 && index < kPageBoxes; }
// A stored index outside the five boxes shows the first.
wxString PageBoxName(int index) { return kPageBoxNames[IsPageBox(index) ? index : 0]; }

// An empty list contains nothing, so callers then fall back to the cutter's default.
bool ContainsIgnoringCase(const wxArrayString& list, const wxString& text) {
  return std::any_of(list.begin(), list.end(), [&](const wxString& entry) { return entry.IsSameAs(text, false); });
}

// Case counts here, unlike in ContainsIgnoringCase: "kiss-cut" is not "Kiss-cut". The icon click
// uses this test before it opens the settings dialog.
bool IsExactAdvancedMethod(const wxString& method) {
  return std::any_of(std::begin(kAdvancedMethods), std::end(kAdvancedMethods),
                     [&](const char* name) { return method == name; });
}

// Both the pencil icon and the click on it ask here, so the two keep to the same families.
bool TakesAdvancedSettings(int family) { return family == 3 || family == 4; }

// The workflow's names, methods and modes are separate lists that may differ in length. An index
// past the end gives a default value instead of an invalid read: with three names but two methods,
// index 2 yields an empty method.
template <class T>
T ValueAt(const std::vector<T>& values, int index) {
  return index >= 0 && index < static_cast<int>(values.size()) ? values[index] : T();
}

}  // namespace

CQorvikContourCuttingPresenter::CQorvikContourCuttingPresenter(IModel* model, CQorvikContourCuttingView* view,
                                                               int workflowId)
    : m_model(model), m_view(view), m_workflowId(workflowId) {}

// The subscriber exists only once InitalizeView has run. It must leave the view's handler chain
// before the member's destructor deletes it, or the view would keep a dangling pointer.
CQorvikContourCuttingPresenter::~CQorvikContourCuttingPresenter() {
  if (m_subscriber) m_view->RemoveEventHandler(m_subscriber.get());
}

CQorvikContourCuttingPresenter::Cutter CQorvikContourCuttingPresenter::ReadCutter() const {
  return {m_model->GetWorkflowCutterModelId(m_workflowId), m_model->GetWorkflowCutterManufacturer(m_workflowId),
          m_model->GetWorkflowCutterModel(m_workflowId)};
}

int CQorvikContourCuttingPresenter::Family(const Cutter& cutter) const {
  return CContourCuttingHelper(m_model).GetCutterFamily(cutter.modelId);
}

// ---- snapshots

void CQorvikContourCuttingPresenter::SnapshotSystemLists() {
  // Only the first fill is recorded. Later fills follow edits, and copying the lists then would
  // make RevertChanges restore the edited state.
  if (m_systemSnapshotTaken) return;
  m_systemSnapshotTaken = true;
  m_systemNamesSnapshot = m_spotNames;
  m_systemTypesSnapshot = m_cutTypes;
}

// ---- filling the view

void CQorvikContourCuttingPresenter::InitalizeView() {
  QTRACE_SCOPE();
  m_changed = false;
  m_addedRow = 0;
  // Saved before the user can edit, so that RevertChanges can return the pending changes to this
  // point.
  m_opened = GetTicketUpdateList()->SaveTicketState(TT_WORKFLOW, m_workflowId);
  m_serverRenames.clear();
  const CContourCuttingHelper helper(m_model);
  const wxString unitFormat = helper.GetUnitNumberFormat();
  m_view->SetMediaNameText(m_model->GetWorkflowMediaName(m_workflowId));

  if (ShowHideCutMaterialChoice()) {
    wxArrayString materials;
    m_model->GetCutMaterialNamesForWorkflow(materials, m_workflowId);
    m_view->PopulateCutMaterialValues(materials, true);
    m_view->SetCutMaterialValue(m_model->GetCutMaterialForPreset(m_workflowId));
  } else {
    m_view->PopulateCutMaterialValues(wxArrayString(), true);
  }

  // All three sizes enter the converter as millimetres. The thickness is multiplied by 1000 first,
  // so a stored 0.003 goes in as 3, while width and height go in unchanged.
  const UnitConverter& units = GetUnitConverter();
  // Shown with the decimals of the width and height beside it.
  m_view->SetThicknessText(wxString::Format(
      unitFormat, units.ConvertToCurrent(m_model->GetWorkflowMediaThickness(m_workflowId) * 1000, UNIT_MM)));
  m_view->SetWidthText(
      wxString::Format(unitFormat, units.ConvertToCurrent(m_model->GetWorkflowMediaWidth(m_workflowId), UNIT_MM)));
  m_view->SetHeightText(
      wxString::Format(unitFormat, units.ConvertToCurrent(m_model->GetWorkflowMediaHeight(m_workflowId), UNIT_MM)));

  // Only a stored 1 ticks the box; other values leave it clear.
  m_view->SetExtractContour(m_model->GetWorkflowContourCutActive(m_workflowId) == 1);

  UpdateGrid();
  // The handler is pushed once, even if this method runs again: a second make_unique would delete
  // the old subscriber while it is still in the view's handler chain. The first fill above runs
  // before it listens.
  if (!m_subscriber) {
    m_subscriber = std::make_unique<CQorvikContourCuttingSubscriber>(this);
    m_view->PushEventHandler(m_subscriber.get());
  }
}

// The order matters: the read-only flags need the final rows, and for family 7 also the method
// shown in each row, so they are set after the fill.
void CQorvikContourCuttingPresenter::UpdateGrid() {
  QTRACE_SCOPE();
  FillGridValues();
  const CContourCuttingHelper helper(m_model);
  const int modelId = m_model->GetWorkflowCutterModelId(m_workflowId);
  m_view->SetCutMethodChoices(helper.GetCutMethods(modelId, m_cutterManufacturerId, m_cutterModelIndex));
  m_view->SetCutModeChoices(helper.GetCutModesForCutter(modelId));
  ApplyReadOnlyCells();
}

// The picture sits in the cell's renderer, not in its value, so it does not follow the method by
// itself; code that writes a new method has to call this too.
void CQorvikContourCuttingPresenter::SetIcon(int row, const wxString& method, int family) {
  const bool advanced = CContourCuttingHelper(m_model).IsAdvancedCutMethod(method) && TakesAdvancedSettings(family);
  m_view->SetCellRenderer(row, kIcon,
                          new VarnockGridCellIconRenderer(advanced ? GetAdvancedPencilBitmap() : GetPlainPencilBitmap()));
}

// Makes one row per entry of the system list, with the cutter's default method and mode.
// FillGridValues then overwrites the rows the workflow has values for. Row i stands for
// m_spotNames[i] and m_cutTypes[i], and deleting relies on that match.
void CQorvikContourCuttingPresenter::PopulateGrid() {
  m_view->ClearSelection();
  if (const int rows = m_view->GetNumberRows(); rows > 0) m_view->DeleteRows(0, rows);
  m_view->UpdateGridSize(0);
  const Cutter cutter = ReadCutter();
  const int family = Family(cutter);
  const CContourCuttingHelper helper(m_model);

  m_model->GetContourCutNameList(m_spotNames);
  m_model->GetContourCutTypes(m_cutTypes);
  // Has to follow the two reads above, since it copies the lists they fill.
  SnapshotSystemLists();

  for (size_t i = 0; i < m_spotNames.size(); ++i) {
    const int row = static_cast<int>(i);
    m_view->AppendRow();
    // Row 0 is the page box: its name cell offers the five boxes and shows the workflow's stored
    // one, not the first list entry. A stored 2 shows "Bleed Box".
    if (row == 0) {
      m_view->SetCellEditor(0, kName, new VarnockGridCellChoiceEditor(wxArrayString(kPageBoxes, kPageBoxNames)));
      m_view->SetCellValue(0, kName, PageBoxName(m_model->GetWorkflowContourCutLevel1BoxToCut(m_workflowId)));
    } else {
      m_view->SetCellValue(row, kName, m_spotNames[i]);
      // Type 0 marks a name that cannot be edited; the delete handlers refuse such a row as well.
      // The size check covers a type list shorter than the name list.
      if (i < m_cutTypes.size() && m_cutTypes[i] == 0) m_view->SetReadOnly(row, kName, true);
    }
    const wxString method = helper.GetDefaultCutMethod(cutter.modelId, cutter.manufacturer, cutter.model);
    m_view->SetCellValue(row, kMethod, method);
    m_view->SetCellValue(row, kMode, helper.GetDefaultCutMode(cutter.modelId));
    SetIcon(row, method, family);
  }
  if (!m_spotNames.empty()) m_view->UpdateGridSize(static_cast<int>(m_spotNames.size()));
}

// Lays the workflow's stored methods and modes over the defaults from PopulateGrid. A row whose
// name the workflow does not hold keeps those defaults.
void CQorvikContourCuttingPresenter::FillGridValues() {
  PopulateGrid();
  std::vector<wxString> names, methods, modes;
  m_model->GetWorkflowContourCutName(names, m_workflowId);
  m_model->GetWorkflowContourCutMethod(methods, m_workflowId);
  m_model->GetWorkflowZccCutMode(modes, m_workflowId);

  wxArrayString systemMethods;
  m_model->GetContourCutMethodList(systemMethods);
  const Cutter cutter = ReadCutter();
  const int family = Family(cutter);
  const CContourCuttingHelper helper(m_model);
  const wxArrayString knownModes = helper.GetCutModes();
  // These families show the stored method even when the system list lacks it; for the others an
  // unlisted method gives way to the cutter's default. An unknown mode is replaced for every
  // family.
  const bool methodsAsStored = family == 1 || family == 2 || family == 4 || family == 6;

  const int rows = m_view->GetNumberRows();
  for (int row = 0; row < rows; ++row) {
    // Rows are matched by name, with case, not by position, and the first of equal names wins. If
    // the workflow holds "Trim Box" and "Cut", the row "Cut" gets k = 1 and takes methods[1] and
    // modes[1].
    const auto found = std::find(names.begin(), names.end(), m_view->GetCellValue(row, kName));
    if (found == names.end()) continue;
    const int k = static_cast<int>(found - names.begin());
    wxString method = ValueAt(methods, k);
    wxString mode = ValueAt(modes, k);
    if (!methodsAsStored && !ContainsIgnoringCase(systemMethods, method))
      method = helper.GetDefaultCutMethod(cutter.modelId, cutter.manufacturer, cutter.model);
    if (!ContainsIgnoringCase(knownModes, mode)) mode = helper.GetDefaultCutMode(cutter.modelId);
    m_view->SetCellValue(row, kMethod, method);
    m_view->SetCellValue(row, kMode, mode);
    SetIcon(row, method, family);
  }
  if (rows > 0) {
    // The remembered row may lie past the end after a rebuild: 9 with five rows selects row 4. The
    // check for rows above is needed because std::clamp requires an upper bound that is not below
    // the lower.
    const int selected = std::clamp(m_addedRow, 0, rows - 1);
    m_view->SelectRow(selected);
    m_view->MakeCellVisible(selected, kMode);
  }
}

// Family 8 locks method and mode. Families 1, 2 and 6 lock the mode alone, and family 7 does so
// unless the method is "Perforation". The method cell must therefore be written before this runs.
void CQorvikContourCuttingPresenter::ApplyReadOnlyCells(int row, int family) {
  const bool noCutter = family == 8;
  const bool fixedMode = family == 1 || family == 2 || family == 6 || noCutter ||
                         (family == 7 && m_view->GetCellValue(row, kMethod) != kPerforation);
  m_view->SetReadOnly(row, kMethod, noCutter);
  m_view->SetReadOnly(row, kMode, fixedMode);
  // The icon cell takes no text; a click on it goes through OnContourGridLButtonClick.
  m_view->SetReadOnly(row, kIcon, true);
}

void CQorvikContourCuttingPresenter::ApplyReadOnlyCells() {
  const int family = Family(ReadCutter());
  for (int row = 0; row < m_view->GetNumberRows(); ++row) ApplyReadOnlyCells(row, family);
}

// ---- edits

wxString CQorvikContourCuttingPresenter::ChooseCustomMethod(int row, const Cutter& cutter) {
  // Turns the "User defined" choice into a method name. The starting point is the method stored
  // for this row's name, or the cutter's default if there is none. The dialog's answer replaces it
  // only with the OK code and a non-empty text.
  const CContourCuttingHelper helper(m_model);
  const wxString defaultMethod = helper.GetDefaultCutMethod(cutter.modelId, cutter.manufacturer, cutter.model);
  const int k = m_model->GetWorkflowContourCutNameId(m_view->GetCellValue(row, kName), m_workflowId);
  std::vector<wxString> stored;
  m_model->GetWorkflowContourCutMethod(stored, m_workflowId);
  const wxString fallback = k >= 0 && k < static_cast<int>(stored.size()) ? stored[k] : defaultMethod;

  wxString method = fallback;
  // An empty std::function tests false, so without an installed opener the fallback stays and a
  // log entry is written.
  if (const CustomCutMethodsOpener& opener = GetCustomCutMethodsOpener()) {
    const CustomCutMethodsAnswer answer =
        opener({TT_WORKFLOW, m_workflowId, nullptr, wxID_ANY, ToUpperLocaleAware(TranslateKey("CustomCutMethods")),
                wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER | kCustomMethodsStyleBit});
    if (answer.returnCode == kDialogOk && !answer.method.empty()) method = answer.method;
  } else {
    QLOG(4, "CQorvikContourCuttingPresenter::OnGridValueChange(), no custom cut method dialog is available, "
            "keeping %s", fallback.utf8_string().c_str());
  }
  // The list is read after the dialog has closed, so a method added meanwhile can be found. A
  // result that is not in the list gives way to the default.
  wxArrayString systemMethods;
  m_model->GetContourCutMethodList(systemMethods);
  return ContainsIgnoringCase(systemMethods, method) ? method : defaultMethod;
}

void CQorvikContourCuttingPresenter::StoreRow(int row) {
  // The index is looked up once, before the first write, so that name, method and mode all go to
  // the same entry. A name the workflow does not hold is written with -2 instead of the lookup's
  // result.
  const wxString name = m_view->GetCellValue(row, kName);
  int k = m_model->GetWorkflowContourCutNameId(name, m_workflowId);
  const bool absent = k < 0;
  if (absent) k = -2;
  m_model->SetWorkflowContourCutName(name, k, m_workflowId);
  m_model->SetWorkflowContourCutMethod(m_view->GetCellValue(row, kMethod), k, m_workflowId);
  m_model->SetWorkflowZccCutMode(m_view->GetCellValue(row, kMode), k, m_workflowId);
  // An existing entry keeps its advanced settings; only a new one has them written, as zeros.
  if (!absent) return;
  m_model->SetWorkflowZccHasAdvancedSetting(0, -2, m_workflowId);
  m_model->SetWorkflowZccGroovingAngle(0.0, -2, m_workflowId);
  m_model->SetWorkflowZccBitDiameter(0.0, -2, m_workflowId);
  m_model->SetWorkflowZccLineLength(0.0, -2, m_workflowId);
  m_model->SetWorkflowZccZDepth(0.0, -2, m_workflowId);
}

void CQorvikContourCuttingPresenter::StorePageBox() {
  m_view->SetCellValue(0, kName, m_view->GetCellValue(0, kName));
  const int box = m_view->GetPageBoxSelection();
  // A stored box outside the five stays until the user picks another than the one shown.
  if (!IsPageBox(m_model->GetWorkflowContourCutLevel1BoxToCut(m_workflowId)) && box == 0) return;
  // Index, name and method of entry 0 are kept in step. Choosing the third box stores 2 and "Bleed
  // Box", and that name is what FillGridValues later looks for when it fills row 0.
  m_model->SetWorkflowContourCutLevel1BoxToCut(box, m_workflowId);
  m_model->SetWorkflowContourCutName(PageBoxName(box), 0, m_workflowId);
  m_model->SetWorkflowContourCutMethod(m_view->GetCellValue(0, kMethod), 0, m_workflowId);
}

void CQorvikContourCuttingPresenter::OnGridValueChange(int row, int column) {
  QTRACE_SCOPE();
  m_changed = true;
  const Cutter cutter = ReadCutter();
  const int family = Family(cutter);
  switch (column) {
    case kMethod: {
      const wxString method = m_view->GetCellValue(row, kMethod);
      // "User defined" is a request to choose, so the cell gets the chosen name before StoreRow
      // reads it.
      if (method != kUserDefined)
        SetIcon(row, method, family);
      else
        m_view->SetCellValue(row, kMethod, ChooseCustomMethod(row, cutter));
      // In family 7 the mode follows the method: "Perforation" keeps "Kiss" or "Through" and
      // otherwise gets "Kiss", while other methods get "Normal". Switching a "Normal" row to
      // "Perforation" thus gives "Kiss". This comes before StoreRow, which reads the mode from the
      // grid.
      if (family == 7) {
        const wxString mode = m_view->GetCellValue(row, kMode);
        if (m_view->GetCellValue(row, kMethod) != kPerforation)
          m_view->SetCellValue(row, kMode, "Normal");
        else if (mode != "Kiss" && mode != "Through")
          m_view->SetCellValue(row, kMode, "Kiss");
        // The mode is editable only for a perforation.
        ApplyReadOnlyCells(row, family);
      }
      StoreRow(row);
      break;
    }
    case kName:
      // For rows below the first, the new name is not stored here; OnCellTextEdited passes it to
      // the model.
      if (row != 0)
        PostUpdateGrid();
      else
        StorePageBox();
      break;
    case kMode:
    case kIcon:
      StoreRow(row);
      break;
    default:
      break;
  }
  m_view->RefreshGrid();
}

// Opens the advanced settings for a click in the icon column, if both method and cutter family
// take them. Unless the dialog returns the OK code, nothing is stored here and m_changed stays as
// it was.
void CQorvikContourCuttingPresenter::OnContourGridLButtonClick(int row, int column) {
  QTRACE_SCOPE();
  if (column != kIcon) return;
  const wxString method = m_view->GetCellValue(row, kMethod);
  const wxString name = m_view->GetCellValue(row, kName);
  if (!IsExactAdvancedMethod(method) || !TakesAdvancedSettings(Family(ReadCutter()))) return;
  CAdvancedContourSettings dialog(name, method, TT_WORKFLOW, m_workflowId, nullptr, wxID_ANY,
                                  ToUpperLocaleAware(TranslateKey("Advancedcontoursettings")), wxDefaultPosition,
                                  wxDefaultSize, wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER);
  if (dialog.ShowDialog() != kDialogOk) return;
  const CAdvancedContourSettings::Values& values = dialog.GetValues();
  m_changed = true;
  int k = m_model->GetWorkflowContourCutNameId(name, m_workflowId);
  // The row may show defaults that the workflow has never stored, so name, method and mode are
  // written together with the settings, using the same -2 as StoreRow.
  if (k < 0) k = -2;
  m_model->SetWorkflowContourCutName(name, k, m_workflowId);
  m_model->SetWorkflowContourCutMethod(method, k, m_workflowId);
  m_model->SetWorkflowZccCutMode(m_view->GetCellValue(row, kMode), k, m_workflowId);
  m_model->SetWorkflowZccHasAdvancedSetting(1, k, m_workflowId);
  m_model->SetWorkflowZccGroovingAngle(values.groovingAngle, k, m_workflowId);
  m_model->SetWorkflowZccBitDiameter(values.bitDiameter, k, m_workflowId);
  m_model->SetWorkflowZccLineLength(values.lineLength, k, m_workflowId);
  m_model->SetWorkflowZccZDepth(values.zDepth, k, m_workflowId);
}

// Adds the row to the grid alone: m_spotNames, m_cutTypes and the model stay as they are here, so
// until a rebuild the grid can have more rows than the lists have entries.
void CQorvikContourCuttingPresenter::OnAddSpotColorToList() {
  QTRACE_SCOPE();
  m_view->AppendRow();
  const int row = m_view->GetNumberRows() - 1;
  m_view->UpdateGridSize(row + 1);
  const Cutter cutter = ReadCutter();
  const CContourCuttingHelper helper(m_model);
  const wxString method = helper.GetDefaultCutMethod(cutter.modelId, cutter.manufacturer, cutter.model);
  m_view->SetCellValue(row, kName, TranslateKey("Enter Spot Color name"));
  m_view->SetCellValue(row, kMethod, method);
  m_view->SetCellValue(row, kMode, helper.GetDefaultCutMode(cutter.modelId));
  SetIcon(row, method, Family(cutter));
  ApplyReadOnlyCells(row, Family(cutter));
  // A wxGrid opens its editor at the cursor cell, so the cursor is moved before editing is
  // enabled.
  m_view->SetGridCursor(row, kName);
  m_view->MakeCellVisible(row, kName);
  m_view->EnableCellEditControl();
  // Lets FillGridValues select this row again after the next rebuild.
  m_addedRow = row;
}

void CQorvikContourCuttingPresenter::ShowError(const char* messageKey) {
  CMessagePopup popup(m_view, wxID_ANY, ToUpperLocaleAware(TranslateKey("ContourSourceError")), wxEmptyString,
                      TranslateKey(messageKey), TranslateKey("kOk"), wxDefaultPosition, wxDefaultSize,
                      wxDEFAULT_DIALOG_STYLE, "CMessagePopup");
  popup.ShowModal();
}

// Used when the list refuses a name without a server failure: a blank name gets the message for
// empty values, any other counts as already defined.
void CQorvikContourCuttingPresenter::ShowNameError(const wxString& newName) {
  ShowError(IsBlankName(newName) ? "ContourSourceNameCannotBeEmptyValue" : "ContourSourceAlreadyDefined");
}

// Takes ownership of the record, so it is deleted on every path; a null record only leads to the
// rebuild. The system list is renamed first, then the workflow if it holds the old name. The
// comparison ignores case, so changing "cut" to "Cut" is no rename.
void CQorvikContourCuttingPresenter::OnCellTextEdited(GridCellEditRecord* record) {
  const std::unique_ptr<GridCellEditRecord> owned(record);
  if (owned && !owned->oldValue.IsSameAs(owned->newValue, false)) {
    m_changed = true;
    // A refusal leaves its reason noted; a name the list cannot take leaves none.
    TakeServerFailure();
    if (!m_model->UpdateContourCutName(owned->newValue, owned->oldValue)) {
      const ServerFailure failure = TakeServerFailure();
      if (failure == ServerFailure::kNone)
        ShowNameError(owned->newValue);
      else
        ShowError(NotMadeMessageKey(failure));
    } else if (m_model->GetWorkflowContourCutNameId(owned->oldValue, m_workflowId) >= 0) {
      // Only the name goes to the server with the list's: the workflow's other pending
      // changes are not this dialog's to send.
      // A rename goes to both or to neither: the list takes the old name back when the
      // workflow keeps it.
      if (m_model->RenameWorkflowContourCutName(owned->oldValue, owned->newValue, m_workflowId)) {
        // Kept in order for RevertChanges: A to B followed by B to C is undone as C to B, then B
        // to A.
        m_serverRenames.emplace_back(owned->oldValue, owned->newValue);
      } else {
        // Mind the argument order: UpdateContourCutName takes the new name first,
        // RenameWorkflowContourCutName the old one.
        UndoKeepingFailure([&] { m_model->UpdateContourCutName(owned->oldValue, owned->newValue); });
        ShowError(NotMadeMessageKey(TakeServerFailure()));
      }
    }
  }
  // Also reached after a refusal, so that the grid is filled again from the model's lists.
  PostUpdateGrid();
}

void CQorvikContourCuttingPresenter::OnDeleteSpotColorFromList() {
  QTRACE_SCOPE();
  wxArrayInt selected = m_view->GetSelectedRows();
  // From the last row up, so that each removal leaves the positions of the others in place.
  std::sort(selected.begin(), selected.end(), std::greater<int>());
  for (const int row : selected) {
    const size_t r = static_cast<size_t>(row);
    // Skips type 0 and rows beyond the lists, such as one just added. Names and types lose the
    // same position, so they stay parallel.
    if (row < 0 || r >= m_spotNames.size() || r >= m_cutTypes.size() || m_cutTypes[r] == 0) continue;
    m_spotNames.RemoveAt(r);
    m_cutTypes.erase(m_cutTypes.begin() + row);
  }
  m_changed = true;
  // If the names are refused, the types are not sent, because || stops at the first failure. The
  // posted update then reads both lists again in place of the local copies changed above.
  if (!m_model->UpdateContourCutNameList(m_spotNames) || !m_model->SetContourCutTypes(m_cutTypes))
    ShowError(NotMadeMessageKey(TakeServerFailure()));
  PostUpdateGrid();
}

// The first selected row alone decides; OnDeleteSpotColorFromList checks each row for itself. A
// row just added has no type yet, so the size test keeps the button disabled.
void CQorvikContourCuttingPresenter::OnUpdateDeleteButton() {
  const wxArrayInt selected = m_view->GetSelectedRows();
  const bool enable = !selected.empty() && selected[0] >= 0 &&
                      static_cast<size_t>(selected[0]) < m_cutTypes.size() && m_cutTypes[selected[0]] != 0;
  m_view->EnableDeleteButton(enable);
}

void CQorvikContourCuttingPresenter::OnContourActiveChanged() {
  m_changed = true;
  m_model->SetWorkflowContourCutActive(m_view->IsExtractContourChecked() ? 1 : 0, m_workflowId);
}

void CQorvikContourCuttingPresenter::OnCutMaterialChanged() {
  m_changed = true;
  // The stored number is one below the position in the choice: entry 0 stores -1 and entry 3
  // stores 2.
  m_model->SetCutMaterialForWorkflow(m_workflowId, m_view->GetCutMaterialSelection() - 1);
}

void CQorvikContourCuttingPresenter::OnGridEditorShown() {
  m_view->LayoutGrid();
  m_view->RefreshGrid();
}

void CQorvikContourCuttingPresenter::OnGridEditorHidden(int row, int column) {
  // Posted whenever a name editor closes, without checking whether the text differs.
  if (column == kName) m_view->PostCellChanged(row, kName);
  m_view->LayoutGrid();
  m_view->RefreshGrid();
}

// Posted rather than called, because a rebuild deletes rows and must not run while the grid is
// still handling the edit that led here. GetEventHandler gives the top of the handler chain, where
// the subscriber was pushed.
void CQorvikContourCuttingPresenter::PostUpdateGrid() {
  wxCommandEvent update(wxEVT_UPDATE_CONTOUR_GRID, wxID_ANY);
  wxPostEvent(m_view->GetEventHandler(), update);
}

// Only answers whether the choice applies; InitalizeView fills it or leaves it empty. Without
// feature 17 the answer is no, whatever the cutter.
bool CQorvikContourCuttingPresenter::ShowHideCutMaterialChoice() {
  if (!SupportedFeatureAdapter().IsFeature17Supported()) {
    QLOG(4, "CQorvikContourCuttingPresenter::ShowHideCutMaterialChoice(), Connected Tarvo server does not have Cut "
            "Material support");
    return false;
  }
  wxString manufacturer = m_model->GetWorkflowCutterManufacturer(m_workflowId);
  const wxString materialManufacturer = m_model->GetCutMaterialManufacturerNameFromWorkflow(m_workflowId);
  const int modelId = m_model->GetWorkflowCutterModelId(m_workflowId);
  const int family = CContourCuttingHelper(m_model).GetCutterFamily(modelId);
  // With equal manufacturers, family 3 always qualifies, but family 4 only with the three models
  // listed: 3434 does, 3436 does not.
  if (manufacturer == materialManufacturer) {
    const bool show = family == 3 || (family == 4 && (modelId == 3434 || modelId == 3435 || modelId == 1501));
    QLOG(4, "CQorvikContourCuttingPresenter::ShowHideCutMaterialChoice(), device manufacturer is %s and device "
            "class is %d", manufacturer.utf8_string().c_str(), family);
    return show;
  }
  QLOG(4, "CQorvikContourCuttingPresenter::ShowHideCutMaterialChoice(), Connected Tarvo server support Cut Material "
          "but cutter mismatch");
  QLOG(4, "CQorvikContourCuttingPresenter::ShowHideCutMaterialChoice(), device manufacturer for workflow is %s but "
          "in CMA it is %s", manufacturer.utf8_string().c_str(), materialManufacturer.utf8_string().c_str());
  // With different manufacturers only family 4 still has a chance. Three models are compared under
  // a fixed manufacturer name instead of their own, and the material's manufacturer must equal the
  // result.
  if (family != 4) return false;
  if (modelId == 1501 || modelId == 3202 || modelId == 3301) manufacturer = "Eurosystems";
  QLOG(4, "CQorvikContourCuttingPresenter::ShowHideCutMaterialChoice(), device manufacturer is %s and device "
          "class is %d", manufacturer.utf8_string().c_str(), family);
  return manufacturer == materialManufacturer;
}

void CQorvikContourCuttingPresenter::RevertChanges() {
  // Edits are undone only if a handler has set m_changed, so a new handler that writes to the
  // model must set it too.
  if (!m_changed) return;
  if (m_systemSnapshotTaken) {
    // Renames and deletions reached the server at once: so does their undoing.
    wxArrayString names;
    std::vector<int> types;
    m_model->GetContourCutNameList(names);
    m_model->GetContourCutTypes(types);
    // The lists just read from the model are compared with the first snapshot, so an unchanged
    // list is not sent again.
    if (names != m_systemNamesSnapshot) m_model->UpdateContourCutNameList(m_systemNamesSnapshot);
    if (types != m_systemTypesSnapshot) m_model->SetContourCutTypes(m_systemTypesSnapshot);
  }
  // The workflow's pending changes as the dialog found them: its own edits go, those of the
  // window beneath stay that window's.
  GetTicketUpdateList()->RestoreTicketState(m_opened);
  // The renames reached the workflow on the server at once, and are taken back there, the last
  // first.
  for (auto rename = m_serverRenames.rbegin(); rename != m_serverRenames.rend(); ++rename)
    m_model->RenameWorkflowContourCutName(rename->second, rename->first, m_workflowId);
  // Emptied so that a second call does not repeat the renames.
  m_serverRenames.clear();
}

/*
 * Shows the tolerance criteria of a source preset in a tree and turns the user's edits into a new
 * preset. The constructor fills the tree and then copies the source preset's data into
 * m_parameters, so a save also carries the rows nobody touched. From then on the edit handlers
 * change two things side by side: the text in the tree cell and, through StoreValue and
 * StoreStatus, the matching entry in m_parameters. m_rows links the two, mapping a criteria row
 * number to its tree item. Saving checks the name, then hands m_parameters to the adapter.
 */
#include "PresetEditor/QorvikVerifierPresetEditorDlg.h"

#include <string>
#include <vector>

#include <Quillet/Quillet.h>
#include <custom_control/ModalSeam.h>
#include <wx/choice.h>
#include <wx/imaglist.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>
#include <wx/treebase.h>

#include "Adapter/TicketTypes.h"
#include "Adapter/ToUpperLocaleAware.h"
#include "Dialogs/InfoPopup.h"
#include "Dialogs/SaveConfirmationPopup.h"
#include "HelperClass/DriverHelpers.h"
#include "HelperClass/UnitConverter.h"
#include "HelperClass/WindowLabels.h"
#include "Localization/TranslationDictionary.h"
#include "TreeListView/ADVCTRLS/CVerifierTreelistctrl.h"

namespace {

constexpr long kPopupStyle = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX;

const WINDOW_LABEL_ENTRY kPresetEditorLabels[] = {
    {1000, "Target tolerances:"}, {1005, "Save"}, {5101, "Cancel"}, {1002, "Delta E Format:"}};

// Groups and the rows whose status opens them; `emptyCounts` says whether an empty status does.
struct ExpansionRule {
  int group;
  // Both ends of the range belong to it; a group with a single row has `first` equal to `last`, as
  // group 28 does with row 29.
  int first;
  int last;
  bool emptyCounts;
};
// For example, empty statuses in rows 9 to 13 open group 8, while empty statuses in rows 16 to 20
// leave group 15 closed.
const ExpansionRule kExpansion[] = {{0, 1, 2, false},    {4, 5, 6, true},     {8, 9, 13, true},
                                    {15, 16, 20, false}, {22, 23, 26, false}, {28, 29, 29, true},
                                    {31, 32, 34, true},  {36, 37, 40, true}};

// Rows whose edits the new preset does not take.
bool IsIgnoredRow(int row) { return row == 1 || row == 5 || row == 6; }

// Only the stored name "Custom" goes through the dictionary, so a new name is compared with the
// text the user sees for that preset.
wxString PresetNameOf(MarquillColorVerifierAdapter& adapter, int id) {
  const wxString name = adapter.GetPresetName(id);
  return name == "Custom" ? TranslateKey("Custom") : name;
}

// Numbers are read and printed independently of the C library's numeric locale: the user's
// separator stands where the C form has its full stop.
bool ParseNumber(wxString text, const wxString& separator, double& value) {
  // `text` is a copy, so the caller keeps its own separator: with a comma as separator, "1,5" is
  // read as 1.5 and stays "1,5" outside.
  text.Replace(separator, ".");
  return text.ToCDouble(&value);
}

// Empty both when there is no separator and when nothing follows it, so a caller that must tell
// "3" from "3," has to look for the separator itself. "2,25" gives "25", and the length of the
// result serves as the number of decimal places.
wxString Fraction(const wxString& text, const wxString& separator) {
  const int at = text.Find(separator == "." ? '.' : ',');
  return at == wxNOT_FOUND ? wxString() : text.Mid(static_cast<size_t>(at) + 1);
}

// Has one decimal place, to agree with the 1.0 and the single place that OnStatusChoiceSelected
// stores when it writes this text.
wxString DefaultValueText(const wxString& separator) { return separator == "." ? "1.0" : "1,0"; }

}  // namespace

// The tree's two editing events carry the column in GetInt; where it is not positive, the handlers
// take column 1 for a value and column 2 for a status.
wxBEGIN_EVENT_TABLE(QorvikVerifierPresetEditorDlg, wxVarnockDialog)
  EVT_CLOSE(QorvikVerifierPresetEditorDlg::OnClose)
  EVT_CHOICE(1003, QorvikVerifierPresetEditorDlg::OnDeltaEFormatChanged)
  EVT_TREE_SEL_CHANGED(1004, QorvikVerifierPresetEditorDlg::OnTreeSelChanged)
  EVT_TREE_END_LABEL_EDIT(1004, QorvikVerifierPresetEditorDlg::OnTreeEndLabelEdit)
  wx__DECLARE_EVT1(ADVCTRLS::wxEVT_TREELIST_CHOICE_EDITED, 1004,
                   wxTreeEventHandler(QorvikVerifierPresetEditorDlg::OnStatusChoiceSelected))
  EVT_KEY_DOWN(QorvikVerifierPresetEditorDlg::OnKeyDown)
wxEND_EVENT_TABLE()

QorvikVerifierPresetEditorDlg::QorvikVerifierPresetEditorDlg(int ticketType, int ticketId, wxWindow* parent,
                                                             wxWindowID id, const wxString& title, const wxPoint& pos,
                                                             const wxSize& size, long style, int strip,
                                                             int sourcePresetId, const wxString& presetName)
    : CQorvikVerifierPresetEditor(parent, id, title, pos, size, style),
      m_ticketType(ticketType),
      m_ticketId(ticketId),
      m_strip(strip),
      m_sourcePresetId(sourcePresetId),
      m_presetName(presetName) {
  CentreOnScreen();
  SetSize(550, 600);
  for (int row = 0; row < kCriteriaRowCount; ++row) m_valueTexts.Add(wxString());
  m_statusTexts.Clear();
  for (int index = 0; index <= 25; ++index) m_indexTemplate[index] = -1;

  // The order of the following steps matters. The name must be in its text field before
  // ReadDefaultValuesPresetTicket reads it from there, the tree must have filled m_rows before
  // values are shown, and the Delta E entries must exist before SelectDeltaEMethod searches them.
  MakeUniquePresetName();
  m_name->SetValue(m_presetName);
  m_tree->SetMinSize(wxSize(500, 400));
  m_swatches = FillCriteriaTree(m_tree, m_rows, 250, 140);
  SetUpDeltaEChoice();
  m_adapter.SetTicket(m_ticketType, m_ticketId);
  SelectDeltaEMethod();
  if (m_adapter.IsDynstripUsed() != 0)
    ShowWedgeValues();
  else
    ShowValues();
  ReadDefaultValuesPresetTicket();
}

QorvikVerifierPresetEditorDlg::~QorvikVerifierPresetEditorDlg() = default;

// Compares without regard to case, so "proof" counts as taken when "Proof" exists. A name that is
// still free is left exactly as it was given.
void QorvikVerifierPresetEditorDlg::MakeUniquePresetName() {
  std::vector<int> ids;
  m_adapter.GetTicketIDs(TT_VERIFIERPRESET, ids);
  std::vector<std::string> names;
  bool taken = false;
  // The loop does not stop at the first match, because MakeUniqueName needs the complete list of
  // names to avoid.
  for (const int id : ids) {
    const wxString name = PresetNameOf(m_adapter, id);
    names.push_back(name.utf8_string());
    if (name.IsSameAs(m_presetName, false)) taken = true;
  }
  if (taken) m_presetName = wxString::FromUTF8(MakeUniqueName(m_presetName.utf8_string(), names));
}

// Asks the adapter for the presets afresh on each call, so one created since the dialog opened is
// also taken into account. Upper and lower case count as equal.
bool QorvikVerifierPresetEditorDlg::IsPresetNameUnique(const wxString& name) {
  std::vector<int> ids;
  m_adapter.GetTicketIDs(TT_VERIFIERPRESET, ids);
  for (const int id : ids)
    if (m_adapter.GetPresetName(id).IsSameAs(name, false)) return false;
  return true;
}

void QorvikVerifierPresetEditorDlg::SetUpDeltaEChoice() {
  TranslateWindowLabels(this, kPresetEditorLabels, static_cast<int>(std::size(kPresetEditorLabels)));
  m_deltaE->Clear();
  const char* const methods[] = {"dE CIE76", "dE CMC", "dE 94", "dE 2000"};
  // The method number itself travels in the client data pointer, so a selection is turned into a
  // method without relying on its position. Numbers start at 1 and the array at 0: "dE 2000" is
  // method 4 and comes from methods[3].
  for (intptr_t method = 1; method <= 4; ++method)
    m_deltaE->Append(TranslateKey(methods[method - 1]), reinterpret_cast<void*>(method));
  Layout();
  Refresh();
}

void QorvikVerifierPresetEditorDlg::SelectDeltaEMethod() {
  m_deltaEMethod = m_adapter.GetDeltaEMethod(m_sourcePresetId);
  if (m_deltaEMethod == -1) {
    m_deltaE->SetSelection(0);
    return;
  }
  // Clearing the selection first means that a method number no entry carries shows as no choice,
  // instead of leaving a wrong one standing. m_deltaEMethod still holds the number that was read,
  // and saving passes it on unless the user picks another.
  m_deltaE->SetSelection(wxNOT_FOUND);
  for (unsigned i = 0; i < m_deltaE->GetCount(); ++i)
    if (reinterpret_cast<intptr_t>(m_deltaE->GetClientData(i)) == m_deltaEMethod)
      m_deltaE->SetSelection(static_cast<int>(i));
}

// The variant for a dynamic wedge: a row without a value is hidden whatever its status says. It
// leaves m_statusTexts empty, and so OnStatusChoiceSelected does not rearrange the groups in this
// mode.
void QorvikVerifierPresetEditorDlg::ShowWedgeValues() {
  VerifierResultTable values;
  m_adapter.GetComparisonPresetValues(values, m_strip);
  m_valueTexts.Clear();
  LayOutCriteriaRowValues(values, m_valueTexts);
  const wxString separator = GetDecimalSeparator();
  for (size_t row = 0; row < m_valueTexts.size(); ++row) {
    // The texts arrive with a full stop and are changed only where the user's separator is
    // something else, so "2.5" becomes "2,5".
    if (!separator.Contains(".")) m_valueTexts[row].Replace(".", separator);
    const wxTreeItemId item = m_rows[static_cast<int>(row)];
    m_tree->SetItemText(item, 1, m_valueTexts[row]);
    m_tree->SetHidden(item, m_valueTexts[row] == "--");
  }
  VerifierResultTable codes;
  m_adapter.GetUsedForResultFlags(codes, m_adapter.GetComparisonMethod(m_strip), m_strip, m_indexTemplate);
  wxArrayString codeTexts;
  LayOutCriteriaRowValues(codes, codeTexts);
  wxArrayString statusTexts;
  MakeCriteriaStatusTexts(statusTexts, codeTexts);
  for (size_t row = 0; row < statusTexts.size(); ++row) m_tree->SetItemText(m_rows[static_cast<int>(row)], 2, statusTexts[row]);
  for (int row = 1; row <= 6; ++row) m_tree->SetHidden(m_rows[row], true);
  if (m_valueTexts.size() > 42 && !m_valueTexts[42].IsSameAs("--", false)) m_tree->SetHidden(m_rows[42], false);
  // Row 2 was hidden with rows 1 to 6 just above, so it has to be brought back when it does hold a
  // value.
  if (m_valueTexts.size() > 2 && !m_valueTexts[2].IsSameAs("--", false)) m_tree->SetHidden(m_rows[2], false);
  // Comes after the rows have their final visibility, since which groups are empty depends on it.
  HideEmptyCriteriaGroups(m_tree);
  m_tree->ScrollTo(m_tree->GetRootItem());
}

// The variant without a dynamic wedge. Unlike ShowWedgeValues it records the status texts in
// m_statusTexts, which later decide which groups are open.
void QorvikVerifierPresetEditorDlg::ShowValues() {
  VerifierResultTable values;
  m_adapter.GetComparisonPresetValues(values, m_strip);
  m_valueTexts.Clear();
  LayOutCriteriaRowValues(values, m_valueTexts);
  const wxString separator = GetDecimalSeparator();
  const bool noWedgeRows = m_adapter.IsUsedForDynamicWedge(m_sourcePresetId) == 0;
  for (size_t row = 0; row < m_valueTexts.size(); ++row) {
    if (!separator.Contains(".")) m_valueTexts[row].Replace(".", separator);
    m_tree->SetItemText(m_rows[static_cast<int>(row)], 1, m_valueTexts[row]);
  }
  m_tree->SetDisabled(m_rows[11], true);
  m_tree->SetDisabled(m_rows[12], true);
  if (noWedgeRows)
    for (int row = 0; row <= 2; ++row) m_tree->SetHidden(m_rows[row], true);
  for (int row = 1; row <= 6; ++row) m_tree->SetHidden(m_rows[row], true);

  VerifierResultTable codes;
  m_adapter.GetUsedForResultFlags(codes, m_adapter.GetComparisonMethod(m_strip), m_strip, m_indexTemplate);
  wxArrayString codeTexts;
  LayOutCriteriaRowValues(codes, codeTexts);
  wxArrayString statusTexts;
  MakeCriteriaStatusTexts(statusTexts, codeTexts);
  for (size_t row = 0; row < statusTexts.size(); ++row) {
    const wxTreeItemId item = m_rows[static_cast<int>(row)];
    m_tree->SetItemText(item, 2, statusTexts[row]);
    const bool noValue = row < m_valueTexts.size() && m_valueTexts[row] == "--";
    // A row disappears only when it has neither a value nor a status. One that is switched off
    // shows "--" together with "Off" and stays visible, so the user can switch it on again.
    m_tree->SetHidden(item, noValue && statusTexts[row].empty());
    // The line above has just set the visibility of this row anew, so rows 0 to 2 must be hidden
    // once more when the source preset is not meant for a dynamic wedge.
    if (noWedgeRows && row <= 2) m_tree->SetHidden(item, true);
    m_statusTexts.Add(statusTexts[row]);
  }
  UpdateGroupExpansion(wxArrayString(m_statusTexts));
  HideEmptyCriteriaGroups(m_tree);
  m_tree->ScrollTo(m_tree->GetRootItem());
}

// Seeds m_parameters with the complete source preset, so later edits need to add only what
// changed. Single values are added with index -1, array entries with their own index.
void QorvikVerifierPresetEditorDlg::ReadDefaultValuesPresetTicket() {
  QLOG(4, "QorvikVerifierPresetEditorDlg::ReadDefaultValuesPresetTicket, Reading default values from preset ID %d",
       m_sourcePresetId);
  const int source = m_sourcePresetId;
  const std::string name = m_name->GetValue().utf8_string();
  const int method = m_adapter.GetDeltaEMethod(source);
  const int editable = m_adapter.IsEditable(source);
  const int shown = m_adapter.GetShowInClient(source);
  const int wedge = m_adapter.IsUsedForDynamicWedge(source);
  m_parameters.Add("Name", STICKET_TYPE_STRING, name.c_str(), -1);
  m_parameters.Add("DeltaEMethode", STICKET_TYPE_INT, &method, -1);
  m_parameters.Add("PresetID", STICKET_TYPE_INT, &source, -1);
  m_parameters.Add("Editable", STICKET_TYPE_INT, &editable, -1);
  m_parameters.Add("ShowInClient", STICKET_TYPE_INT, &shown, -1);
  m_parameters.Add("UsedForDynamicWedge", STICKET_TYPE_INT, &wedge, -1);

  // The arrays of the preset's own kind, PSD or not, so that the four belong together.
  wxArrayString names;
  wxVector<int> flags;
  wxVector<double> values;
  wxVector<int> decimals;
  m_adapter.GetPresetCriteriaNames(source, names);
  m_adapter.GetPresetUsedForResult(source, flags);
  m_adapter.GetPresetValuesArray(source, values);
  m_adapter.GetDecimalPlaces(source, decimals);
  const bool computePlaces = decimals.empty();
  // The values decide how many entries are written. Where a companion array is shorter, the flag
  // becomes 0, the name empty, and the decimal places are worked out from the value: with three
  // values and two stored places, the third is computed.
  for (size_t i = 0; i < values.size(); ++i) {
    const int index = static_cast<int>(i);
    const double value = values[i];
    const int flag = i < flags.size() ? flags[i] : 0;
    const std::string valueName = i < names.size() ? names[i].utf8_string() : std::string();
    const int places = !computePlaces && i < decimals.size()
                           ? decimals[i]
                           : MarquillColorVerifierAdapter::GetDisplayDecimals(value, editable, -1);
    m_parameters.Add("Values/Preset", STICKET_TYPE_DOUBLE, &value, index);
    m_parameters.Add("Values/UsedForResult", STICKET_TYPE_INT, &flag, index);
    m_parameters.Add("Values/Name", STICKET_TYPE_STRING, valueName.c_str(), index);
    m_parameters.Add("Values/DecimalPlaces", STICKET_TYPE_INT, &places, index);
  }
}

// Closes each group of kExpansion and opens it again at the first row whose status counts, so a
// group the user opened by hand closes if none of its rows does. A row beyond the end of
// `statusTexts` is treated as having an empty status.
void QorvikVerifierPresetEditorDlg::UpdateGroupExpansion(const wxArrayString& statusTexts) {
  const wxString off = TranslateKey("Off");
  for (const ExpansionRule& rule : kExpansion) {
    const wxTreeItemId group = m_rows[rule.group];
    m_tree->Collapse(group);
    for (int row = rule.first; row <= rule.last; ++row) {
      const wxString status = row < static_cast<int>(statusTexts.size()) ? statusTexts[row] : wxString();
      if (status != off && (rule.emptyCounts || !status.empty())) {
        m_tree->Expand(group);
        break;
      }
    }
  }
}

void QorvikVerifierPresetEditorDlg::StoreValue(int row, double value, int decimals) {
  // Row numbers and value indexes differ, and a negative index marks a row that has no entry in
  // the arrays. Such a row, like an ignored one, is dropped here, although its cell may already
  // show the new text.
  const int index = CriteriaValueIndexOfRow(row);
  if (index < 0 || IsIgnoredRow(row)) return;
  m_parameters.Add("Values/Preset", STICKET_TYPE_DOUBLE, &value, index);
  m_parameters.Add("Values/DecimalPlaces", STICKET_TYPE_INT, &decimals, index);
}

void QorvikVerifierPresetEditorDlg::StoreStatus(int row, int status) {
  const int index = CriteriaValueIndexOfRow(row);
  if (index < 0 || IsIgnoredRow(row)) return;
  m_parameters.Add("Values/UsedForResult", STICKET_TYPE_INT, &status, index);
}

void QorvikVerifierPresetEditorDlg::OnTreeSelChanged(wxTreeEvent& event) {
  const int column = event.GetInt();
  const wxTreeItemId item = event.GetItem();
  // Editing starts only when the clicked row was already the selected one; the first click on a
  // row merely selects it. The first column and empty cells are not editable.
  if (column == 0 || !item.IsOk() || m_tree->GetItemText(item, column).empty() || event.GetOldItem() != item) return;
  if (column == 1) {
    // A criterion that is off has no value to edit; its status must be changed first.
    if (m_tree->GetItemText(item, 2) != TranslateKey("Off")) m_tree->EditVerifierCell(item, 1, -1, false);
  } else if (column == 2) {
    const wxString status = m_tree->GetItemText(item, 2);
    // These are positions in the cell's drop-down list, not the status codes that are stored:
    // "Off" is position 2 here but code 0 in OnStatusChoiceSelected.
    const int selection = status == TranslateKey("Informative") ? 1 : status == TranslateKey("Off") ? 2 : 0;
    m_tree->EditVerifierCell(item, 2, selection, false);
  }
}

// Brings the typed text into shape before storing it. With a comma as separator, an empty text
// becomes "1,0", "250" becomes "100", "3," becomes "3,0" and "2,346" becomes "2,35", while "2,3"
// stays as it is.
void QorvikVerifierPresetEditorDlg::OnTreeEndLabelEdit(wxTreeEvent& event) {
  if (event.IsEditCancelled()) return;
  const wxTreeItemId item = event.GetItem();
  const int column = event.GetInt() > 0 ? event.GetInt() : 1;
  const wxString separator = GetDecimalSeparator();
  wxString text = event.GetLabel();
  double value = 0;
  if (text.empty()) {
    text = DefaultValueText(separator);
  } else if (ParseNumber(text, separator, value) && value > 100) {
    text = "100";
  } else {
    if (text.Contains(separator) && Fraction(text, separator).empty()) text += "0";
    if (Fraction(text, separator).length() > 2 && ParseNumber(text, separator, value)) {
      text = wxString::FromCDouble(value, 2);
      text.Replace(".", separator);
    }
  }
  // The corrected text goes into the event as well as into the cell, so both hold the same text
  // after the handler returns.
  event.SetLabel(text);
  if (item.IsOk()) m_tree->SetItemText(item, column, text);
  // Parses the corrected text again, so the stored number is the one shown: "2,346" is stored as
  // 2.35 with two places. A failed parse may leave something in `value`, hence the reset.
  if (!ParseNumber(text, separator, value)) value = 0;
  for (const auto& [row, rowItem] : m_rows)
    if (rowItem == item) StoreValue(row, value, static_cast<int>(Fraction(text, separator).length()));
}

// Stores 1 for normative, 2 for informative and 0 for off. Switching a criterion off discards its
// value, so a row at 2.5 that is turned off and on again comes back with 1.0.
void QorvikVerifierPresetEditorDlg::OnStatusChoiceSelected(wxTreeEvent& event) {
  const wxTreeItemId item = event.GetItem();
  if (!item.IsOk()) return;
  int row = -1;
  for (const auto& [number, rowItem] : m_rows)
    if (rowItem == item) row = number;
  const wxString separator = GetDecimalSeparator();
  const wxString chosen = event.GetString();
  const wxString current = m_tree->GetItemText(item, 1);
  int status = 1;
  if (chosen == TranslateKey("Normative") || chosen == TranslateKey("Informative")) {
    status = chosen == TranslateKey("Normative") ? 1 : 2;
    // Only a row without a value receives the default; changing between normative and informative
    // keeps the number already there.
    if (current == "--") {
      m_tree->SetItemText(item, 1, DefaultValueText(separator));
      StoreValue(row, 1.0, 1);
    }
  } else if (chosen == TranslateKey("Off")) {
    status = 0;
    m_tree->SetItemText(item, 1, "--");
    StoreValue(row, 0, 0);
  }
  m_tree->SetItemText(item, event.GetInt() > 0 ? event.GetInt() : 2, chosen);
  StoreStatus(row, status);
  // The list is empty when ShowWedgeValues filled the tree, and `row` is still -1 when the item
  // was not found in m_rows. In both cases the groups stay as they are.
  if (!m_statusTexts.empty() && row >= 0 && row < static_cast<int>(m_statusTexts.size())) {
    m_statusTexts[static_cast<size_t>(row)] = chosen;
    UpdateGroupExpansion(wxArrayString(m_statusTexts));
  }
}

void QorvikVerifierPresetEditorDlg::OnDeltaEFormatChanged(wxCommandEvent&) {
  // Method 4, "dE 2000", applies if the control reports no selection.
  m_deltaEMethod = 4;
  const int selected = m_deltaE->GetSelection();
  if (selected == wxNOT_FOUND) {
    QLOG(1, "QorvikVerifierPresetEditorDlg::OnDeltaEFormatChanged, DeltaEFormat is not properly set");
    return;
  }
  m_deltaEMethod = static_cast<int>(reinterpret_cast<intptr_t>(m_deltaE->GetClientData(static_cast<unsigned>(selected))));
}

void QorvikVerifierPresetEditorDlg::ShowPopup(const char* messageKey) {
  CMessagePopup popup(this, -1, ToUpperLocaleAware(TranslateKey("Error")), wxString(), TranslateKey(messageKey),
                      TranslateKey("kOk"), wxDefaultPosition, wxDefaultSize, kPopupStyle, "CMessagePopup");
  ShowModalDialog(popup);
}

// A refused name or a failed creation returns early and leaves the dialog open with the edits
// intact. Only success sets the return code 5100, which OnClose relies on.
void QorvikVerifierPresetEditorDlg::OnSaveClicked(wxCommandEvent&) {
  const wxString name = m_name->GetValue();
  if (!IsPresetNameUnique(name)) {
    ShowPopup("A preset of this name already exists. Please choose a different name.");
    return;
  }
  const std::string utf8 = name.utf8_string();
  const int userCreated = 1;
  // The name and the method were already added when the dialog opened, but the user may have
  // changed both since.
  m_parameters.Add("Name", STICKET_TYPE_STRING, utf8.c_str(), -1);
  m_parameters.Add("DeltaEMethode", STICKET_TYPE_INT, &m_deltaEMethod, -1);
  m_parameters.Add("UserCreated", STICKET_TYPE_INT, &userCreated, -1);
  if (!m_adapter.CreatePreset(m_parameters)) {
    // The failure is said: ending as if the preset existed would leave the panels waiting for it.
    QLOG(1, "QorvikVerifierPresetEditorDlg::OnSaveClicked, the preset could not be created");
    ShowPopup("The preset could not be created.");
    return;
  }
  // EndModal may be called only while the dialog runs modally; otherwise the return code is set by
  // hand and the window hidden.
  if (IsModal()) {
    EndModal(5100);
  } else {
    SetReturnCode(5100);
    Hide();
  }
}

// Asks on each close, whether or not something was edited. Answer 5103 saves, 5104 discards and
// ends with 5101, and any other answer keeps the dialog open if the event allows a veto.
void QorvikVerifierPresetEditorDlg::OnClose(wxCloseEvent& event) {
  CSaveConfirmationPopup question(this, -1, ToUpperLocaleAware(TranslateKey("kConfirm")),
                                  TranslateKey("SaveChangesConfirm"), TranslateKey("Cancel"), TranslateKey("Yes"),
                                  TranslateKey("No"), wxDefaultPosition, wxDefaultSize, kPopupStyle,
                                  "CSaveConfirmationPopup");
  const int answer = ShowModalDialog(question);
  if (answer == 5103) {
    wxCommandEvent save(wxEVT_BUTTON, 5100);
    OnSaveClicked(save);
    // OnSaveClicked returns nothing, so the return code tells whether it succeeded. If it did not,
    // the close is vetoed and the user can correct the name.
    if (GetReturnCode() != 5100 && event.CanVeto()) event.Veto();
    return;
  }
  if (answer == 5104) {
    if (IsModal()) {
      EndModal(5101);
    } else {
      SetReturnCode(5101);
      Hide();
    }
    return;
  }
  if (event.CanVeto()) event.Veto();
}

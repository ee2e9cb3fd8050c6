/*
 * Shows calibrations in a list with one row per combination of print settings, the details of the
 * selected one beneath it, and Cancel and Save at the bottom. The presenter adds the calibrations
 * one at a time, sets the detail fields and finally collects the ids of the ticked rows. A row
 * keeps ids and its tick, while the cell texts come from a data provider that is asked by
 * calibration id. Control ids tie the parts together: the constructor assigns them, the setters
 * look fields up by them, and the subscriber's event table listens for them.
 */
#include "MediaMapperDisplayDlg/MediaMapView.h"

#include <algorithm>

#include <wx/sizer.h>
#include <wx/statline.h>
#include <wx/stattext.h>

#include "CustomControl/FlatButton.h"
#include "Localization/TranslationDictionary.h"
#include "TreeListView/CMediaMapperlistctrl.h"
#include "TreeListView/HeaderWindow.h"
#include "TreeListView/MediaListData.h"

namespace {

constexpr long kListStyle = 0x7E05;

struct Column {
  int id;
  const char* title;
  int width;
  int alignment;
  bool editable;
};
// The order matters: SetupColumns adds the columns in this sequence and GetCellText picks its text
// by position, so "Mapped to MIS" is 0 and "ICC" is 9. Moving an entry means renumbering the cases
// there.
const Column kColumns[] = {
    {1301, "Mapped to MIS", 50, wxALIGN_CENTER, false},     {1302, "Ink type", 300, wxALIGN_CENTER_VERTICAL, false},
    {1303, "Resolution", 100, wxALIGN_CENTER_VERTICAL, false}, {1304, "Dot size", 100, wxALIGN_CENTER_VERTICAL, false},
    {1305, "Color mode", 100, wxALIGN_CENTER_VERTICAL, false}, {1306, "Print mode", 150, wxALIGN_CENTER_VERTICAL, false},
    {1307, "Halftoning", 150, wxALIGN_CENTER_VERTICAL, false}, {1308, "Media name", 300, wxALIGN_CENTER_VERTICAL, true},
    {1309, "Calibration", 400, wxALIGN_CENTER_VERTICAL, true}, {1310, "ICC", 400, wxALIGN_CENTER_VERTICAL, false},
};

// A number up to the separator, or the default when the part is missing; not a number reads 0.
long NextPart(const wxString& text, size_t& at, wxUniChar separator, long fallback, wxString* part = nullptr) {
  if (at >= text.length()) return fallback;
  size_t end = text.find(separator, at);
  if (end == wxString::npos) end = text.length();
  const wxString piece = text.substr(at, end - at);
  // Steps over the separator. After the last part this lies beyond the end, so every later call
  // returns its fallback.
  at = end + 1;
  if (part) *part = piece;
  long value = 0;
  return piece.ToLong(&value) ? value : 0;
}

// Null for an invalid item and for an item without data of this type, so callers test the result
// before using it.
ADVCTRLSNEW::CMediaMapData* RowData(const ADVCTRLSNEW::CMediaMapperlistctrl* list, const wxTreeItemId& item) {
  return item.IsOk() ? dynamic_cast<ADVCTRLSNEW::CMediaMapData*>(list->GetItemData(item)) : nullptr;
}

}  // namespace

// Turns a date with a 12-hour time into one with a 24-hour time and zero seconds; the text "--"
// passes through unchanged. "3/14/2024 2:05 PM" is read as 3, 14, 2024, 2, 5 and "PM", and becomes
// "3/14/2024 14:05:00". Missing parts take their defaults: "3/14" becomes "3/14/2016 0:00:00".
wxString FormatCalibrationCreationTime(const wxString& text) {
  if (text == "--") return text;
  size_t at = 0;
  const long first = NextPart(text, at, '/', 1);
  const long second = NextPart(text, at, '/', 1);
  const long year = NextPart(text, at, ' ', 2016);
  long hour = NextPart(text, at, ':', 0);
  const long minute = NextPart(text, at, ' ', 0);
  wxString suffix;
  NextPart(text, at, ' ', 0, &suffix);
  // The bound keeps noon at 12, and an hour already above 12 is not raised twice.
  if (suffix.StartsWith("P") && hour < 12) hour += 12;
  return wxString::Format("%ld/%ld/%ld %ld:%02ld:00", first, second, year, hour, minute);
}

CMediaMapView::CMediaMapView(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size, long style,
                             const wxString& name)
    : wxPanel(parent, id, position, size, style, name) {
  auto* const top = new wxBoxSizer(wxVERTICAL);
  m_list = new ADVCTRLSNEW::CMediaMapperlistctrl(this);
  // The id must stay the one in the subscriber's event table, or selections and edits no longer
  // reach the presenter.
  m_list->Create(this, 1600, wxDefaultPosition, wxSize(-1, 300), kListStyle, wxDefaultValidator, "CTreelistctrl");
  top->Add(m_list, 1, wxEXPAND | wxALL, 0);

  // A null label makes an empty field, whose text a setter fills in later through its id.
  auto text = [this](int textId, const char* label) { return new wxStaticText(this, textId, label ? TranslateKey(label) : wxString()); };
  // Filled row by row, label then value, so a new detail needs both cells and one more row.
  auto* const details = new wxFlexGridSizer(6, 2, 10, 10);
  details->Add(text(1601, "Calibration set:"));
  details->Add(text(1602, nullptr));
  details->Add(text(1603, "Media name"));
  details->Add(text(1604, nullptr));
  details->Add(text(1605, "File path"));
  details->Add(text(1606, nullptr));
  details->Add(text(1607, "White point"));
  auto* const whitePoint = new wxBoxSizer(wxHORIZONTAL);
  m_swatch = new wxPanel(this, wxID_ANY, wxDefaultPosition, wxSize(40, 40), wxBORDER_SIMPLE | wxTAB_TRAVERSAL);
  // Equal minimum and maximum sizes keep the swatch at 40 by 40 whatever the layout does.
  m_swatch->SetMinSize(wxSize(40, 40));
  m_swatch->SetMaxSize(wxSize(40, 40));
  m_swatch->SetBackgroundColour(*wxWHITE);
  whitePoint->Add(m_swatch, 0, wxALIGN_CENTER);
  whitePoint->Add(10, 0);
  auto* const lab = new wxGridSizer(3, 2, 10, 5);
  // Each entry gives the label's id, the value's id and the label; SetWhitePointLab writes to the
  // value ids.
  for (const auto& [labelId, valueId, label] : {std::tuple{1616, 1609, "L*"}, std::tuple{1617, 1610, "a*"},
                                                std::tuple{1618, 1611, "b*"}}) {
    lab->Add(text(labelId, label), 0, wxALIGN_CENTER);
    lab->Add(text(valueId, nullptr), 0, wxALIGN_CENTER);
  }
  whitePoint->Add(lab);
  details->Add(whitePoint);
  details->Add(text(1612, "Creation time"));
  details->Add(text(1613, nullptr));
  details->Add(text(1614, "Print direction"));
  details->Add(text(1615, nullptr));
  top->Add(details, 0, wxALL, 0);
  top->Add(new wxStaticLine(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxLI_HORIZONTAL), 0, wxEXPAND | wxALL, 0);

  auto* const buttons = new wxBoxSizer(wxHORIZONTAL);
  auto* const cancel = new wxFlatButton(this, 5101, TranslateKey("Cancel"));
  m_save = new wxFlatButton(this, 5100, TranslateKey("Save"));
  m_save->SetDefault();
  // Stays disabled until the presenter reports an edit through EnableSaveButton.
  m_save->Disable();
  buttons->AddStretchSpacer(1);
  buttons->Add(cancel, 0, wxALL, 5);
  buttons->Add(20, -1);
  buttons->Add(m_save, 0, wxALL, 5);
  buttons->Add(10, -1);
  top->Add(buttons, 0, wxEXPAND | wxALL, 0);
  SetSizer(top);
  top->Fit(this);
  Layout();
  // Needs the list to have been created, since it measures titles with the list's header.
  SetupColumns();
}

void CMediaMapView::SetupColumns() {
  // The header draws a title with a margin of 5 pixels on either side: a column whose title
  // needs more than its width grows to it, so that no title is cut.
  const wxWindow* const header = m_list->GetHeaderWindow();
  for (const Column& c : kColumns) {
    const wxString title = TranslateKey(c.title);
    // A title 80 pixels wide in the first column gives 92 instead of 50, while "Ink type" keeps
    // its 300 unless its title needs more. The list itself does the measuring if there is no
    // header window.
    const int width = std::max(c.width, (header ? header : m_list)->GetTextExtent(title).x + 12);
    m_list->AddColumn(treelist::ColumnInfo(title, width, c.alignment, -1, true, c.editable));
  }
  m_list->SetHeaderBackgroundColour(wxColour(229, 229, 229));
  m_list->SetHighlightColour(wxColour(212, 225, 245));
  m_list->SetHighlightUnfocusedColour(wxColour(192, 192, 192));
  m_list->SetAlternateRowColours(*wxWHITE, *wxWHITE);
  m_list->SetHighlightTextColour(*wxBLACK);
  m_list->SetLineHeight(40);
  // Parent of all calibration rows, so it must exist before the first AddCalibration call.
  m_root = m_list->AddRoot("Root");
}

// Adds the calibration to the row with the same settings, or starts a new row when there is none.
// Say calibrations 11 and 12 share their settings and just 12 is mapped: 11 creates the row, 12
// joins it, becomes the chosen one and ticks the row. If both are mapped, the one added last is
// chosen. An unmapped calibration leaves the row's tick and choice alone.
void CMediaMapView::AddCalibration(int inkType, double resolutionX, double resolutionY, int dotSize, int colorMode,
                                   int printQuality, int halftoneMode, int calibrationId, const wxString& fileName,
                                   const wxString& mediaName, bool mapped) {
  // Serves as the search key and ends with this call; a new row gets an object of its own on the
  // heap, which RowData later reads back from the list.
  const ADVCTRLSNEW::CMediaMapData settings(inkType, resolutionX, resolutionY, dotSize, colorMode, printQuality,
                                             halftoneMode);
  wxTreeItemIdValue cookie;
  for (wxTreeItemId row = m_list->GetFirstChild(m_root, cookie); row.IsOk(); row = m_list->GetNextChild(m_root, cookie)) {
    ADVCTRLSNEW::CMediaMapData* const data = RowData(m_list, row);
    if (!data || !data->HasKeyOf(settings)) continue;
    data->AddCalibration(mediaName, calibrationId, fileName);
    if (mapped) {
      data->m_chosenCalibration = calibrationId;
      data->m_mapped = true;
    }
    return;
  }
  auto* const data = new ADVCTRLSNEW::CMediaMapData(inkType, resolutionX, resolutionY, dotSize, colorMode,
                                                    printQuality, halftoneMode);
  data->AddCalibration(mediaName, calibrationId, fileName);
  if (mapped) {
    data->m_chosenCalibration = calibrationId;
    data->m_mapped = true;
  }
  m_list->AppendItem(m_root, "0", -1, -1, data);
}

void CMediaMapView::SelectFirstRow() {
  wxTreeItemIdValue cookie;
  const wxTreeItemId first = m_list->GetFirstChild(m_root, cookie);
  // An empty list has no first child, and then nothing is selected.
  if (first.IsOk()) m_list->SelectItem(first);
}

// Returns -1 without a selected row.
int CMediaMapView::GetSelectedCalibrationId() const {
  const auto* data = RowData(m_list, m_list->GetSelection());
  return data ? data->GetEffectiveCalibration() : -1;
}

// Appends one id per ticked row in list order, and does not clear the vector first. A row that
// groups several calibrations contributes its effective one.
void CMediaMapView::GetTickedCalibrationIds(std::vector<int>& ids) const {
  wxTreeItemIdValue cookie;
  for (wxTreeItemId row = m_list->GetFirstChild(m_root, cookie); row.IsOk(); row = m_list->GetNextChild(m_root, cookie))
    if (const auto* data = RowData(m_list, row); data && data->m_mapped) ids.push_back(data->GetEffectiveCalibration());
}

void CMediaMapView::EnableSaveButton(bool enable) { m_save->Enable(enable); }

// The setters use the window they find without a test, so these ids must match the ones the
// constructor gave to the value fields.
void CMediaMapView::SetCalibrationSetText(const wxString& text) { FindWindow(1602)->SetLabel(text); }
void CMediaMapView::SetMediaNameText(const wxString& text) { FindWindow(1604)->SetLabel(text); }
void CMediaMapView::SetFilePathText(const wxString& text) { FindWindow(1606)->SetLabel(text); }
void CMediaMapView::SetPrintDirectionText(const wxString& text) { FindWindow(1615)->SetLabel(text); }
void CMediaMapView::SetWhitePointLab(double l, double a, double b) {
  FindWindow(1609)->SetLabel(wxString::Format("%.1f", l));
  FindWindow(1610)->SetLabel(wxString::Format("%.1f", a));
  FindWindow(1611)->SetLabel(wxString::Format("%.1f", b));
}
void CMediaMapView::SetWhitePointColour(const wxColour& colour) {
  m_swatch->SetBackgroundColour(colour);
  // Repaints the swatch so that the new colour shows at once.
  m_swatch->Refresh();
}
void CMediaMapView::SetCreationTime(const wxString& text) {
  FindWindow(1613)->SetLabel(FormatCalibrationCreationTime(text));
  // The new labels can differ in width from the old ones, so the panel is laid out again; this
  // also makes room for the texts that OnSelectionChanged set before this one.
  Layout();
}
// Empty for an id that no control has.
wxString CMediaMapView::GetValueText(int id) const {
  const wxWindow* window = FindWindow(id);
  return window ? window->GetLabel() : wxString();
}

// Every column is looked up by the row's effective calibration, so the texts of a row belong to
// one calibration and follow it when it changes. Without a provider, for foreign row data or for
// an unknown column the text is empty.
wxString CMediaMapView::GetCellText(wxTreeItemData* data, int column) {
  const auto* row = dynamic_cast<const ADVCTRLSNEW::CMediaMapData*>(data);
  if (!m_provider || !row) return wxString();
  const int id = row->GetEffectiveCalibration();
  switch (column) {
    case 0: return m_provider->GetMappedText(id);
    case 1: return m_provider->GetInkType(id);
    case 2: return m_provider->GetResolution(id);
    case 3: return m_provider->GetDotSize(id);
    case 4: return m_provider->GetColorMode(id);
    case 5: return m_provider->GetPrintMode(id);
    case 6: return m_provider->GetHalftoning(id);
    case 7: return m_provider->GetMediaName(id);
    case 8: return m_provider->GetCalibrationPath(id);
    case 9: return m_provider->GetIccProfile(id);
    default: return wxString();
  }
}

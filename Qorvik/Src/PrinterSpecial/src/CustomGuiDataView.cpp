// The data-view list of a custom-GUI description entry: columns, column formats and rows all
// come from record lists packed into the entry's texts.
#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include <wx/datetime.h>
#include <wx/sizer.h>

#include "CustomGuiDetail.h"
#include "DescriptionBounds.h"
#include "HelperClass/DriverHelpers.h"
#include "PrinterSpecial/DataViewListCtrlTarvo.h"
#include "PrinterSpecial/PackedFlags.h"
#include "PrinterSpecial/SpecialCustomGui.h"

namespace {

using Records = std::vector<std::pair<int, std::string>>;

// These kinds are the number half of each record in the entry's label text. CellValue and
// AppendColumn must accept the same set, because a row's values are matched to the columns purely
// by position.
constexpr int kText = 11;
constexpr int kToggle = 12;
constexpr int kBar = 13;
constexpr int kProgress = 14;
constexpr int kDate = 15;
constexpr int kTime = 16;

Records RecordsOf(const wxString& text) { return SplitIdValueList(text.utf8_string()); }

wxString Utf8(const std::string& text) { return wxString::FromUTF8(text); }

// The cell value a column of that kind takes from a cell text; false for a kind without a column.
bool CellValue(const CQorvikSpecialCustomGui& tab, int kind, const std::string& text, wxVariant& value) {
  // Numbers go through atoi, so text that is no number counts as 0: a toggle cell "2" is on, "yes"
  // is off. An empty date or time cell takes the moment the list is built, as text rather than as
  // a date value.
  switch (kind) {
    case kText: value = tab.DecodeXmlEntities(Utf8(text)); return true;
    case kToggle: value = std::atoi(text.c_str()) != 0; return true;
    case kBar: value = Utf8(text); return true;
    case kProgress: value = static_cast<long>(std::atoi(text.c_str())); return true;
    case kDate: value = text.empty() ? wxDateTime::Now().FormatDate() : Utf8(text); return true;
    case kTime: value = text.empty() ? wxDateTime::Now().FormatTime() : Utf8(text); return true;
    default: return false;
  }
}

wxDataViewColumn* AppendColumn(wxDataViewListCtrlTarvo& list, int kind, const wxString& title, int word, int width) {
  const PackedFlags flags(word);
  const auto mode = static_cast<wxDataViewCellMode>(flags.GetCellMode());
  const auto align = static_cast<wxAlignment>(flags.GetAlignment());
  const int columnFlags = flags.GetColumnFlags();
  // The column count before the append is the index the new column will get, so the renderer
  // learns its own position. Kinds that yield no column use up no index.
  const auto ownRenderer = [&](int rendererKind) {
    const unsigned column = list.GetColumnCount();
    return list.AppendRendererColumn(title, column, new wxDataViewRendererTarvo(mode, rendererKind, column), width,
                                     align, columnFlags);
  };
  switch (kind) {
    case kToggle: return list.AppendToggleColumn(title, mode, width, align, columnFlags);
    case kProgress: return list.AppendProgressColumn(title, mode, width, align, columnFlags);
    case kBar: return ownRenderer(kBar);
    case kText:
    case kDate:
    case kTime:
      // Date and time cells already hold formatted text, so all three kinds can share the text
      // renderer.
      if (flags.UsesCustomRenderer()) return ownRenderer(kText);
      return list.AppendTextColumn(title, mode, width, align, columnFlags);
    default: return nullptr;
  }
}

}  // namespace

// The entry's id text gives the list word and a width, its label text the kinds and titles, its
// default text the widths and format words. Every check comes before the control is created, so a
// null return leaves the tab and the sizer untouched.
wxDataViewListCtrlTarvo* CustomGuiDetail::BuildDataViewList(CQorvikSpecialCustomGui& tab, int windowId,
                                                            const DataViewEntry& entry, wxSizer* sizer) {
  const Records head = RecordsOf(entry.id);
  if (head.size() < 2 || head[0].second.empty()) return nullptr;
  const int listWord = head[0].first;
  const int minimumWidth = head[1].first;
  const Records columns = RecordsOf(entry.label);
  const Records formats = RecordsOf(entry.defaults);
  if (columns.empty() || formats.empty()) return nullptr;
  std::vector<Records> rows;
  for (const wxString& text : entry.rows)
    if (Records row = RecordsOf(text); !row.empty()) rows.push_back(std::move(row));
  // Columns and formats are paired by index below, so their counts must agree. Rows without
  // records were dropped above and don't count, but a single row of the wrong length rejects the
  // whole list.
  if (rows.empty() || formats.size() != columns.size()) return nullptr;
  for (const Records& row : rows)
    if (row.size() != columns.size()) return nullptr;

  std::vector<int> widths;
  for (const auto& format : formats) widths.push_back(format.first);
  const int width = DescriptionBounds::ListWidth(widths);
  const std::vector<int> columnWidths = DescriptionBounds::ClampedColumnWidths(widths);
  const PackedFlags flags(listWord);
  auto* const list = new wxDataViewListCtrlTarvo(&tab, windowId, listWord, flags.GetListStyle(),
                                                 static_cast<int>(rows.size()), width);
  // The width comes straight from the description, so it is forced into range: -5 becomes 0.
  list->SetMaxClientWidth(std::clamp(minimumWidth, 0, DescriptionBounds::kMaxListWidth));

  for (size_t c = 0; c < columns.size(); ++c) {
    wxString title = tab.DecodeXmlEntities(Utf8(columns[c].second));
    if (title.EndsWith(":")) title.RemoveLast();
    const int word = std::atoi(formats[c].second.c_str());
    const int columnWidth = columnWidths[c];
    // An unknown kind gives no column and no column record, which keeps ColumnRecords in step with
    // the columns the control really has.
    if (wxDataViewColumn* const column = AppendColumn(*list, columns[c].first, title, word, columnWidth)) {
      column->SetMinWidth(columnWidth);
      list->ColumnRecords().push_back({columns[c].first, word});
    }
  }

  for (const Records& row : rows) {
    wxVector<wxVariant> values;
    std::vector<CellColour> colours;
    for (size_t c = 0; c < row.size(); ++c) {
      wxVariant value;
      // Skips the cell of a kind that got no column. With kinds 11, 99 and 14 the list has two
      // columns, and each row supplies two values and two colours.
      if (!CellValue(tab, columns[c].first, row[c].second, value)) continue;
      values.push_back(value);
      colours.push_back(MakeCellColour(row[c].first));
    }
    // AppendItem needs exactly one value per column, so a row that doesn't fit is left out
    // together with its colours.
    if (values.size() != list->ColumnRecords().size()) continue;
    // Colours are stored once per appended row, in the same order, and before AppendItem, so they
    // are already there when the control learns of the row.
    list->CellColours().push_back(std::move(colours));
    list->AppendItem(values, 0);
  }

  sizer->Add(list, 0, wxTOP | wxBOTTOM | flags.GetSizerExpandFlag(), 4);
  return list;
}

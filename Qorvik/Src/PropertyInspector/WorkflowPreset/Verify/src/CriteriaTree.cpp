/*
 * Builds the tolerance tree from one table, kRows, and lays texts out by the same row numbers.
 * Filling the tree walks the table from top to bottom, hangs criteria and spacers under the latest
 * group and records each item under its row number, so the place in the table sets the display
 * order while the row number is the identity. The value and status helpers touch no tree; they
 * only fill arrays of texts. Hiding groups works on the finished tree and relies on each group
 * ending in a spacer with an empty name.
 */
#include "Verify/CriteriaTree.h"

#include <algorithm>

#include <wx/font.h>
#include <wx/imaglist.h>
#include <wx/valtext.h>

#include "Localization/TranslationDictionary.h"
#include "TreeListView/ADVCTRLS/CVerifierTreelistctrl.h"
#include "TreeListView/HeaderWindow.h"
#include "TreeListView/MainWindow.h"
#include "TreeListView/TreeListItem.h"

namespace {

enum class RowKind { kGroup, kCriterion, kSpacer };

// valueIndex is the key into the preset's values, image the position in the image list built by
// FillCriteriaTree; -1 means none for both.
struct CriteriaRow {
  int row;
  RowKind kind;
  const char* label;
  int valueIndex;
  int image;
};

constexpr RowKind G = RowKind::kGroup;
constexpr RowKind C = RowKind::kCriterion;
constexpr RowKind S = RowKind::kSpacer;

// In display order: row 42 was added later and sits inside the chromaticness group.
const CriteriaRow kRows[] = {
    {0, G, "k_Client_Spot_Color_Delta_Limits", -1, -1},
    {1, C, "k_Client_Maximum_Color_DIFF", 23, -1},
    {2, C, "kPeakAllPatches", 22, -1},
    {3, S, "", -1, -1},
    {4, G, "k_Client_BLACK_WHITE_POINT_DIFF", -1, -1},
    {5, C, "k_Client_Maximum_Delta_Black_Point", 24, -1},
    {6, C, "k_Client_Maximum_Delta_White_Point", 25, -1},
    {7, S, "", -1, -1},
    {8, G, "General dE limits", -1, -1},
    {9, C, "Average dE over all patches", 5, -1},
    {10, C, "kPeakAllPatches", 6, -1},
    {11, C, "S_Average outer gamut patches", 12, -1},
    {12, C, "S_Maximum for 95% of patches", 11, -1},
    {13, C, "kPaperWhite", 4, -1},
    {14, S, "", -1, -1},
    {15, G, "Primary color dE limits", -1, -1},
    {16, C, "Cyan", 0, 0},
    {17, C, "Magenta", 1, 1},
    {18, C, "Yellow", 2, 2},
    {19, C, "Black", 3, 3},
    {20, C, "kAverageCMYK", 7, -1},
    {21, S, "", -1, -1},
    {22, G, "Hue difference tolerance limits", -1, -1},
    {23, C, "Max. peak CMYK patches", 9, -1},
    {24, C, "S_Maximum CMYRGBK patches", 14, -1},
    {25, C, "Maximal average for gray patches", 8, -1},
    {26, C, "Maximum Hue CMY Patches", 21, -1},
    {27, S, "", -1, -1},
    {28, G, "Tone value tolerance limits", -1, -1},
    {29, C, "Max. peak CMYK patches", 10, -1},
    {30, S, "", -1, -1},
    {31, G, "Chromaticness difference", -1, -1},
    {32, C, "kAverageCMYK", 13, -1},
    {42, C, "Max. peak CMYK patches", 26, -1},
    {33, C, "Maximum CMY scale (weighted)", 15, -1},
    {34, C, "Average CMY scale (weighted)", 16, -1},
    {35, S, "", -1, -1},
    {36, G, "NPDC delta limits", -1, -1},
    {37, C, "Maximum K scale (weighted)", 17, -1},
    {38, C, "Average K scale (weighted)", 18, -1},
    {39, C, "Maximum CMY scale (weighted)", 19, -1},
    {40, C, "Average CMY scale (weighted)", 20, -1},
    {41, S, "", -1, -1},
};

// 7 by 12 swatches: a coloured field in a black frame, and a plain dark field.
wxBitmap Swatch(const char* colour, bool framed) {
  const wxString fill = wxString::Format(". c %s", colour);
  // XPM data in memory: a header, two colour lines, then the pixel rows. The header "7 12 2 1"
  // gives width, height, colours and characters per pixel, so it must change together with the
  // strings below.
  const char* rows[2 + 3 + 12];
  static char header[] = "7 12 2 1";
  rows[0] = header;
  const wxString fillLine = fill;
  // rows[1] only points into this buffer, so it and fillLine have to live until wxBitmap has read
  // the data.
  const wxScopedCharBuffer fillText = fillLine.utf8_str();
  rows[1] = fillText.data();
  static char frame[] = "# c #000000";
  rows[2] = frame;
  static char framedEdge[] = "#######";
  static char framedMiddle[] = "#.....#";
  static char plain[] = ".......";
  for (int y = 0; y < 12; ++y) {
    // Rows 0 and 11 close the frame at top and bottom; the five '.' between the '#' in the other
    // rows take the colour.
    const bool edge = y == 0 || y == 11;
    rows[3 + y] = framed ? (edge ? framedEdge : framedMiddle) : plain;
  }
  return wxBitmap(rows);
}

}  // namespace

long CriteriaTreeStyle() {
  return wxBORDER_SIMPLE | wxTR_NO_LINES | wxTR_TWIST_BUTTONS | wxTR_EDIT_LABELS | wxTR_HIDE_ROOT |
         wxTR_FULL_ROW_HIGHLIGHT | 0x8000;
}

// Searches by row number instead of indexing the table, because row 42 stands between rows 32 and
// 33. Row 10 gives 6, row 42 gives 26; an unknown row gives -1 just as a group does.
int CriteriaValueIndexOfRow(int row) {
  for (const CriteriaRow& entry : kRows)
    if (entry.row == row) return entry.valueIndex;
  return -1;
}

std::unique_ptr<wxImageList> FillCriteriaTree(ADVCTRLS::CVerifierTreelistctrl* tree, CriteriaRowMap& rows,
                                              int criteriaWidth, int statusWidth) {
  auto images = std::make_unique<wxImageList>(7, 12, true);
  // The order counts: these become images 0 to 3, the numbers kRows uses for cyan, magenta, yellow
  // and black.
  images->Add(Swatch("#00AEEF", true));
  images->Add(Swatch("#EC008C", true));
  images->Add(Swatch("#FFF200", true));
  images->Add(Swatch("#221E1F", false));
  tree->SetImageList(images.get());
  tree->SetLineHeight(20);

  wxArrayString allowed;
  // The filter judges single characters: digits and both decimal signs pass, a minus sign does
  // not.
  for (const char c : wxString("0123456789.,")) allowed.Add(wxString(c));
  auto* const validator = new wxTextValidator(wxFILTER_INCLUDE_CHAR_LIST);
  validator->SetIncludes(allowed);
  tree->SetEditValidator(validator);

  // The order of these calls makes the columns 0, 1 and 2, the numbers by which the names,
  // tolerances and statuses are addressed.
  AddCriteriaColumn(tree, TranslateKey("Criteria"), criteriaWidth, wxALIGN_LEFT, -1, true, false, -1, 0);
  AddCriteriaColumn(tree, TranslateKey("k_Client_Tolerance"), 100, wxALIGN_CENTER, -1, true, false, -1, 0);
  AddCriteriaColumn(tree, TranslateKey("Status"), statusWidth, wxALIGN_CENTER, -1, true, false, -1, 0);
  tree->SetTripleValueColumn(1);

  const wxTreeItemId root = tree->AddRoot("Root");
  // Carries the latest group to the rows that follow it, so the table has to begin with a group
  // row.
  wxTreeItemId group;
  for (const CriteriaRow& entry : kRows) {
    const wxString label = entry.kind == RowKind::kSpacer ? wxString() : TranslateKey(entry.label);
    wxTreeItemId item;
    if (entry.kind == RowKind::kGroup) {
      item = group = tree->AppendItem(root, label);
      wxFont font = tree->GetItemFont(item);
      font.SetStyle(wxFONTSTYLE_NORMAL);
      font.SetNumericWeight(700);
      tree->SetItemFont(item, font);
    } else {
      item = tree->AppendItem(group, label);
      if (entry.image >= 0) tree->SetItemImage(item, 0, entry.image, 0);
    }
    // Keyed by the row number, not by the loop position: the item after row 32 is stored under 42.
    rows[entry.row] = item;
  }
  tree->ExpandAll(root);
  FitCriteriaColumn(tree, rows, criteriaWidth);
  return images;
}

// Measures from criteriaWidth afresh on each call, so the column can also shrink back. With 240
// and a widest name of 265 it becomes 265; if the widest name later needs 200, it returns to 240.
void FitCriteriaColumn(ADVCTRLS::CVerifierTreelistctrl* tree, const CriteriaRowMap& rows, int criteriaWidth) {
  treelist::MainWindow* const main = tree->GetMainWindow();
  treelist::HeaderWindow* const header = tree->GetHeaderWindow();
  if (!main || !header || header->GetColumnCount() == 0) return;
  int width = criteriaWidth;
  for (const auto& [row, item] : rows)
    if (item.IsOk()) width = std::max(width, main->GetItemWidth(0, treelist::ItemOf(item)));
  if (header->GetColumnWidth(0) != width) header->SetColumnWidth(0, width);
}

void AddCriteriaColumn(ADVCTRLS::CVerifierTreelistctrl* tree, const wxString& title, int width, int alignment,
                       int image, bool shown, bool editable, int menuIndex, int sortType) {
  ADVCTRLS::wxTreeListColumnInfo2 column(title, width, alignment, image, shown, editable);
  column.SetSelectedImage(-1);
  column.SetMenuIndex(menuIndex);
  column.SetSortType(sortType);
  tree->AddColumn(column);
}

void LayOutCriteriaRowValues(const std::map<int, wxString>& values, wxArrayString& rowTexts) {
  // 23 entries cover indices 0 to 22 when the keys have no gaps; rows 1, 5, 6 and 42, which use 23
  // to 26, then stay empty.
  if (values.size() < 23) return;
  // Turns the display order into row order, so that row 42 lands at position 42 and not behind row
  // 32.
  std::map<int, int> indexOfRow;
  for (const CriteriaRow& entry : kRows) indexOfRow[entry.row] = entry.valueIndex;
  for (int row = 0; row < kCriteriaRowCount; ++row) {
    const int index = indexOfRow[row];
    const auto found = index < 0 ? values.end() : values.find(index);
    // Groups, spacers and missing values get an empty text too, which keeps position and row
    // number equal. Inserting at the row number puts the 43 texts in front of whatever the array
    // already held.
    rowTexts.Insert(found == values.end() ? wxString() : found->second, static_cast<size_t>(row));
  }
}

// Adds exactly one text per code, unknown codes included, so the new texts stay parallel to the
// codes.
void MakeCriteriaStatusTexts(wxArrayString& statusTexts, const wxArrayString& codes) {
  for (const wxString& code : codes) {
    if (code == "1")
      statusTexts.Add(TranslateKey("Normative"));
    else if (code == "2")
      statusTexts.Add(TranslateKey("Informative"));
    else if (code == "0")
      statusTexts.Add(TranslateKey("Off"));
    else
      statusTexts.Add(wxString());
  }
}

// Reads the hidden state of the criteria but never changes it, so set that first. If rows 9 to 13
// are all hidden, group row 8 and spacer row 14 go as well; one visible criterion brings both
// back.
void HideEmptyCriteriaGroups(ADVCTRLS::CVerifierTreelistctrl* tree) {
  wxTreeItemIdValue groups;
  for (wxTreeItemId group = tree->GetFirstChild(tree->GetRootItem(), groups); group.IsOk();
       group = tree->GetNextChild(tree->GetRootItem(), groups)) {
    bool allHidden = true;
    wxTreeItemId stop;
    wxTreeItemIdValue children;
    for (wxTreeItemId child = tree->GetFirstChild(group, children); child.IsOk();
         child = tree->GetNextChild(group, children)) {
      // An empty name marks the spacer. It must not count as a visible criterion, or no group
      // would ever be found empty.
      if (tree->GetItemText(child, 0).empty()) {
        stop = child;
        break;
      }
      if (!tree->IsHidden(child)) allHidden = false;
    }
    tree->SetHidden(group, allHidden);
    if (stop.IsOk()) tree->SetHidden(stop, allHidden);
  }
}

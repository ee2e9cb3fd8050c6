#pragma once
// The tolerance criteria tree shared by the verification panel and the tolerance-preset editor:
// 43 rows (groups in bold, criteria, spacers) in a fixed display order, the tolerance of each
// criterion in column 1 and its status in column 2. Rows are known by their row number; the
// criteria map to the preset's value indices 0 to 26.
#include <map>
#include <memory>

#include <wx/arrstr.h>
#include <wx/string.h>
#include <wx/treebase.h>

class wxImageList;

namespace ADVCTRLS {
class CVerifierTreelistctrl;
}

using CriteriaRowMap = std::map<int, wxTreeItemId>;

constexpr int kCriteriaRowCount = 43;
constexpr int kCriteriaColumnWidth = 240;

// The style the panel and the editor create the tree with.
long CriteriaTreeStyle();
// The value index of a criterion row, -1 for group and spacer rows.
int CriteriaValueIndexOfRow(int row);

// Builds the image list (returned: the tree does not own it), row height, the editor's character
// filter, the columns and the rows, and fills the row map.
std::unique_ptr<wxImageList> FillCriteriaTree(ADVCTRLS::CVerifierTreelistctrl* tree, CriteriaRowMap& rows,
                                              int criteriaWidth = kCriteriaColumnWidth, int statusWidth = 130);
// The criteria column at its width, or wider where a row's name with its indent and swatch needs
// more: no name is cut. Run again once the rows' texts or the tree's font changed.
void FitCriteriaColumn(ADVCTRLS::CVerifierTreelistctrl* tree, const CriteriaRowMap& rows, int criteriaWidth);
void AddCriteriaColumn(ADVCTRLS::CVerifierTreelistctrl* tree, const wxString& title, int width, int alignment,
                       int image, bool shown, bool editable, int menuIndex, int sortType);
// Appends the 43 row texts of a value-index map; nothing with fewer than 23 entries.
void LayOutCriteriaRowValues(const std::map<int, wxString>& values, wxArrayString& rowTexts);
// "1" normative, "2" informative, "0" off, anything else empty.
void MakeCriteriaStatusTexts(wxArrayString& statusTexts, const wxArrayString& codes);
// Hides each group (with its spacer) whose criteria are all hidden, shows the others.
void HideEmptyCriteriaGroups(ADVCTRLS::CVerifierTreelistctrl* tree);

/*
 * Builds the two media lists for tests and supplies the texts for their cells. Each list is made
 * with a provider that gets the row's data object and a column number, and reads the text through
 * the adapters on request, so the rows hold ids and flags but not the texts. The make functions
 * add the columns and then the root, so a list must be made before it is filled or gets rows.
 * Linearisations are first grouped by key into data objects, which the caller then hands to the
 * mapping list.
 */
#pragma once
// The media lists' tests: the lists set up as their owning views set them up, and providers
// that read the simulated server's external media and linearisations through the adapters.
#include <memory>
#include <string>
#include <vector>

#include "Adapter/EPLPropsReader.h"
#include "Adapter/ExternalMedia.h"
#include "Adapter/TicketTypes.h"
#include "ListTestSupport.h"
#include "TreeListView/CExternalMedialistctrl.h"
#include "TreeListView/CMediaMapperlistctrl.h"
#include "TreeListView/IDataProvider.h"
#include "TreeListView/MediaListData.h"

namespace medialists {

using namespace ADVCTRLSNEW;
using namespace listtest;

// The external media view's texts: product id, name, type and size of the row's medium.
class ExternalMediaProvider : public IDataProvider {
 public:
  wxString GetCellText(wxTreeItemData* data, int column) override {
    // Data of another class, or no data at all, gives an empty text instead of a failure, since
    // dynamic_cast on a pointer returns null for both.
    const auto* const row = dynamic_cast<CEMTData*>(data);
    if (!row) return wxString();
    CEMTHelper medium(row->m_mediaId);
    switch (column) {
      case 0:
        return medium.GetProductId();
      case 1:
        return medium.GetName();
      case 2:
        return medium.GetType();
      case 3:
        return medium.GetSizeText();
      default:
        return wxString();
    }
  }
  // Mapped: the medium has preset pairs.
  static bool IsMapped(int mediaId) {
    // The ids are only tested for presence, so one preset pair is enough to make the medium count
    // as mapped.
    std::vector<int> presets;
    CEMTHelper(mediaId).GetIntArray(TT_EXTERNALMEDIA, mediaId, "MediaPreset/Id", presets);
    return !presets.empty();
  }
};

// The media mapping view's texts for the row's effective calibration.
class MediaMapProvider : public IDataProvider {
 public:
  wxString GetCellText(wxTreeItemData* data, int column) override {
    const auto* const row = dynamic_cast<CMediaMapData*>(data);
    // An effective calibration of -1 means the row has none, so the reader is not created for it
    // and the whole row stays empty.
    if (!row || row->GetEffectiveCalibration() == -1) return wxString();
    CEPLPropsReader calibration(row->GetEffectiveCalibration());
    switch (column) {
      // Column 0 has no case and falls to the default, so the provider gives no text for the
      // column that holds the box.
      case 1:
        return calibration.GetInkTypeName();
      case 2:
        return calibration.GetResolutionText();
      case 3:
        return calibration.GetDotSizeName();
      case 4:
        return calibration.GetOutputColorModeName();
      case 5:
        return calibration.GetPrintQualityName();
      case 6:
        return calibration.GetHalftoneName();
      case 7:
        return calibration.GetMediaName();
      case 8:
        return calibration.GetBPLFileName();
      case 9:
        return calibration.GetPaperProfileName();
      default:
        return wxString();
    }
  }
};

// The key is the column's title. The menu index follows the column's position in both lists, and
// the sort type is 0 except for "Width and Height", which passes 3.
inline treelist::ColumnInfo Titled(const char* key, int width, int alignment, int menuIndex, int sortType,
                                   bool editable = false) {
  treelist::ColumnInfo column(key, width, alignment);
  column.SetMenuIndex(menuIndex);
  column.SetSortType(sortType);
  column.SetEditable(editable);
  return column;
}

// Colours, row height and hidden root as both owners set them.
inline void CommonSetup(CTreelistctrl& list) {
  list.SetHeaderBackgroundColour(wxColour(229, 229, 229));
  list.SetHighlightColour(wxColour(212, 225, 245));
  list.SetHighlightUnfocusedColour(wxColour(192, 192, 192));
  list.SetAlternateRowColours(*wxWHITE, *wxWHITE);
  list.SetHighlightTextColour(*wxBLACK);
  list.SetLineHeight(40);
  // The root must exist before any row is appended, because the rows hang under GetRootItem().
  list.AddRoot("Root");
}

inline CExternalMedialistctrl* MakeExternalList(wxWindow* parent, IDataProvider& provider, wxPoint at, wxSize size) {
  auto* const list = new CExternalMedialistctrl(&provider);
  list->Create(parent, 1500, at, wxDefaultSize, 0x7C05, wxDefaultValidator, "CTreelistctrl");
  // Create gets the default size, and the real size is set here before the columns are added.
  list->SetSize(size);
  list->AddColumn(Titled("Media ID", 300, wxALIGN_CENTER_VERTICAL, 0, 0));
  list->AddColumn(Titled("Media Description", 300, wxALIGN_CENTER_VERTICAL, 1, 0));
  list->AddColumn(Titled("Media type", 100, wxALIGN_CENTER_VERTICAL, 2, 0));
  list->AddColumn(Titled("Width and Height", 200, wxALIGN_CENTER_VERTICAL, 3, 3));
  list->SetHeaderSeparatorColour(wxColour(129, 129, 129));
  list->EnableHeaderSort(true);
  list->EnableColumnCustomisation(false);
  CommonSetup(*list);
  return list;
}

// One row per external medium on the server, sorted after filling.
inline void FillExternalList(CExternalMedialistctrl& list) {
  // The ids are read afresh and the old rows removed first, so a second call replaces the rows
  // instead of doubling them.
  std::vector<int> ids;
  CEMTs().GetIds(ids);
  const wxTreeItemId root = list.GetRootItem();
  list.DeleteChildren(root);
  // The mapped flag is worked out once, here. A medium that gets its presets later keeps the old
  // flag until the list is filled again.
  for (const int id : ids) list.AppendItem(root, "0", -1, -1, new CEMTData(id, ExternalMediaProvider::IsMapped(id)));
  // Rows are appended in the order the server gives the ids, so this call alone sets the order the
  // tests expect before a title is clicked.
  list.SortChildren(root);
}

inline CMediaMapperlistctrl* MakeMappingList(wxWindow* parent, IDataProvider& provider, wxPoint at, wxSize size) {
  auto* const list = new CMediaMapperlistctrl(&provider);
  list->Create(parent, 1600, at, wxDefaultSize, 0x7E05, wxDefaultValidator, "CTreelistctrl");
  list->SetSize(size);
  // The position in this table is the column number that MediaMapProvider switches on and that the
  // edit events report: media name is 7 and calibration is 8. Moving an entry means changing the
  // provider, the tests' column offsets and their expected numbers too. Only those two columns are
  // editable.
  const struct {
    const char* key;
    int width;
    bool editable;
  } columns[] = {{"Mapped to MIS", 50, false}, {"Ink type", 300, false},   {"Resolution", 100, false},
                 {"Dot size", 100, false},     {"Color mode", 100, false}, {"Print mode", 150, false},
                 {"Halftoning", 150, false},   {"Media name", 300, true},  {"Calibration", 400, true},
                 {"ICC", 400, false}};
  for (int i = 0; i < 10; ++i)
    list->AddColumn(Titled(columns[i].key, columns[i].width, i == 0 ? wxALIGN_CENTER : wxALIGN_CENTER_VERTICAL, i, 0,
                           columns[i].editable));
  CommonSetup(*list);
  return list;
}

// The rows of the linearisations, those with equal keys merged into one.
inline std::vector<std::unique_ptr<CMediaMapData>> MappingRows(const std::vector<int>& linearisations) {
  std::vector<std::unique_ptr<CMediaMapData>> rows;
  for (const int id : linearisations) {
    CEPLPropsReader calibration(id);
    // These seven values are the key. Media name and file name are left out of it, so
    // linearisations that differ only in those share a row.
    auto row = std::make_unique<CMediaMapData>(
        calibration.GetInkType(), calibration.GetResolutionXValue(), calibration.GetResolutionYValue(),
        calibration.GetDotSize(), calibration.GetOutputColorMode(), calibration.GetPrintQuality(),
        calibration.GetHalftoneMode());
    // The search runs on after a match, which is harmless: a row is added only when no existing
    // one has its key, so at most one can match.
    CMediaMapData* merged = nullptr;
    for (const auto& existing : rows)
      if (existing->HasKeyOf(*row)) merged = existing.get();
    // The raw pointer stays valid while the vector grows, since only the unique_ptr objects move
    // and not the rows they own.
    if (!merged) merged = rows.emplace_back(std::move(row)).get();
    // A new row and a merged one both get their calibration here, so a row never lacks one. With
    // ids 1, 2, 3, 4, where 1, 3 and 4 have equal keys, the result is two rows, holding {1, 3, 4}
    // and {2}.
    merged->AddCalibration(calibration.GetMediaName(), id, calibration.GetBPLFileName());
  }
  return rows;
}

}  // namespace medialists

#pragma once
// The media lists' tests: the lists set up as their owning views set them up, providers that
// read the simulated server's external media and linearisations through the adapters, and a
// record of the lists' own events.
#include <memory>
#include <string>
#include <vector>

#include <wx/renderer.h>
#include <wx/dcmemory.h>

#include "Adapter/EPLPropsReader.h"
#include "Adapter/ExternalMedia.h"
#include "Adapter/TicketTypes.h"
#include "LayerTestSupport.h"
#include "TreeListView/CExternalMedialistctrl.h"
#include "TreeListView/CMediaMapperlistctrl.h"
#include "TreeListView/IDataProvider.h"
#include "TreeListView/MediaListData.h"

namespace medialists {

using namespace ADVCTRLSNEW;

// The lists' own event types as they reach the owner.
class ListEvents {
 public:
  explicit ListEvents(wxWindow* control) : m_control(control) {
    for (const wxEventType type : Types()) m_control->Bind(wxEventTypeTag<wxTreeEvent>(type), &ListEvents::On, this);
  }
  ~ListEvents() {
    for (const wxEventType type : Types())
      m_control->Unbind(wxEventTypeTag<wxTreeEvent>(type), &ListEvents::On, this);
  }
  ListEvents(const ListEvents&) = delete;
  ListEvents& operator=(const ListEvents&) = delete;

  struct Record {
    wxEventType type;
    wxTreeItemId item;
    int integer;
    std::string text;
  };
  std::vector<Record> Of(wxEventType type) const {
    std::vector<Record> found;
    for (const Record& record : records)
      if (record.type == type) found.push_back(record);
    return found;
  }
  std::vector<Record> records;

 private:
  static std::vector<wxEventType> Types() {
    return {wxEVT_TREELIST_ITEM_TOGGLED, wxEVT_TREELIST_CHOICE_EDITED, wxEVT_TREELIST_FILTER_CHANGED,
            wxEVT_TREE_SEL_CHANGING,     wxEVT_TREE_SEL_CHANGED};
  }
  void On(wxTreeEvent& event) {
    records.push_back({event.GetEventType(), event.GetItem(), event.GetInt(), event.GetString().utf8_string()});
    event.Skip();
  }
  wxWindow* m_control;
};

// The external media view's texts: product id, name, type and size of the row's medium.
class ExternalMediaProvider : public IDataProvider {
 public:
  wxString GetCellText(wxTreeItemData* data, int column) override {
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
    if (!row || row->GetEffectiveCalibration() == -1) return wxString();
    CEPLPropsReader calibration(row->GetEffectiveCalibration());
    switch (column) {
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
  list.AddRoot("Root");
}

inline CExternalMedialistctrl* MakeExternalList(wxWindow* parent, IDataProvider& provider, wxPoint at, wxSize size) {
  auto* const list = new CExternalMedialistctrl(&provider);
  list->Create(parent, 1500, at, wxDefaultSize, 0x7C05, wxDefaultValidator, "CTreelistctrl");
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
  std::vector<int> ids;
  CEMTs().GetIds(ids);
  const wxTreeItemId root = list.GetRootItem();
  list.DeleteChildren(root);
  for (const int id : ids) list.AppendItem(root, "0", -1, -1, new CEMTData(id, ExternalMediaProvider::IsMapped(id)));
  list.SortChildren(root);
}

inline CMediaMapperlistctrl* MakeMappingList(wxWindow* parent, IDataProvider& provider, wxPoint at, wxSize size) {
  auto* const list = new CMediaMapperlistctrl(&provider);
  list->Create(parent, 1600, at, wxDefaultSize, 0x7E05, wxDefaultValidator, "CTreelistctrl");
  list->SetSize(size);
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
    auto row = std::make_unique<CMediaMapData>(
        calibration.GetInkType(), calibration.GetResolutionXValue(), calibration.GetResolutionYValue(),
        calibration.GetDotSize(), calibration.GetOutputColorMode(), calibration.GetPrintQuality(),
        calibration.GetHalftoneMode());
    CMediaMapData* merged = nullptr;
    for (const auto& existing : rows)
      if (existing->HasKeyOf(*row)) merged = existing.get();
    if (!merged) merged = rows.emplace_back(std::move(row)).get();
    merged->AddCalibration(calibration.GetMediaName(), id, calibration.GetBPLFileName());
  }
  return rows;
}

// The box cell's pixels as the toolkit's renderer draws them on the row's background.
inline wxImage RendererBox(wxWindow* window, int flags, const wxColour& background, bool radio = false,
                           wxSize size = wxSize(16, 16)) {
  wxBitmap bitmap(size);
  {
    wxMemoryDC dc(bitmap);
    dc.SetBackground(wxBrush(background));
    dc.Clear();
    if (radio)
      wxRendererNative::Get().DrawRadioBitmap(window, dc, wxRect(wxPoint(0, 0), size), flags);
    else
      wxRendererNative::Get().DrawCheckBox(window, dc, wxRect(wxPoint(0, 0), size), flags);
  }
  return bitmap.ConvertToImage();
}

// How many pixels of the image's rectangle differ from the reference drawn at its origin.
inline int PixelsUnlike(const wxImage& image, const wxRect& rect, const wxImage& reference) {
  int unlike = 0;
  for (int y = 0; y < rect.height; ++y)
    for (int x = 0; x < rect.width; ++x)
      if (layertest::PixelAt(image, rect.x + x, rect.y + y) != layertest::PixelAt(reference, x, y)) ++unlike;
  return unlike;
}

inline int CountColour(const wxImage& image, const wxRect& rect, const wxColour& colour) {
  return rect.width * rect.height - uitest::CountPixelsUnlike(image, rect, colour);
}

// A row deleted as the tree deletes its rows: the delete, then the unlink from its parent.
inline void DeleteRow(treelist::MainWindow& rows, const wxTreeItemId& id) {
  treelist::Item* const item = treelist::ItemOf(id);
  auto& siblings = item->GetItemParent()->GetChildren();
  const std::size_t index = static_cast<std::size_t>(item->IndexInParent());
  rows.DoDeleteItem(item);
  siblings.erase(siblings.begin() + static_cast<std::ptrdiff_t>(index));
}

}  // namespace medialists

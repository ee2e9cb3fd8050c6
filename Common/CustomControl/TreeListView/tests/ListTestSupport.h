#pragma once
// What the list views' tests share: a record of the lists' own events, the renderer's boxes
// to compare cells with, pixel counts and deleting one row.
#include <string>
#include <vector>

#include <wx/dcmemory.h>
#include <wx/renderer.h>
#include <wx/treectrl.h>

#include "LayerTestSupport.h"
#include "TreeListView/wxNewTreelistctrl2.h"

namespace listtest {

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
    return {wxEVT_TREELIST_ITEM_TOGGLED, wxEVT_TREELIST_CHOICE_EDITED, wxEVT_TREELIST_FILTER_CHANGED, wxEVT_TREELIST_CELL_CLICKED,
            wxEVT_TREE_SEL_CHANGING,     wxEVT_TREE_SEL_CHANGED};
  }
  void On(wxTreeEvent& event) {
    records.push_back({event.GetEventType(), event.GetItem(), event.GetInt(), event.GetString().utf8_string()});
    event.Skip();
  }
  wxWindow* m_control;
};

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

}  // namespace listtest

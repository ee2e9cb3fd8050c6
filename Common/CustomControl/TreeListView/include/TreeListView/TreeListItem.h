#pragma once
// One row of a tree list: its column texts, data, tooltip, children and layout state. The main
// window creates and destroys items; a row owns its children, data, tooltip and (when told so)
// its attributes.
#include <memory>
#include <vector>

#include <wx/arrstr.h>
#include <wx/colour.h>
#include <wx/font.h>
#include <wx/itemattr.h>
#include <wx/treebase.h>

namespace treelist {

class MainWindow;

class Item {
 public:
  Item(MainWindow* owner, Item* parent, const wxArrayString& texts, int image, int selectedImage,
       wxTreeItemData* data);
  ~Item();
  Item(const Item&) = delete;
  Item& operator=(const Item&) = delete;

  MainWindow* GetOwner() const { return m_owner; }
  Item* GetItemParent() const { return m_parent; }
  std::vector<Item*>& GetChildren() { return m_children; }
  const std::vector<Item*>& GetChildren() const { return m_children; }
  // The index among the parent's children, or -1.
  int IndexInParent() const;

  // Changing access forgets what the texts measured.
  wxArrayString& GetTexts() {
    m_measured.clear();
    return m_texts;
  }
  const wxArrayString& GetTexts() const { return m_texts; }
  wxString GetText(int column) const;
  // Whether the column holds this text (an absent column holds the empty one).
  bool HasText(int column, const wxString& text) const;

  // A column text's extent in a font, kept until the texts change; the generation is the
  // owner's and moves with the screen's resolution.
  struct MeasuredText {
    wxFont font;
    unsigned generation = 0;
    wxSize extent;
  };
  // What the column's text measured, or null.
  const MeasuredText* Measured(int column) const;
  void KeepMeasured(int column, const MeasuredText& measured) const;

  wxTreeItemData* GetData() const { return m_data.get(); }
  const wxString* GetToolTip() const { return m_toolTip.get(); }
  void SetToolTip(const wxString& text);

  wxItemAttr* GetAttributes() const { return m_attributes; }
  // Attributes the item deletes with itself when owned; a new record is not disabled.
  void SetAttributes(wxItemAttr* attributes, bool owned);
  // The attributes record, made (owned, all fields unset) on first need.
  wxItemAttr& Attributes();
  // The older family's extended record also says whether the item is disabled.
  bool IsDisabled() const { return m_attributes && m_disabled; }
  void SetDisabled(bool disabled) {
    Attributes();
    m_disabled = disabled;
  }
  // Left out with its subtree under the hidden-items style of the older family.
  bool IsHidden() const { return m_hidden; }
  void SetHidden(bool hidden) { m_hidden = hidden; }

  // Children, or the mark that shows a button without them.
  bool HasPlus() const { return m_hasPlus || !m_children.empty(); }
  void SetHasPlus(bool hasPlus = true) { m_hasPlus = hasPlus; }
  bool IsExpanded() const { return !m_collapsed; }
  void SetExpanded(bool expanded) { m_collapsed = !expanded; }
  bool IsSelected() const { return m_selected; }
  void SetSelected(bool selected) { m_selected = selected; }
  bool IsBold() const { return m_bold; }
  void SetBold(bool bold) { m_bold = bold; }

  // Image indexes: normal, selected, expanded, selected-expanded; -1 = none.
  enum Which { kNormal, kSelected, kExpanded, kSelectedExpanded };
  int GetImage(Which which) const { return m_images[which]; }
  void SetImage(Which which, int image) { m_images[which] = static_cast<short>(image); }
  // The main column's image for the item's state.
  int GetCurrentImage() const;
  // Another column's image; -1 beyond the column images.
  int GetImage(int column) const;
  void SetColumnImage(int column, int image);

  int GetX() const { return m_x; }
  int GetY() const { return m_y; }
  void SetPosition(int x, int y) { m_x = x, m_y = y; }
  int GetTextX() const { return m_textX; }
  void SetTextX(int x) { m_textX = x; }
  // The size the owner measured; a row whose texts changed while out of sight is measured on
  // its first need.
  int GetWidth() const;
  int GetHeight() const;
  void SetSize(int width, int height) { m_width = width, m_height = height, m_sizeStale = false; }
  bool IsSizeStale() const { return m_sizeStale; }
  void MarkSizeStale() { m_sizeStale = true; }

 private:
  MainWindow* m_owner;
  wxArrayString m_texts;
  std::unique_ptr<wxTreeItemData> m_data;
  std::unique_ptr<wxString> m_toolTip;
  std::vector<Item*> m_children;
  Item* m_parent;
  wxItemAttr* m_attributes = nullptr;
  short m_images[4];
  std::vector<short> m_columnImages;
  // Painting measures from const paths; a cache of the texts, not state of the item.
  mutable std::vector<MeasuredText> m_measured;
  int m_x = 0;
  int m_y = 0;
  int m_textX = 0;
  // Full ints: a tall row keeps its height.
  int m_width = 0;
  int m_height = 0;
  bool m_collapsed = true;
  bool m_selected = false;
  bool m_hasPlus = false;
  bool m_bold = false;
  bool m_ownsAttributes = false;
  bool m_disabled = false;  // part of the attributes record
  bool m_hidden = false;
  bool m_sizeStale = false;
};

inline wxTreeItemId IdOf(Item* item) { return wxTreeItemId(item); }
inline Item* ItemOf(const wxTreeItemId& id) { return static_cast<Item*>(id.GetID()); }

}  // namespace treelist

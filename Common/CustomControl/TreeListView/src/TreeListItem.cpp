/*
 * Holds one row of the tree: its texts, images, attributes, tool tip, children and cached text
 * sizes. Per-column arrays grow only when a column is written, and reads outside them return an
 * empty default instead of failing. Width and height are measured on demand through the owning
 * window while the size is marked stale.
 */
#include "TreeListView/TreeListItem.h"

#include <algorithm>

#include "Check.h"
#include "TreeListView/MainWindow.h"

namespace treelist {

// Records the parent but does not add the item to its children; the caller has to do that. The
// last two image slots start at -1, meaning no image.
Item::Item(MainWindow* owner, Item* parent, const wxArrayString& texts, int image, int selectedImage,
           wxTreeItemData* data)
    : m_owner(owner),
      m_texts(texts),
      m_data(data),
      m_parent(parent),
      m_images{static_cast<short>(image), static_cast<short>(selectedImage), -1, -1} {}

Item::~Item() {
  if (m_ownsAttributes) delete m_attributes;
  if (!TL_CHECK(m_children.empty(), "m_children.IsEmpty()", "please call DeleteChildren() before destructor")) {
    // Nothing else holds them any more.
    for (Item* child : m_children) delete child;
  }
}

// A linear search through the siblings. The result is -1 for the root and for an item its parent
// does not list.
int Item::IndexInParent() const {
  if (!m_parent) return -1;
  const auto& siblings = m_parent->m_children;
  const auto found = std::find(siblings.begin(), siblings.end(), this);
  return found == siblings.end() ? -1 : static_cast<int>(found - siblings.begin());
}

wxString Item::GetText(int column) const {
  if (column < 0 || static_cast<std::size_t>(column) >= m_texts.GetCount()) return wxString();
  return m_texts[column];
}

bool Item::HasText(int column, const wxString& text) const {
  // A column never written counts as empty, in line with GetText, but without copying a string.
  if (column < 0 || static_cast<std::size_t>(column) >= m_texts.GetCount()) return text.empty();
  return m_texts[column] == text;
}

// Items are made by new and never const: a size read from a const path may measure.
int Item::GetWidth() const {
  if (m_sizeStale && m_owner) m_owner->MeasureStale(const_cast<Item*>(this));
  return m_width;
}

int Item::GetHeight() const {
  if (m_sizeStale && m_owner) m_owner->MeasureStale(const_cast<Item*>(this));
  return m_height;
}

const Item::MeasuredText* Item::Measured(int column) const {
  if (column < 0 || static_cast<std::size_t>(column) >= m_measured.size()) return nullptr;
  const MeasuredText& measured = m_measured[column];
  // A valid font marks a filled slot: KeepMeasured on column 3 of an empty cache also creates
  // slots 0 to 2, and those must still read as unmeasured.
  return measured.font.IsOk() ? &measured : nullptr;
}

void Item::KeepMeasured(int column, const MeasuredText& measured) const {
  if (column < 0) return;
  if (static_cast<std::size_t>(column) >= m_measured.size()) m_measured.resize(column + 1);
  m_measured[column] = measured;
}

void Item::SetToolTip(const wxString& text) {
  if (text.empty())
    m_toolTip.reset();
  else
    m_toolTip = std::make_unique<wxString>(text);
}

void Item::SetAttributes(wxItemAttr* attributes, bool owned) {
  // The old attributes are deleted only when owned. Do not pass the owned pointer in again, since
  // it would be deleted before being stored.
  if (m_ownsAttributes) delete m_attributes;
  m_attributes = attributes;
  m_ownsAttributes = owned;
  m_disabled = false;
}

// Creates owned attributes on first use. If borrowed ones are set, the caller gets those and its
// changes reach everyone who shares them.
wxItemAttr& Item::Attributes() {
  if (!m_attributes) SetAttributes(new wxItemAttr(), true);
  return *m_attributes;
}

int Item::GetCurrentImage() const {
  int image;
  if (m_collapsed)
    image = m_selected ? m_images[kSelected] : m_images[kNormal];
  else
    image = m_selected ? m_images[kSelectedExpanded] : m_images[kExpanded];
  // A state without its own image falls back to the normal one: with images 3, 4, -1, -1 a
  // selected, expanded row shows 3.
  return image == -1 ? m_images[kNormal] : image;
}

int Item::GetImage(int column) const {
  if (column < 0 || static_cast<std::size_t>(column) >= m_columnImages.size()) return -1;
  return m_columnImages[column];
}

void Item::SetColumnImage(int column, int image) {
  if (column < 0) return;
  // Skipped columns are filled with -1, so GetImage reports no image for them rather than image 0.
  if (static_cast<std::size_t>(column) >= m_columnImages.size()) m_columnImages.resize(column + 1, -1);
  m_columnImages[column] = static_cast<short>(image);
}

}  // namespace treelist

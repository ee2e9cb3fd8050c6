#pragma once
// A column of a tree list (title, width, alignment, images, shown, editable, menu index, sort
// type) and the owning array the header keeps them in.
#include <cstddef>
#include <memory>
#include <vector>

#include <wx/object.h>
#include <wx/string.h>

namespace treelist {

class ColumnInfo : public wxObject {
 public:
  explicit ColumnInfo(const wxString& text = wxEmptyString, int width = 100, int alignment = 0, int image = -1,
                      bool shown = true, bool editable = false);
  ColumnInfo(const ColumnInfo&) = default;
  ColumnInfo& operator=(const ColumnInfo&) = default;
  ~ColumnInfo() override;
  // A heap copy of the whole description, kind included.
  virtual ColumnInfo* Clone() const { return new ColumnInfo(*this); }

  const wxString& GetText() const { return m_text; }
  void SetText(const wxString& text) { m_text = text; }
  int GetWidth() const { return m_width; }
  void SetWidth(int width) { m_width = width; }
  int GetAlignment() const { return m_alignment; }
  void SetAlignment(int alignment) { m_alignment = alignment; }
  int GetImage() const { return m_image; }
  void SetImage(int image) { m_image = image; }
  int GetSelectedImage() const { return m_selectedImage; }
  void SetSelectedImage(int image) { m_selectedImage = image; }
  bool IsShown() const { return m_shown; }
  void SetShown(bool shown) { m_shown = shown; }
  bool IsEditable() const { return m_editable; }
  void SetEditable(bool editable) { m_editable = editable; }
  int GetMenuIndex() const { return m_menuIndex; }
  void SetMenuIndex(int index) { m_menuIndex = index; }
  int GetSortType() const { return m_sortType; }
  void SetSortType(int type) { m_sortType = type; }

 private:
  wxString m_text;
  int m_width;
  int m_alignment;
  int m_image;
  int m_selectedImage = -1;  // copied with the column, never drawn
  bool m_shown;
  bool m_editable;
  int m_menuIndex = -1;
  int m_sortType = 0;
};

// Holds a heap copy of every column added; removing or clearing deletes them.
class ColumnArray {
 public:
  std::size_t GetCount() const { return m_columns.size(); }
  ColumnInfo& operator[](std::size_t index) { return *m_columns[index]; }
  const ColumnInfo& operator[](std::size_t index) const { return *m_columns[index]; }
  void Add(const ColumnInfo& column) { m_columns.emplace_back(column.Clone()); }
  void Insert(const ColumnInfo& column, std::size_t before) {
    m_columns.insert(m_columns.begin() + static_cast<std::ptrdiff_t>(before), std::unique_ptr<ColumnInfo>(column.Clone()));
  }
  void RemoveAt(std::size_t index) { m_columns.erase(m_columns.begin() + static_cast<std::ptrdiff_t>(index)); }
  void Clear() { m_columns.clear(); }

 private:
  std::vector<std::unique_ptr<ColumnInfo>> m_columns;
};

}  // namespace treelist

/*
 * Stores one column's title, width, alignment, image index and flags as given, without checking or
 * adjusting them.
 */
#include "TreeListView/ColumnInfo.h"

namespace treelist {

ColumnInfo::ColumnInfo(const wxString& text, int width, int alignment, int image, bool shown, bool editable)
    : m_text(text), m_width(width), m_alignment(alignment), m_image(image), m_shown(shown), m_editable(editable) {}

ColumnInfo::~ColumnInfo() = default;

}  // namespace treelist

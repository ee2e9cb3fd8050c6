#include "TreeListView/PrintHeadViewData.h"

namespace ADVCTRLSNEW {

namespace {

int Decimal(const wxString& text) {
  long value = 0;
  return text.ToLong(&value) ? static_cast<int>(value) : 0;
}

unsigned char Byte(int value) { return static_cast<unsigned char>(value & 0xFF); }

}  // namespace

// Red before the first "@", blue after the last, green between them.
CColourSpec::CColourSpec(const wxString& text) : m_text(text) {
  if (text.empty()) {
    m_text = wxString::Format("%d@%d@%d", m_red, m_green, m_blue);
    return;
  }
  const int first = text.Find('@');
  const int last = text.Find('@', true);
  if (first == wxNOT_FOUND) {  // the whole text is both before the first and after the last
    m_red = m_blue = Decimal(text);
    m_green = 0;
    return;
  }
  m_red = Decimal(text.Left(static_cast<size_t>(first)));
  m_green = last > first ? Decimal(text.Mid(static_cast<size_t>(first) + 1, static_cast<size_t>(last - first - 1))) : 0;
  m_blue = Decimal(text.Mid(static_cast<size_t>(last) + 1));
}

wxColour CColourSpec::GetColour() const { return wxColour(Byte(m_red), Byte(m_green), Byte(m_blue)); }

}  // namespace ADVCTRLSNEW

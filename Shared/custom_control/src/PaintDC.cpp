/*
 * Repeats a bitmap along one axis of a rectangle and cuts the last copy to end at the rectangle's
 * edge; the other axis is neither repeated nor clipped.
 */
#include "custom_control/PaintDC.h"

#include <algorithm>

#include <wx/dcmemory.h>
#include <wx/debug.h>

void CUPaintDC::bitmapRepeat(wxDC* dc, wxBitmap bitmap, const wxRect& rect, bool useMask, bool horizontal) {
  wxCHECK_RET(dc, "pDC");
  if (rect.width <= 0 || rect.height <= 0 || !bitmap.IsOk()) return;
  const int bw = bitmap.GetWidth();
  const int bh = bitmap.GetHeight();
  // A step of zero would never advance the loops below.
  if ((horizontal ? bw : bh) == 0) return;
  wxMemoryDC source(bitmap);
  if (horizontal) {
    for (int x = rect.GetLeft(); x <= rect.GetRight();) {
      // GetRight() is inclusive, hence the + 1: a width of 25 and a bitmap of 10 give 10, 10, 5.
      const int piece = std::min(bw, rect.GetRight() - x + 1);
      dc->Blit(x, rect.GetTop(), piece, bh, &source, 0, 0, wxCOPY, useMask);
      x += piece;
    }
  } else {
    for (int y = rect.GetTop(); y <= rect.GetBottom();) {
      const int piece = std::min(bh, rect.GetBottom() - y + 1);
      dc->Blit(rect.GetLeft(), y, bw, piece, &source, 0, 0, wxCOPY, useMask);
      y += piece;
    }
  }
}

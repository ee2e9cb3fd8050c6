#pragma once
// Tiling a bitmap over a rectangle, for tabs and tab strips.
class wxBitmap;
class wxDC;
class wxRect;

class CUPaintDC {
 public:
  // Copies of the bitmap side by side along one direction; the last piece is cut to the
  // rectangle, the other dimension stays the bitmap's own.
  static void bitmapRepeat(wxDC* dc, wxBitmap bitmap, const wxRect& rect, bool useMask, bool horizontal);
};

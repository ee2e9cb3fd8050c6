/*
 * Draws the two sort arrows in code and hands them out by reference. Both are built together on
 * the first request and kept in one shared holder. The module's exit step frees them, so a
 * reference must not be used after that.
 */
#include "SortArrows.h"

#include <memory>

#include <wx/image.h>
#include <wx/module.h>

namespace ADVCTRLSNEW {

namespace {

constexpr int kWidth = 14;
constexpr int kHeight = 7;
// Filled columns [first, last] of each row of the downward arrow: a stem, then the head.
constexpr int kRows[kHeight][2] = {{6, 7}, {6, 7}, {6, 7}, {6, 7}, {2, 11}, {4, 9}, {6, 7}};
const unsigned char kArrowRed = 0x31, kArrowGreen = 0x69, kArrowBlue = 0xC3;

wxBitmap MakeArrow(bool down) {
  wxImage image(kWidth, kHeight);
  // The whole image has one colour; the arrow's shape lies in the alpha channel alone.
  image.SetRGB(wxRect(0, 0, kWidth, kHeight), kArrowRed, kArrowGreen, kArrowBlue);
  image.InitAlpha();
  for (int row = 0; row < kHeight; ++row) {
    // The upward arrow is the same table mirrored: the widest row, 4, lands at y 4 pointing down
    // and at y 2 pointing up.
    const int y = down ? row : kHeight - 1 - row;
    for (int x = 0; x < kWidth; ++x) {
      const bool filled = x >= kRows[row][0] && x <= kRows[row][1];
      image.SetAlpha(x, y, filled ? wxIMAGE_ALPHA_OPAQUE : wxIMAGE_ALPHA_TRANSPARENT);
    }
  }
  return wxBitmap(image);
}

struct Arrows {
  wxBitmap descending = MakeArrow(true);
  wxBitmap ascending = MakeArrow(false);
};

std::unique_ptr<Arrows>& TheArrows() {
  static std::unique_ptr<Arrows> arrows;
  return arrows;
}

const Arrows& Get() {
  // Built on demand and not at static initialization, because bitmaps need a running toolkit.
  if (!TheArrows()) TheArrows() = std::make_unique<Arrows>();
  return *TheArrows();
}

// Bitmaps must go before the toolkit does.
class SortArrowsModule : public wxModule {
 public:
  bool OnInit() override { return true; }
  void OnExit() override { TheArrows().reset(); }

 private:
  wxDECLARE_DYNAMIC_CLASS(SortArrowsModule);
};

// Registers the class so that wxWidgets finds the module at startup and calls its OnExit at
// shutdown.
wxIMPLEMENT_DYNAMIC_CLASS(SortArrowsModule, wxModule);

}  // namespace

const wxBitmap& DescendingSortArrow() { return Get().descending; }
const wxBitmap& AscendingSortArrow() { return Get().ascending; }

}  // namespace ADVCTRLSNEW

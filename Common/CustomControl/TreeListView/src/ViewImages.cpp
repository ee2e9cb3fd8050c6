/*
 * Draws the tree list's small icons in code and returns them as image lists owned by the caller.
 * Draw asks a shape function for the colour of each pixel; Round and Warning are those functions.
 * Images are later picked by index, so the order in which they are added matters.
 */
#include "ViewImages.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include <wx/bitmap.h>
#include <wx/image.h>
#include <wx/imaglist.h>

namespace treelist {

namespace {

struct Rgba {
  unsigned char red, green, blue, alpha;
};

// An image whose every pixel the shape answers; a clear pixel stays transparent.
wxBitmap Draw(int width, int height, const std::function<Rgba(double x, double y)>& shape) {
  wxImage image(width, height);
  // The alpha channel must exist before SetAlpha is called on a pixel.
  image.InitAlpha();
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // Shapes are sampled at pixel centres, which keeps a circle around x = 6 symmetric in a
      // 12-pixel image.
      const Rgba pixel = shape(x + 0.5, y + 0.5);
      image.SetRGB(x, y, pixel.red, pixel.green, pixel.blue);
      image.SetAlpha(x, y, pixel.alpha);
    }
  }
  return wxBitmap(image);
}

unsigned char Mix(int from, int to, double t) {
  return static_cast<unsigned char>(std::lround(from + (to - from) * std::clamp(t, 0.0, 1.0)));
}

constexpr Rgba kClear{0, 0, 0, 0};

// A round body lit from the upper left, with a darker rim.
Rgba Round(double x, double y, double cx, double cy, double rx, double ry, int red, int green, int blue) {
  // Offsets are divided by the radii, so d is 1 on the edge of any ellipse.
  const double dx = (x - cx) / rx;
  const double dy = (y - cy) / ry;
  const double d = std::sqrt(dx * dx + dy * dy);
  if (d > 1.0) return kClear;
  // The outer 15 percent forms the rim, mixed 45 percent towards black: a blue of 220 becomes 121.
  if (d > 0.85) return Rgba{Mix(red, 0, 0.45), Mix(green, 0, 0.45), Mix(blue, 0, 0.45), 255};
  const double hx = (x - (cx - rx * 0.35)) / rx;
  const double hy = (y - (cy - ry * 0.35)) / ry;
  // The highlight is at most 0.6 towards white and fades out at 0.625 of the radius from its
  // centre. At its strongest, a channel of 80 becomes 185.
  const double light = std::max(0.0, 1.0 - std::sqrt(hx * hx + hy * hy) * 1.6) * 0.6;
  return Rgba{Mix(red, 255, light), Mix(green, 255, light), Mix(blue, 255, light), 255};
}

// A drop standing on its round end, red at the tip going yellow below, with a dark mark.
Rgba Warning(double x, double y) {
  constexpr double kCx = 8.0, kCy = 10.5, kR = 5.3, kTip = 0.5;
  const double dx = x - kCx;
  const bool inCircle = dx * dx + (y - kCy) * (y - kCy) <= kR * kR;
  // The cone widens evenly from nothing at the tip to the circle's radius at its centre: at y =
  // 5.5 the half width is 2.65.
  const double halfWidth = (y - kTip) / (kCy - kTip) * kR;
  const bool inCone = y >= kTip && y <= kCy && std::abs(dx) <= halfWidth;
  if (!inCircle && !inCone) return kClear;
  // A bar with a dot below it, two pixels wide, since only the centres at 7.5 and 8.5 lie within 1
  // of the middle.
  const bool mark = std::abs(dx) < 1.0 && ((y > 5.0 && y < 11.0) || (y > 12.0 && y < 14.0));
  if (mark) return Rgba{60, 20, 0, 255};
  // Runs from 0 at the tip to 1 at the bottom of the circle, taking green from 0 to 220.
  const double t = (y - kTip) / (kCy + kR - kTip);
  return Rgba{255, Mix(0, 220, t), 0, 255};
}

std::unique_ptr<wxImageList> List(int width, int height) {
  return std::make_unique<wxImageList>(width, height, true, 1);
}

}  // namespace

std::unique_ptr<wxImageList> MakeWarningImages() {
  auto images = List(16, 16);
  images->Add(Draw(16, 16, Warning));
  return images;
}

std::unique_ptr<wxImageList> MakeLampImages() {
  auto images = List(12, 11);
  // Index 0 is the green lamp and index 1 the grey one.
  for (const Rgba colour : {Rgba{0, 190, 0, 255}, Rgba{90, 90, 90, 255}})
    images->Add(Draw(12, 11, [colour](double x, double y) {
      return Round(x, y, 6.0, 5.5, 5.5, 5.0, colour.red, colour.green, colour.blue);
    }));
  return images;
}

std::unique_ptr<wxImageList> MakeBallImages() {
  auto images = List(24, 24);
  // The indexes are 0 for grey, 1 for green and 2 for blue.
  for (const Rgba colour : {Rgba{80, 80, 80, 255}, Rgba{0, 170, 0, 255}, Rgba{0, 70, 220, 255}})
    images->Add(Draw(24, 24, [colour](double x, double y) {
      return Round(x, y, 12.0, 12.0, 11.0, 11.0, colour.red, colour.green, colour.blue);
    }));
  return images;
}

}  // namespace treelist

#pragma once
// The small pictures the print-head and vision-test views draw, made at start from shapes.
#include <memory>

class wxImageList;

namespace treelist {

// One image, 16 x 16: the warning sign.
std::unique_ptr<wxImageList> MakeWarningImages();
// Two images, 12 x 11: a green lamp, a dark grey one.
std::unique_ptr<wxImageList> MakeLampImages();
// Three images, 24 x 24: a dark grey, a green and a blue ball.
std::unique_ptr<wxImageList> MakeBallImages();

}  // namespace treelist

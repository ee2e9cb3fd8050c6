/*
 * Holds three small pictures as XPM text and turns each into a bitmap on request. The first string
 * of an array gives width, height, number of colours and characters per pixel; one string per
 * colour follows, then the pixel rows. These numbers must match the strings after them. Each
 * getter builds a new wxBitmap from the constant data, so callers share no state.
 */
#include "ContourCuttingIcons.h"

namespace {

// A pencil lying from the lower left to the upper right: body, edge and tip.
const char* const kBluePencil[] = {
    "13 11 5 1",
    "  c None",
    "a c #A7C7FF",
    "b c #007AED",
    "c c #1A7FDD",
    "d c #000000",
    "         bb  ",
    "        baab ",
    "       baaab ",
    "      baaacb ",
    "     baaacb  ",
    "    baaacb   ",
    "   baaacb    ",
    "  bcaacb     ",
    "  bccbb      ",
    " ddbb        ",
    " dd          ",
};

const char* const kGreyPencil[] = {
    "13 11 3 1",
    "  c None",
    "a c #938F7F",
    "b c #888475",
    "         bb  ",
    "        baab ",
    "       baaab ",
    "      baaabb ",
    "     baaabb  ",
    "    baaabb   ",
    "   baaabb    ",
    "  bbaabb     ",
    "  bbbbb      ",
    " bbbb        ",
    " bb          ",
};

const char* const kThreeBars[] = {
    "13 11 2 1",
    "  c None",
    "d c #000000",
    "             ",
    "             ",
    "  ddddddddd  ",
    "  ddddddddd  ",
    "             ",
    "  ddddddddd  ",
    "  ddddddddd  ",
    "             ",
    "  ddddddddd  ",
    "  ddddddddd  ",
    "             ",
};

}  // namespace

wxBitmap GetAdvancedPencilBitmap() { return wxBitmap(kBluePencil); }
wxBitmap GetPlainPencilBitmap() { return wxBitmap(kGreyPencil); }
wxBitmap GetThreeBarsBitmap() { return wxBitmap(kThreeBars); }

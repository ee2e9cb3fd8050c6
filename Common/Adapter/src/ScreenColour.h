#pragma once
// The screen colour of an 8-bit CIELAB colour (L*·2.55, a*+128, b*+128) through the
// colour-conversion library, from the built-in CIELAB profile to a screen profile.
#include <string>

// Falls back to the predefined sRGB profile when the file gives none. True when the
// conversion succeeded; the output bytes are the library's in either case.
bool ConvertLabToScreen(const std::string& screenProfilePath, const unsigned char lab[3], unsigned char rgb[3]);

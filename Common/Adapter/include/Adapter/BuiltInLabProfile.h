#pragma once
// The built-in CIELAB profile: an ICC version 2 colour-space profile ("spac") whose data and
// connection spaces are CIELAB, the source of every media white-point conversion.
#include <cstddef>

const unsigned char* BuiltInLabProfile();
std::size_t BuiltInLabProfileSize();

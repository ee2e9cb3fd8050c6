#pragma once
// The media preset of the media pages' seed that the cases open.
constexpr int kPreset = 1;

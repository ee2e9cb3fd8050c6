#pragma once
// The columns of the contour cutting dialog's grid.
enum Column { kName = 0, kMethod = 1, kMode = 2, kIcon = 3 };

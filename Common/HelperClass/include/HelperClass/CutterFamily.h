#pragma once
// The family of a cutter model id, which decides the cut methods and barcodes a cutter offers:
// 8 for ids of 0 or less, 1 to 4 and 7 for the known model ranges, 6 for any other id.
int GetCutterFamily(const int& cutterModelId);

#pragma once
// Helpers and numbers that several sources of the special settings page share.
#include <initializer_list>

#include <wx/string.h>

class QorvikMediaSpecialSettingsAdapter;
class wxWindow;

// The first of the white ink order radio buttons; the others follow it.
constexpr int kFirstWhiteOrderRadio = 10197;
// The calibration field the print mode row compares, and the flag that skips that comparison.
constexpr int kEplPrintQuality = 2;
constexpr int kSkipPrintMode = 4;
// Port type bits that lock and unlock the GIF preview.
constexpr int kPortTypeLocksGifPreview = 512;
constexpr int kPortTypeUnlocksGifPreview = 256;
// Server notifications of kinds 4 and 5 on device-special presets, as broadcast to the views.
constexpr int kDeviceSpecialNotification4 = 1000033;
constexpr int kDeviceSpecialNotification5 = 1000034;

void EnableAll(std::initializer_list<wxWindow*> windows, bool enable);
// "<x> x <y>", each rounded.
wxString ResolutionText(double x, double y);
bool HasOption(QorvikMediaSpecialSettingsAdapter& adapter, int optionId);

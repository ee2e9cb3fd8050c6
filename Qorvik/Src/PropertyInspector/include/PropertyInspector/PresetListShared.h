#pragma once
// What the preset lists of a device and the bars of the server views share: a list's layout,
// its Copy to Printer targets and the look of a bar's captions.
#include <functional>
#include <vector>

#include <wx/gdicmn.h>
#include <wx/string.h>

class FBCaptionBarStyle;
class wxButton;
class wxPanel;
class wxWindow;
namespace ADVCTRLSNEW {
class wxNewTreeListCtrl2;
}

// The ids of a preset list's tree and buttons.
constexpr int kPresetListTreeId = 1301;
constexpr int kPresetListNewButtonId = 1302;
constexpr int kPresetListRemoveButtonId = 1303;

struct PresetListControls {
  ADVCTRLSNEW::wxNewTreeListCtrl2* tree = nullptr;
  wxButton* newButton = nullptr;
  wxButton* removeButton = nullptr;
};

// The tree with its name column above the New and Remove buttons, as the panel's sizer; Remove
// starts disabled.
PresetListControls BuildPresetList(wxPanel& panel, wxSize treeSize, int columnWidth);

// Drops the list's own device from the Copy to Printer targets, when each has its name.
void DropOwnDevice(std::vector<int>& devices, std::vector<wxString>& names, int ownDevice);

// Runs a list's command, which notes in *refused whether the server refused any of its changes.
// The lists show what the server holds once it reports it, so a refusal leaves them as they are;
// the user is told once for the whole command, in the words of its own reason.
void RunTellingRefusal(wxWindow& list, const std::function<void(bool* refused)>& run);

// Flat grey captions, the selected ones blue with white text.
FBCaptionBarStyle ListCaptionStyle();

#pragma once
// What the preset lists of a device and the bars of the server views share: a list's layout,
// its Copy to Printer targets and the look of a bar's captions.
#include <vector>

#include <wx/gdicmn.h>
#include <wx/string.h>

class FBCaptionBarStyle;
class wxButton;
class wxPanel;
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

// Flat grey captions, the selected ones blue with white text.
FBCaptionBarStyle ListCaptionStyle();

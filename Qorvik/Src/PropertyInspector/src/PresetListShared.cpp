/*
 * Builds the common body of a preset list panel and holds two helpers, one that takes a device out
 * of a pair of parallel lists and one that gives a caption style. They share no state. The builder
 * returns plain pointers to controls that are children of the panel, so the panel destroys them.
 */
#include "PropertyInspector/PresetListShared.h"

#include <wx/button.h>
#include <wx/panel.h>
#include <wx/sizer.h>

#include "CustomControl/CaptionBarStyle.h"
#include "HelperClass/UiResources.h"
#include "Localization/TranslationDictionary.h"
#include "TreeListView/wxNewTreelistctrl2.h"

PresetListControls BuildPresetList(wxPanel& panel, wxSize treeSize, int columnWidth) {
  PresetListControls controls;
  auto* const top = new wxBoxSizer(wxVERTICAL);
  controls.tree = new ADVCTRLSNEW::wxNewTreeListCtrl2(&panel, kPresetListTreeId, wxDefaultPosition, treeSize,
                                                      wxTR_HIDE_ROOT | wxTR_MULTIPLE | wxTR_FULL_ROW_HIGHLIGHT);
  controls.tree->AddColumn(TranslateKey("kName"), columnWidth);
  // The root is hidden by wxTR_HIDE_ROOT, but rows still need it as their parent.
  controls.tree->AddRoot(wxEmptyString);
  top->Add(controls.tree, 1, wxEXPAND | wxALL, 5);
  auto* const buttons = new wxBoxSizer(wxHORIZONTAL);
  controls.newButton = new wxButton(&panel, kPresetListNewButtonId, TranslateKey("New"));
  controls.removeButton = new wxButton(&panel, kPresetListRemoveButtonId, TranslateKey("Remove"));
  buttons->Add(controls.newButton, 0, wxRIGHT, 5);
  buttons->Add(controls.removeButton, 0);
  top->Add(buttons, 0, wxALIGN_RIGHT | wxLEFT | wxRIGHT | wxBOTTOM, 5);
  panel.SetSizer(top);
  // A fresh list has no selection, so there is nothing to remove yet.
  controls.removeButton->Enable(false);
  return controls;
}

void DropOwnDevice(std::vector<int>& devices, std::vector<wxString>& names, int ownDevice) {
  // Lists of different length cannot be matched by index, so they are left as they are.
  if (devices.empty() || devices.size() != names.size()) return;
  for (size_t i = 0; i < devices.size(); ++i)
    if (devices[i] == ownDevice) {
      // Both lists lose the same index to stay paired: devices 4, 7, 9 with own device 7 become 4,
      // 9 and the second name goes. Only the first match is removed.
      devices.erase(devices.begin() + static_cast<long>(i));
      names.erase(names.begin() + static_cast<long>(i));
      return;
    }
}

FBCaptionBarStyle ListCaptionStyle() {
  FBCaptionBarStyle style;
  style.SetCaptionStyle(kCaptionFlat);
  style.SetFirstColour(wxColour(243, 243, 244));
  style.SetSecondColour(wxColour(243, 243, 244));
  style.SetCaptionColour(wxColour(90, 93, 103));
  // Selected captions are written in white.
  style.SetHighlightFirstColour(wxColour(108, 173, 239));
  style.SetCaptionFont(GetDefaultUiFont());
  style.SetNearTextMargin(10);
  style.SetFarTextMargin(10);
  return style;
}

#pragma once
// The pages of one output device in the devices view: the connection page and the information
// page. Save puts the pending changes of the tickets it edits on the server, Cancel drops them.
#include "PropertiesBase/InspectorPage.h"
#include "PropertiesBase/PropertyManager.h"

// The pages' workspace groups.
constexpr int kDeviceConnectionPageId = 1560;
constexpr int kDeviceInformationPageId = 1561;

class CDeviceConnectionPage : public CInspectorPage {
 public:
  explicit CDeviceConnectionPage(wxWindow* parent, wxWindowID id = wxID_ANY);
  void CreateCtrls() override;
};

class CDeviceInformationPage : public CInspectorPage {
 public:
  explicit CDeviceInformationPage(wxWindow* parent, wxWindowID id = wxID_ANY);
  void CreateCtrls() override;
};

class CDevicePropertyManager : public CPropertyManager {
 public:
  explicit CDevicePropertyManager(wxWindow* parent, wxWindowID id = wxID_ANY);

  // Connection, then information, the first selected.
  void CreateCtrls() override;
  bool IsModified() override;
  void Save() override;
  void Revert() override;
};

#pragma once
// The context menu of an output device in a device list; the window that pops it up enables
// its items and carries out the chosen command.
#include <wx/menu.h>

constexpr int kDeviceMenuNewWorkflow = 2551;
constexpr int kDeviceMenuNewMedia = 2552;
constexpr int kDeviceMenuRename = 2553;
constexpr int kDeviceMenuDelete = 2554;
constexpr int kDeviceMenuSaveEnvironment = 2555;

class CDeviceMenu : public wxMenu {
 public:
  CDeviceMenu();

  void EnableNewMedia(bool enable);
  void EnableRename(bool enable);
  void EnableSaveEnvironment(bool enable);

 private:
  void OnMenu(wxCommandEvent& event);

  wxMenuItem* m_newMediaItem = nullptr;
  wxMenuItem* m_renameItem = nullptr;
  wxMenuItem* m_saveEnvironmentItem = nullptr;

  wxDECLARE_EVENT_TABLE();
};

// Reports a menu command to the usage analytics and lets the command go on to the window
// that opened the menu.
void ReportMenuCommand(wxCommandEvent& event);

/*
 * Builds the device menu and reports its commands to the analytics without consuming them. Items
 * that can be disabled are kept as pointers from construction on, and the Enable methods act on
 * those.
 */
#include "PropertyInspector/DeviceMenu.h"

#include "CustomControl/AnalyticsManager.h"
#include "Localization/TranslationDictionary.h"

void ReportMenuCommand(wxCommandEvent& event) {
  try {
    AnalyticsManager manager(true);
    manager.TrackMainMenu(event.GetId());
  } catch (...) {
    // Analytics never stops a command.
  }
  // Reached after a failed report too. Without Skip the menu would count as having handled the
  // command, and the window that opened it would never receive it.
  event.Skip();
}

wxBEGIN_EVENT_TABLE(CDeviceMenu, wxMenu)
  EVT_MENU(wxID_ANY, CDeviceMenu::OnMenu)
wxEND_EVENT_TABLE()

CDeviceMenu::CDeviceMenu() {
  Append(kDeviceMenuNewWorkflow, TranslateKey("New Workflow"), wxEmptyString, wxITEM_NORMAL);
  m_newMediaItem = Append(kDeviceMenuNewMedia, TranslateKey("New Media"), wxEmptyString, wxITEM_NORMAL);
  AppendSeparator();
  m_renameItem = Append(kDeviceMenuRename, TranslateKey("Rename"), wxEmptyString, wxITEM_NORMAL);
  Append(kDeviceMenuDelete, TranslateKey("Delete"), wxEmptyString, wxITEM_NORMAL);
  AppendSeparator();
  m_saveEnvironmentItem = Append(kDeviceMenuSaveEnvironment, TranslateKey("kSaveEnvironment"), wxEmptyString, wxITEM_NORMAL);
}

void CDeviceMenu::EnableNewMedia(bool enable) { m_newMediaItem->Enable(enable); }
void CDeviceMenu::EnableRename(bool enable) { m_renameItem->Enable(enable); }
void CDeviceMenu::EnableSaveEnvironment(bool enable) { m_saveEnvironmentItem->Enable(enable); }

void CDeviceMenu::OnMenu(wxCommandEvent& event) { ReportMenuCommand(event); }

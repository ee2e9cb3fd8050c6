#pragma once
// The driver's workflow-preset inspector: the driver's pages of the workflow preset, and the
// "Use local settings" box that decides whether jobs use the server's workflow or the driver's
// saved local copy of it.
#include <memory>

#include "Event/Subscriber.h"
#include "PropertyInspector/LocalSettingsBox.h"
#include "PropertyPages/WorkspacePresetsPropertyManager.h"

class CVeltropeWorkspacePresetsPropertyManager;

// Ticks the inspector's box when a workflow preset's use-local-settings key becomes set.
class CVeltropeWorkspacePresetsPropertySubscriber : public CSubscriber {
 public:
  explicit CVeltropeWorkspacePresetsPropertySubscriber(CVeltropeWorkspacePresetsPropertyManager* manager);
  ~CVeltropeWorkspacePresetsPropertySubscriber() override;

  void OnUpdateEvt(const UpdateViewEvent* event) override;
  void OnServerNotificationEvt(const ServerNotificationEvent*) override {}
  void OnDiscardEvt(const DiscardEvent*) override {}

 private:
  CVeltropeWorkspacePresetsPropertyManager* m_manager;
};

class CVeltropeWorkspacePresetsPropertyManager : public CWorkspacePresetsPropertyManager {
 public:
  CVeltropeWorkspacePresetsPropertyManager(wxWindow* parent, wxWindowID id = wxID_ANY,
                                           const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                                           long style = wxTAB_TRAVERSAL | wxNO_BORDER,
                                           const wxString& name = "CVeltropeWorkspacePresetsPropertyManager");
  ~CVeltropeWorkspacePresetsPropertyManager() override;

  void CreateCtrls() override;
  // Writes the configuration flag from the box, then commits every pending change.
  void Save() override;
  void Revert() override;

  // Sets the box when it shows the other state; raises no check-box event.
  void SetUseLocalSettingsCheckBox(bool value);
  bool GetUseLocalSettingsCheckBox() const;
  void OnUseLocalSettings(wxCommandEvent& event);

 private:
  CLocalSettingsBox m_localSettings;
  std::unique_ptr<CVeltropeWorkspacePresetsPropertySubscriber> m_subscriber;

  wxDECLARE_EVENT_TABLE();
};

#pragma once
// The driver's media-preset inspector: the driver's pages of the media preset, and the
// "Use local settings" box that decides whether jobs use the server's media preset or the
// driver's saved local copy of it.
#include <memory>

#include "Event/Subscriber.h"
#include "PropertyInspector/LocalSettingsBox.h"
#include "MediaPropertyPages/MediaPresetsPropertyManager.h"

class CVeltropeMediaPresetsPropertyManager;

// Ticks the inspector's box when a media preset's use-local-settings key becomes set.
class CVeltropeMediaPresetsPropertySubscriber : public CSubscriber {
 public:
  explicit CVeltropeMediaPresetsPropertySubscriber(CVeltropeMediaPresetsPropertyManager* manager);
  ~CVeltropeMediaPresetsPropertySubscriber() override;

  void OnUpdateEvt(const UpdateViewEvent* event) override;
  void OnServerNotificationEvt(const ServerNotificationEvent*) override {}
  void OnDiscardEvt(const DiscardEvent*) override {}

 private:
  CVeltropeMediaPresetsPropertyManager* m_manager;
};

class CVeltropeMediaPresetsPropertyManager : public CMediaPresetsPropertyManager {
 public:
  CVeltropeMediaPresetsPropertyManager(wxWindow* parent, wxWindowID id = wxID_ANY,
                                           const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                                           long style = wxTAB_TRAVERSAL | wxNO_BORDER,
                                           const wxString& name = "CVeltropeMediaPresetsPropertyManager");
  ~CVeltropeMediaPresetsPropertyManager() override;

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
  std::unique_ptr<CVeltropeMediaPresetsPropertySubscriber> m_subscriber;

  wxDECLARE_EVENT_TABLE();
};

#pragma once
// The colour-management section of the workflow's colour page: switches colour management on
// and off (the caption's check box), edits two switches of the ticket, offers the
// colour-management presets and opens the source-profile and advanced colour dialogs. Every
// edit is a pending change of the ticket.
#include <wx/string.h>

#include "Adapter/ColorAdapter.h"
#include "Adapter/UserAdapter.h"
#include "PropertiesBase/SubPropertiesPanelBase.h"

class CPreset_UI;
class CQorvik_ColorManagement_5_0;
class wxButton;
class wxCheckBox;

class QorvikColorManagementProperties : public SubPropertiesPanelBase {
 public:
  // view is accepted for the callers' sake; the panel shows the same in every view.
  QorvikColorManagementProperties(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, int view);
  ~QorvikColorManagementProperties() override;

  void UpdateProperties() override;
  int GetPanelId() override { return 2302; }
  void SetActive(bool active) override;

  CQorvik_ColorManagement_5_0* GetForm() const { return m_form; }

 private:
  void InitializeDataMembers();
  void EnableControls();
  void RefreshControls();
  void ShowSwitches();
  void OnPresetNameChanged(const wxString& name);

  void OnUseEmbeddedProfileChanged(wxCommandEvent& event);
  void OnDynamicRenderingIntentChanged(wxCommandEvent& event);
  void OnUpdateView(wxCommandEvent& event);
  void OnRefreshLists(wxCommandEvent&) {}
  void OnRightDown(wxMouseEvent&) {}
  void OnAdvancedSettings(wxCommandEvent& event);
  void OnManageSourceProfiles(wxCommandEvent& event);

  CQorvik_ColorManagement_5_0* m_form = nullptr;
  ColorAdapter m_colorAdapter;
  UserAdapter m_userAdapter;
  bool m_handlersArmed = false;
  wxString m_lastPresetName;
  CPreset_UI* m_presetBar = nullptr;
  wxCheckBox* m_useEmbeddedCheck = nullptr;
  wxCheckBox* m_dynamicIntentCheck = nullptr;
  wxButton* m_sourceProfilesButton = nullptr;
  wxButton* m_advancedButton = nullptr;

  wxDECLARE_EVENT_TABLE();
};

#pragma once
// The media settings section of a media preset: the paper source and the format (a medium of
// the printer or a custom paper of the device), the format's size in the display unit, a new
// custom paper of the shown size (Add), the dialog that deletes custom papers (Delete), and the
// size after the media size correction. Edits are pending changes of the preset; a new custom
// paper goes to the device's paper ticket at once.
#include "PropertiesBase/SubPropertiesPanelBase.h"

class CQorvikMediaMediaSetting;

class CWorkspaceMediaSettingProperties : public SubPropertiesPanelBase {
 public:
  CWorkspaceMediaSettingProperties(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                                   const wxSize& size = wxDefaultSize);
  ~CWorkspaceMediaSettingProperties() override;

  bool IsApplicable() override { return true; }
  void UpdateProperties() override;
  int GetPanelId() override { return 2602; }
  void EnablePanel(bool enable) override;

  CQorvikMediaMediaSetting* GetForm() const { return m_form; }

 private:
  void InitSizeFields();
  int FillSourceChoice();
  int FillFormatChoice(int source, bool noMargin, bool selectFirst);
  void StoreFormat(int source, int format, bool noMargin);
  void ShowFormatSize(int source, int format, bool noMargin);
  void RefreshMediaSize();
  void UpdateCorrectedSize();
  bool CreateCustomMedia();
  // A free custom paper id; -1 when every id is taken.
  int NewPaperId();
  bool IsNoMargin();
  int SelectedSource();
  int SelectedFormat();

  void OnUnitChanged(wxCommandEvent& event);
  void OnKeyChanged(wxCommandEvent& event);
  void OnFormatChanged(wxCommandEvent& event);
  void OnAddClicked(wxCommandEvent& event);
  void OnDeleteClicked(wxCommandEvent& event);
  void OnSourceChanged(wxCommandEvent& event);
  void OnSizeTextChanged(wxCommandEvent& event);
  void OnRightDown(wxMouseEvent&) {}

  CQorvikMediaMediaSetting* m_form = nullptr;
  // Clear until the first refresh ends and while the panel writes the size fields itself.
  bool m_ready = false;

  wxDECLARE_EVENT_TABLE();
};

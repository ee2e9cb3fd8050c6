#pragma once
// The "Media Associated" section of a workflow's printer page: the media preset the workflow
// uses, picked among the presets of the workflow's printer. A pick is a pending change.
#include "PropertiesBase/SubPropertiesPanelBase.h"

class CImageButton;
class wxChoice;
class wxStaticText;

class CMediaPresetMapperProperties : public SubPropertiesPanelBase {
 public:
  CMediaPresetMapperProperties(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                               const wxSize& size = wxDefaultSize);
  ~CMediaPresetMapperProperties() override;

  bool IsApplicable() override;
  void UpdateProperties() override;
  int GetPanelId() override { return 2402; }

  wxChoice* GetMediaPresetChoice() const { return m_mediaPresetChoice; }

 private:
  void FillMediaPresetChoice();
  void UpdateMediaPresetChoice();
  void OnMediaPresetSelected(wxCommandEvent& event);

  wxStaticText* m_promptLabel = nullptr;
  wxChoice* m_mediaPresetChoice = nullptr;
  wxStaticText* m_hintText = nullptr;
  CImageButton* m_hintButton = nullptr;

  wxDECLARE_EVENT_TABLE();
};

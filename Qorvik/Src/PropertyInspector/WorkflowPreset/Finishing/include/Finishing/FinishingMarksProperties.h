#pragma once
// The marks section of the workflow finishing page: holds the crop-marks and the contour-cutting
// panels, shows the one the user chose with its radio button and keeps crop marks and cut marks
// from being on together; cut marks also give way to grommet marks unless the server offers both.
// It writes nothing itself: each panel writes its own print state.
#include <vector>

#include "PropertiesBase/SubPropertiesPanelBase.h"

class QorvikFinishingCropMarksProperties;
class QorvikFinishingCuttingProperties;
class wxRadioButton;

class CQorvikFinishingMarksProperties : public SubPropertiesPanelBase {
 public:
  static constexpr int kCropRadioId = 10000;
  static constexpr int kCutRadioId = 10001;

  CQorvikFinishingMarksProperties(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                                  const wxSize& size = wxDefaultSize);
  ~CQorvikFinishingMarksProperties() override;

  void RefreshFoldPanelState() override;
  void UpdateProperties() override;
  int GetPanelId() override { return 2204; }
  void OnTicketChanged(int type, int id) override;
  void OnTicketIdListChanged(const std::vector<int>& ids) override;
  void SetActive(bool on) override;
  bool ValidateInput() override;
  void OnModelSet(IModel* model) override;
  void RelayoutPanel() override;

  QorvikFinishingCropMarksProperties* GetCropPanel() const { return m_crop; }
  QorvikFinishingCuttingProperties* GetCutPanel() const { return m_cut; }
  SubPropertiesPanelBase* GetShownPanel() const { return m_shown; }
  wxRadioButton* GetCropRadio() const { return m_cropRadio; }
  wxRadioButton* GetCutRadio() const { return m_cutRadio; }

 private:
  void Select(bool crop);
  void SwitchTo(bool crop);
  bool EitherActive();
  bool GrommetMarksOn();
  void OnCropRadio(wxCommandEvent& event);
  void OnCutRadio(wxCommandEvent& event);
  void OnKeyChanged(wxCommandEvent& event);

  QorvikFinishingCropMarksProperties* m_crop;
  QorvikFinishingCuttingProperties* m_cut;
  SubPropertiesPanelBase* m_shown;
  wxRadioButton* m_cropRadio;
  wxRadioButton* m_cutRadio;
  bool m_handling = false;

  wxDECLARE_EVENT_TABLE();
};

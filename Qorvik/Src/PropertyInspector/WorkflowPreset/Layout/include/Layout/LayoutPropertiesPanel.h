#pragma once
// The layout-options section of the workflow layout page: scale, position, alignment,
// rotation, mirroring and the job margins of the panel's ticket.
#include <memory>

#include "PropertiesBase/SubPropertiesPanelBase.h"

class CQorvikLayoutPropertiesPresenter;
class CQorvikLayoutPropertiesView;

class CQorvikLayoutPropertiesPanel : public SubPropertiesPanelBase {
 public:
  CQorvikLayoutPropertiesPanel(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                               const wxSize& size = wxDefaultSize);
  ~CQorvikLayoutPropertiesPanel() override;

  void UpdateProperties() override;
  int GetPanelId() override { return 2101; }
  void OnTicketChanged(int type, int id) override;
  void OnModelSet(IModel* model) override;

  CQorvikLayoutPropertiesView* GetView() const { return m_view; }
  CQorvikLayoutPropertiesPresenter* GetPresenter() const { return m_presenter.get(); }

 private:
  CQorvikLayoutPropertiesView* m_view;
  std::unique_ptr<CQorvikLayoutPropertiesPresenter> m_presenter;
};

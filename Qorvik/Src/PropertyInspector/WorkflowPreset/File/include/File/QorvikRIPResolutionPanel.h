#pragma once
// The RIP resolution section of the workflow File page: quality against speed in three steps,
// stored as the workflow's speed factor. It works once the page has handed it the model.
#include <memory>

#include "PropertiesBase/SubPropertiesPanelBase.h"

class QorvikRIPResolutionPresenter;
class QorvikRIPResolutionView;

class CQorvikRIPResolutionPanel : public SubPropertiesPanelBase {
 public:
  CQorvikRIPResolutionPanel(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                            const wxSize& size = wxDefaultSize);
  ~CQorvikRIPResolutionPanel() override;

  void UpdateProperties() override;
  int GetPanelId() override { return 2007; }
  void OnTicketChanged(int type, int id) override;
  void OnModelSet(IModel* model) override;

  QorvikRIPResolutionView* GetView() const { return m_view; }

 private:
  QorvikRIPResolutionView* m_view;
  std::unique_ptr<QorvikRIPResolutionPresenter> m_presenter;
};

#pragma once
// The job-label (footer) section of the workflow layout page: switches the printed job label on
// or off ("Footer/State") and holds the Page and Collection tabs, each with its own check box on
// the tab strip. Switching tiling on switches the label off. Every write is a pending change of
// the panel's ticket.
#include <vector>

#include "Adapter/ProductionAdapter.h"
#include "PropertiesBase/SubPropertiesPanelBase.h"

class QorvikLayoutFooterTab;
class SubPropertiesBrowserNotebook;
class wxCheckBox;

class QorvikLayoutFooterProperty : public SubPropertiesPanelBase {
 public:
  static constexpr int kNotebookId = 10019;

  QorvikLayoutFooterProperty(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                             const wxSize& size = wxDefaultSize);
  ~QorvikLayoutFooterProperty() override;

  void RefreshFoldPanelState() override;
  void UpdateProperties() override;
  int GetPanelId() override { return 2105; }
  void OnTicketChanged(int type, int id) override;
  void OnTicketIdListChanged(const std::vector<int>& ids) override;
  void SetActive(bool on) override { SwitchFooter(on); }
  void OnModelSet(IModel* model) override;

  SubPropertiesBrowserNotebook* GetNotebook() const { return m_notebook; }
  QorvikLayoutFooterTab* GetPageTab() const { return m_pageTab; }
  QorvikLayoutFooterTab* GetCollectionTab() const { return m_collectionTab; }
  // The check box on the tab: 0 Page, 1 Collection.
  wxCheckBox* GetTabCheckBox(int page) const;

 private:
  void CreateControls();
  void AttachAdapter();
  void SwitchFooter(bool on);
  void OnTabCheckBoxClicked(wxCommandEvent& event);
  void OnKeyChanged(wxCommandEvent& event);
  void OnUnitChanged(wxCommandEvent& event);

  ProductionAdapter m_adapter;
  SubPropertiesBrowserNotebook* m_notebook = nullptr;
  QorvikLayoutFooterTab* m_pageTab = nullptr;
  QorvikLayoutFooterTab* m_collectionTab = nullptr;

  wxDECLARE_EVENT_TABLE();
};

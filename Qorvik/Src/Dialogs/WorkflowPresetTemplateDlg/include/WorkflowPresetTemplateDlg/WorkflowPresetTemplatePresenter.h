#pragma once
// Orders the templates' workflow types, lists the templates of the chosen type by name and
// deletes a template once the user confirmed.
#include <memory>
#include <vector>

#include <wx/string.h>

#include "Event/Subscriber.h"

class CWorkflowPresetTemplatePresenter;
class CWorkflowPresetTemplateView;
class IModel;
class wxTreeEvent;

// First on the view's handler chain: the two lists and Delete to the presenter.
class CWorkflowPresetTemplateSubscriber : public CSubscriber {
 public:
  explicit CWorkflowPresetTemplateSubscriber(CWorkflowPresetTemplatePresenter* presenter) : m_presenter(presenter) {}
  ~CWorkflowPresetTemplateSubscriber() override = default;

  void OnUpdateEvt(const UpdateViewEvent*) override {}
  void OnServerNotificationEvt(const ServerNotificationEvent*) override {}

 private:
  void OnTypeSelected(wxTreeEvent& event);
  void OnTemplateSelected(wxTreeEvent& event);
  void OnDeleteTemplate(wxCommandEvent& event);

  CWorkflowPresetTemplatePresenter* m_presenter;

  wxDECLARE_EVENT_TABLE();
};

class CWorkflowPresetTemplatePresenter {
 public:
  CWorkflowPresetTemplatePresenter(IModel* model, CWorkflowPresetTemplateView* view);
  ~CWorkflowPresetTemplatePresenter();
  CWorkflowPresetTemplatePresenter(const CWorkflowPresetTemplatePresenter&) = delete;
  CWorkflowPresetTemplatePresenter& operator=(const CWorkflowPresetTemplatePresenter&) = delete;

  void InitalizeView();
  void ShowTemplatesOfType(int subType);
  void OnTypeSelected();
  void OnTemplateSelected();
  void OnDeleteTemplate();

 private:
  void ReloadTemplates();
  void ShowTemplateInfo(int templateId);

  IModel* m_model;
  CWorkflowPresetTemplateView* m_view;
  std::unique_ptr<CWorkflowPresetTemplateSubscriber> m_subscriber;
  std::vector<int> m_ids;
  std::vector<wxString> m_names;
  std::vector<int> m_subTypes;
};

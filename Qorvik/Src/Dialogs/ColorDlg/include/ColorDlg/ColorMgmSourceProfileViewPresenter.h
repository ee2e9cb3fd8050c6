#pragma once
// The logic of the source profiles: fills the view from the workflow, collects profile changes
// and, on OK, hands them, the rendering intents and the PDF output intent switch to the
// workflow as pending changes.
#include <memory>

#include <wx/arrstr.h>

#include "Event/SetmultiparWithBroadcast.h"

class CColorMgmSourceProfileView;
class CQorvikColorMgmSourceProfileSubscriber;
class IModel;

class CQorvikColorMgmSourceProfileViewPresenter {
 public:
  CQorvikColorMgmSourceProfileViewPresenter(IModel* model, CColorMgmSourceProfileView* view, int workflowId);
  ~CQorvikColorMgmSourceProfileViewPresenter();
  CQorvikColorMgmSourceProfileViewPresenter(const CQorvikColorMgmSourceProfileViewPresenter&) = delete;
  CQorvikColorMgmSourceProfileViewPresenter& operator=(const CQorvikColorMgmSourceProfileViewPresenter&) = delete;

  void InitializeView();
  void ApplyChanges();

  void OnRGBProfileChanged();
  void OnCMYKProfileChanged();
  void OnGrayProfileChanged();
  void OnMultiColorProfileChanged();
  void OnSimulationProfileChanged();
  // choiceId: the intent choice that changed.
  void OnRenderingIntentChanged(int choiceId);
  void OnUsePdfOutputIntentChanged();

  const SETMULTIPAR_LIST& Changes() const { return m_changes; }
  bool IntentsChanged() const { return m_intentsChanged; }

 private:
  void PopulateColorManagementChoiceControls();
  void FillSimulationProfiles();
  void InitializeDataChoiceControls();
  // Adds the profile key = the chosen path; the translated "kNone" stands for no profile.
  void AddProfile(const char* key, const wxString& path);
  bool SimulationIntentAllowed(const wxString& shownProfile) const;
  // Writes one intent unless its shown text is one the intent list lacks (a stored text the
  // model could not read back, left as stored).
  void WriteIntent(int space, const wxString& text);

  IModel* m_model;
  CColorMgmSourceProfileView* m_view;
  std::unique_ptr<CQorvikColorMgmSourceProfileSubscriber> m_subscriber;
  int m_workflowId;
  CSetmultiparWithBroadcast m_changes;
  bool m_intentsChanged = false;
  bool m_pdfIntentPending = false;
  wxArrayString m_intents;
};

#pragma once
// The logic of the advanced colour settings: fills the view from the workflow and collects the
// user's changes, which OK hands to the workflow as pending changes.
#include <memory>
#include <vector>

#include <wx/arrstr.h>

#include "Adapter/PropertyAdapter.h"
#include "Event/SetmultiparWithBroadcast.h"

class CColorMgmAdvancedSettingView;
class CQorvikColorMgmAdvanceSettingSubscriber;
class IModel;

class CQorvikColorMgmAdvanceSettingPresenter {
 public:
  CQorvikColorMgmAdvanceSettingPresenter(IModel* model, CColorMgmAdvancedSettingView* view, int workflowId);
  ~CQorvikColorMgmAdvanceSettingPresenter();
  CQorvikColorMgmAdvanceSettingPresenter(const CQorvikColorMgmAdvanceSettingPresenter&) = delete;
  CQorvikColorMgmAdvanceSettingPresenter& operator=(const CQorvikColorMgmAdvanceSettingPresenter&) = delete;

  // Fills every control from the workflow; the change list is empty afterwards.
  void InitalizeView();
  // Hands the collected changes to the workflow as pending changes and empties the list.
  void ApplyChanges();

  void OnConvertToGrayScaleCheckBox();
  void OnDraggingConvertGraySlider();
  void OnLabCorrectionChanged();
  void OnSpotColorOptimizationChanged();
  void OnCleanColorsChanged();
  void OnRadiosCleanColorsChanged();
  void OnSolidBlackPercentageChanged();
  void OnPlateCompensationChanged();
  void OnLightAdaptationChanged();
  void OnLightLabChanged();

  // The index of the last colour optimization entry with the value, -1 without one.
  int FindColorOptimizationIndex(int value) const;
  // Whether the file name of any path equals name.
  static bool ContainsFileName(const wxArrayString& paths, const wxString& name);

  const SETMULTIPAR_LIST& Changes() const { return m_changes; }
  const wxArrayString& LabFiles() const { return m_labFiles; }
  const wxArrayString& PlateFiles() const { return m_plateFiles; }

 private:
  void FillColorOptimizationList();
  void FillLightingConditionList();
  void ShowSolidBlackMode(int code);
  void ShowLightingLabValues(int condition);
  // The stored path's file name, or the translated "kNone" for no file.
  static wxString ShownFileName(const wxString& path);

  IModel* m_model;
  CColorMgmAdvancedSettingView* m_view;
  std::unique_ptr<CQorvikColorMgmAdvanceSettingSubscriber> m_subscriber;
  int m_workflowId;
  CSetmultiparWithBroadcast m_changes;
  wxArrayString m_labFiles;
  std::vector<std::unique_ptr<ItemListEntry>> m_colorOptimizations;
  wxArrayString m_plateFiles;
};

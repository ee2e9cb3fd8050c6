#pragma once
// The tolerance-preset editor: derives a new user preset (TT_VERIFIERPRESET) from the preset a
// workflow's strip uses. The tree shows every criterion's tolerance and status; edits of values,
// statuses, the delta E formula and the name are collected and written only by Save, which
// creates one new preset ticket marked as made by the user. Ends with 5100 after Save, 5101
// when cancelled.
#include <map>
#include <memory>

#include <settara/SetMultiParList.h>
#include <wx/arrstr.h>

#include "Adapter/MarquillColorVerifierAdapter.h"
#include "PresetEditor/QorvikVerifierPresetEditor.h"
#include "Verify/CriteriaTree.h"

class wxImageList;
class wxTreeEvent;

class QorvikVerifierPresetEditorDlg : public CQorvikVerifierPresetEditor {
 public:
  QorvikVerifierPresetEditorDlg(int ticketType, int ticketId, wxWindow* parent, wxWindowID id, const wxString& title,
                                const wxPoint& pos, const wxSize& size, long style, int strip, int sourcePresetId,
                                const wxString& presetName);
  ~QorvikVerifierPresetEditorDlg() override;

  void OnSaveClicked(wxCommandEvent& event) override;
  void OnDeltaEFormatChanged(wxCommandEvent& event);
  void ReadDefaultValuesPresetTicket();

  const CriteriaRowMap& GetRowMap() const { return m_rows; }
  const SETMULTIPAR_LIST& GetParameters() const { return m_parameters; }
  int GetDeltaEMethod() const { return m_deltaEMethod; }

 private:
  void MakeUniquePresetName();
  bool IsPresetNameUnique(const wxString& name);
  void SetUpDeltaEChoice();
  void SelectDeltaEMethod();
  void ShowWedgeValues();
  void ShowValues();
  void UpdateGroupExpansion(const wxArrayString& statusTexts);
  void StoreValue(int row, double value, int decimals);
  void StoreStatus(int row, int status);
  void ShowPopup(const char* messageKey);

  void OnClose(wxCloseEvent& event);
  void OnTreeSelChanged(wxTreeEvent& event);
  void OnTreeEndLabelEdit(wxTreeEvent& event);
  void OnStatusChoiceSelected(wxTreeEvent& event);
  void OnKeyDown(wxKeyEvent& event) { event.Skip(); }

  SETMULTIPAR_LIST m_parameters{true};
  MarquillColorVerifierAdapter m_adapter;
  int m_ticketType;
  int m_ticketId;
  int m_deltaEMethod = 1;
  int m_strip;
  int m_sourcePresetId;
  wxString m_presetName;
  CriteriaRowMap m_rows;
  wxArrayString m_valueTexts;
  wxArrayString m_statusTexts;
  PsdIndexMap m_indexTemplate;
  std::unique_ptr<wxImageList> m_swatches;

  wxDECLARE_EVENT_TABLE();
};

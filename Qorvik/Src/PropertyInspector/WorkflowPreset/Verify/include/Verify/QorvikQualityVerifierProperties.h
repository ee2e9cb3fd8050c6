#pragma once
// The colour verification of one control strip on the Verify page: the strip's reference data,
// the tolerance preset it is compared with (copied into the ticket with its values, decimal
// places, names and statuses), the label switches and the criteria tree; the section's caption
// box switches verification of the strip on and off. Every edit is a pending change of the
// panel's ticket; Add opens the tolerance-preset editor and Delete the deletion of user presets.
#include <memory>
#include <vector>

#include <wx/arrstr.h>
#include <wx/string.h>

#include "Adapter/MarquillColorVerifierAdapter.h"
#include "PropertiesBase/SubPropertiesPanelBase.h"
#include "Verify/CriteriaTree.h"

class CQorvikVerifier4_0;
class wxImageList;
class wxTreeEvent;

class QorvikQualityVerifierProperties : public SubPropertiesPanelBase {
 public:
  QorvikQualityVerifierProperties(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, int strip);
  ~QorvikQualityVerifierProperties() override;

  void RefreshFoldPanelState() override;
  void UpdateProperties() override;
  int GetPanelId() override { return m_strip == 1 ? 2502 : 2503; }
  void SetActive(bool active) override;

  CQorvikVerifier4_0* GetForm() const { return m_form; }
  const CriteriaRowMap& GetRowMap() const { return m_rows; }
  // The strip that takes the next preset made on the server; -1 when none is awaited.
  int GetPendingEditorStrip() const { return m_pendingEditorStrip; }
  static wxString GetDeltaEMethodText(int method);

 private:
  void FillChartChoiceByType(int type);
  void LoadFromTicket();
  void LoadControlStrip(const wxString& file);
  void FillPresetChoice(bool selectFirst);
  bool IsPresetOfferedForStrip(const wxString& name);
  bool IsPSDCapableControlStrip();
  void ApplyPresetToTicket(int presetId);
  void RefreshCriteriaValues();
  void EnableVerificationControls(bool enable);
  void UpdatePrintLabelControls(bool enable);
  void UpdateStopPrintingControl(bool enable);
  wxString GetCurrentControlStripFile();
  bool IsControlStripConfigured();
  void SetVerificationActive(bool active);
  bool HasControlStripFileChanged(const wxString& file, bool fromJobSheet);
  void OnColorManagementChanged();
  void AddPresetToChoice(int presetId);
  int FindPresetChoiceIndex(int presetId);
  void ShowGenerateEntry();
  void RunChartChoice(const wxString& text = wxString());
  void RunPresetChoice();

  void OnChartChoice(wxCommandEvent& event);
  void OnPresetChoice(wxCommandEvent& event);
  void OnCriteriaSelChanged(wxTreeEvent& event);
  void OnPrintLabelClicked(wxCommandEvent& event);
  void OnStopPrintingClicked(wxCommandEvent& event);
  void OnPrintIfPassedClicked(wxCommandEvent& event);
  void OnTicketKeyChanged(wxCommandEvent& event);
  void OnVerifierPresetDeleted(wxCommandEvent& event);
  void OnVerifierPresetCreated(wxCommandEvent& event);
  void OnKeyDown(wxKeyEvent& event) { event.Skip(); }
  void OnRightDown(wxMouseEvent&) {}
  void OnAddPresetClicked(wxCommandEvent& event);
  void OnDeletePresetClicked(wxCommandEvent& event);

  MarquillColorVerifierAdapter m_adapter;
  bool m_chartListLoaded = false;
  int m_strip;
  int m_pendingEditorStrip = -1;
  CriteriaRowMap m_rows;
  wxArrayString m_valueTexts;
  PsdIndexMap m_psdIndexMap;
  bool m_ready = true;
  wxArrayString m_referenceLists[5];
  CQorvikVerifier4_0* m_form = nullptr;
  bool m_colorManagementActive = false;
  std::vector<wxString> m_mediaWedgeImages;
  std::unique_ptr<wxImageList> m_swatches;

  wxDECLARE_EVENT_TABLE();
};

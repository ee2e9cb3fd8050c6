#pragma once
// The PS/EPS/PDF section of the workflow File page: how the server's interpreter treats
// PostScript, EPS and PDF jobs of the panel's workflow (missing fonts, blending space, page
// splitting, the page box of the job size, in-RIP separation, overprinting, working colour
// space, EPS recognition, print engines). Every edit is a pending change of the workflow.
#include <wx/string.h>

#include "Adapter/WorkflowTempInputAdapter.h"
#include "PropertiesBase/SubPropertiesPanelBase.h"

class CQorvik_File_PS_PDF_5_0;
class wxChoice;

class QorvikInputPSPDFProperties : public SubPropertiesPanelBase {
 public:
  QorvikInputPSPDFProperties(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                             const wxSize& size = wxDefaultSize);
  ~QorvikInputPSPDFProperties() override;

  void UpdateProperties() override;
  int GetPanelId() override { return 2003; }
  void RelayoutPanel() override;

  // The controls that follow the server's UPDL state.
  void UPDLStateChange();
  void LoadControls();

  CQorvik_File_PS_PDF_5_0* GetForm() const { return m_form; }

 private:
  void FillChoices();
  void ShowForceRgb();
  // Selects a stored index the choice holds; any other leaves the choice as it is.
  static void SelectStored(wxChoice* choice, int index);

  void OnDynamicSmoothing(wxCommandEvent& event);
  void OnAbortIfFontMissing(wxCommandEvent& event);
  void OnIgnoreBlendingSpace(wxCommandEvent& event);
  void OnPagesAsJobs(wxCommandEvent& event);
  void OnOverprint(wxCommandEvent& event);
  void OnPageBox(wxCommandEvent& event);
  void OnWaitTime(wxCommandEvent& event);
  void OnResolution(wxCommandEvent& event);
  void OnListsRefreshed(wxCommandEvent&) {}
  void OnKeyChanged(wxCommandEvent& event);
  void OnRightDown(wxMouseEvent&) {}
  void OnInRipSeparation(wxCommandEvent& event);
  void OnColourSpace(wxCommandEvent& event);
  void OnPdfEngine(wxCommandEvent& event);
  void OnImageEngine(wxCommandEvent& event);

  CQorvik_File_PS_PDF_5_0* m_form = nullptr;
  WorkflowTempInputAdapter m_adapter;
  wxString m_presetName;
  bool m_ready = false;

  wxDECLARE_EVENT_TABLE();
};

#pragma once
// The spot-colour section of the workflow's colour page: how the RIP takes spot colours from
// incoming files (input handling, rendering intent, the spot colour library, the order in which
// colour sources are searched, the handling mode where the server offers it) and the
// replacement colour of unknown spot colours. Every edit is a pending change of the ticket; the
// one exception empties a library the server no longer offers, on the server at once.
#include <array>

#include <wx/arrstr.h>
#include <wx/colour.h>
#include <wx/vector.h>

#include "Adapter/ColorAdapter.h"
#include "PropertiesBase/SubPropertiesPanelBase.h"

class CQorvik_SpotColor_7_0;

class QorvikSpotColorProperties : public SubPropertiesPanelBase {
 public:
  // view is accepted for the callers' sake; the section shows the same in every view.
  QorvikSpotColorProperties(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, int view);
  ~QorvikSpotColorProperties() override;

  void UpdateProperties() override;
  int GetPanelId() override { return 2303; }

  CQorvik_SpotColor_7_0* GetForm() const { return m_form; }
  // The colour the swatch shows.
  wxColour GetSwatchColour() const { return wxColour(m_swatch[0], m_swatch[1], m_swatch[2]); }
  // The replacement colour's swatch of C, M, Y and K percentages.
  static std::array<int, 3> CmykToSwatchColour(int cyan, int magenta, int yellow, int black);

 private:
  void InitializeDataMembers();
  void FillSpotColorSettings();
  void RefillSpotColorLibraries();
  void UpdateReplaceColourControls();
  void EnableSpotColorControls(bool enable);
  void EnableReplacementFields(bool enable);
  void ClearDuplicatePriority(int value, size_t position);
  void SelectSearchOrder();
  void PaintSwatch(const std::array<int, 3>& colour);
  // Writes the default replacement colour into the fields; their text events store it.
  void WriteDefaultReplacement();
  void OnSpotColorTableListChanged();

  void OnRenderingIntentChanged(wxCommandEvent& event);
  void OnInputHandlingChanged(wxCommandEvent& event);
  void OnSpotColorHandlingChanged(wxCommandEvent& event);
  void OnLibraryChanged(wxCommandEvent& event);
  void OnPriorityChanged(wxCommandEvent& event);
  void OnPrintUnknownChanged(wxCommandEvent& event);
  void OnCmykValueChanged(wxCommandEvent& event);
  void OnReset(wxCommandEvent& event);
  void OnKeyChanged(wxCommandEvent& event);
  void OnRightDown(wxMouseEvent&) {}

  wxArrayString m_libraryPaths;
  wxVector<int> m_searchOrder;
  ColorAdapter m_adapter;
  std::array<int, 3> m_swatch{192, 192, 192};
  bool m_ready = false;
  bool m_handlingShown = false;
  CQorvik_SpotColor_7_0* m_form = nullptr;

  wxDECLARE_EVENT_TABLE();
};

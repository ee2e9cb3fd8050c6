/*
 * Gives the presenter plain values to read and set, so that it needs no widget of its own. Each
 * percentage has a slider and a text with separate accessors, and keeping the two equal is left to
 * the caller, which the presenter's change handlers do.
 */
#pragma once
// The advanced print settings' controls: three sliders with their value texts, the dynamic
// smoothing section and the separation choice, over its hand-kept layout.
#include <wx/arrstr.h>
#include <wx/panel.h>

class wxCheckBox;
class wxChoice;
class wxSlider;
class wxTextCtrl;
class wxWindow;

class CQorvikOutputMediaConfigAdvSettingsPanel : public wxPanel {
 public:
  CQorvikOutputMediaConfigAdvSettingsPanel(wxWindow* parent, wxWindowID id, const wxPoint& position,
                                           const wxSize& size, long style);
};

class CQorvikOutputMediaConfigAdvSettingsView : public CQorvikOutputMediaConfigAdvSettingsPanel {
 public:
  CQorvikOutputMediaConfigAdvSettingsView(wxWindow* parent, wxWindowID id = wxID_ANY,
                                          const wxPoint& position = wxDefaultPosition,
                                          const wxSize& size = wxDefaultSize,
                                          long style = wxBORDER_NONE | wxTAB_TRAVERSAL);

  void SetSeparationChoices(const wxArrayString& texts);
  // The presenter fills the choices first and selects afterwards, as the text has to be among
  // them.
  void SelectSeparation(const wxString& text);
  wxString GetSelectedSeparation() const;
  void SetMissingDotsSlider(int value);
  int GetMissingDotsSlider() const;
  void SetMissingDotsText(int value);
  // Returned as text although the setter takes a number: the user may type anything, and the
  // presenter brings it into 0..100 with ClampPercentText.
  wxString GetMissingDotsText() const;
  void SetFirstPrintableDotSlider(int value);
  int GetFirstPrintableDotSlider() const;
  void SetFirstPrintableDotText(int value);
  wxString GetFirstPrintableDotText() const;
  void SetNoiseSlider(int value);
  int GetNoiseSlider() const;
  void SetNoiseText(int value);
  wxString GetNoiseText() const;
  void SetDynamicSmoothing(bool on);
  bool GetDynamicSmoothing() const;
  void EnableDynamicSmoothingLabel(bool enable);
  // The section from its title to its closing line.
  void ShowDynamicSmoothingSection(bool show);
  bool IsDynamicSmoothingSectionShown() const;

 private:
  // Plain pointers, since wxWidgets parents destroy their child windows; they are valid only as
  // long as the view.
  wxChoice* m_separations;
  wxWindow* m_smoothingLabel;
  wxCheckBox* m_smoothing;
  wxSlider* m_missingDots;
  wxSlider* m_firstDot;
  wxSlider* m_noise;
  wxTextCtrl* m_missingDotsText;
  wxTextCtrl* m_firstDotText;
  wxTextCtrl* m_noiseText;
};

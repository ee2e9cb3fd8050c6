#pragma once
// One page of the colour-correction notebook of the colour-adjustment section: the cyan, magenta,
// yellow and black corrections (CMYK tab) or the red, green and blue ones (RGB tab). It reads and
// writes the section's ticket through the section's adapter, and shows the stored values only
// when the ticket's input colour space fits the tab.
#include <vector>

#include "PropertiesBase/SubPropertiesPanelBase.h"

class CColorAdjustmentRowsForm;
class ColorAdapter;
class QorvikColorAdjustmentProperties;
class wxSlider;
class wxTextCtrl;

class ColorAdjustmentTab : public SubPropertiesPanelBase {
 public:
  enum Mode { kCmyk = 0, kRgb = 1 };

  ColorAdjustmentTab(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style, int mode,
                     QorvikColorAdjustmentProperties* owner);

  void UpdateProperties() override;
  int GetPanelId() override { return -1; }
  bool HasAdjustment() const;

  int GetMode() const { return m_mode; }
  CColorAdjustmentRowsForm* GetForm() const { return m_form; }

 private:
  struct Channel {
    wxSlider* slider;
    wxTextCtrl* field;
    int (ColorAdapter::*get)(bool);
    void (ColorAdapter::*set)(int, bool);
  };

  void InitializeDataMembers();
  // The channel whose slider or field has the id; null for any other id.
  const Channel* ChannelOf(int id) const;
  void WriteSliderValue(int id);
  bool ShowsStoredValues(int photometric) const;

  void OnDraggingEachSlider(wxCommandEvent& event);
  void OnTextChanged(wxCommandEvent& event);
  void OnKillFocus(wxFocusEvent& event);
  void OnMouseWheel(wxMouseEvent& event);
  void OnRightDown(wxMouseEvent&) {}

  const int m_mode;
  QorvikColorAdjustmentProperties* const m_owner;
  CColorAdjustmentRowsForm* m_form = nullptr;
  std::vector<Channel> m_channels;
  bool m_ready = false;

  wxDECLARE_EVENT_TABLE();
};

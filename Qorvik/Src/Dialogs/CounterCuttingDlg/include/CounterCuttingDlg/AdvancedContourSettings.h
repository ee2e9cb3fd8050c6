#pragma once
// The advanced values with which a routing cutter cuts one spot colour's contour: line length,
// bit diameter, grooving angle and Z-depth. Which of them can be edited depends on the cut
// method. The dialog only reads the ticket; the caller writes what GetValues gives after OK.
#include <array>

#include <wx/dialog.h>

#include "Event/TarvoClientView.h"

class wxChoice;
class wxSpinCtrlDbl;

class CAdvancedContourSettings : public wxDialog, public TarvoClientView {
 public:
  // Line length, bit diameter, Z-depth in millimetres; the angle in degrees.
  struct Values {
    double lineLength = 0;
    double bitDiameter = 0;
    double groovingAngle = 0;
    double zDepth = 0;
  };

  CAdvancedContourSettings(const wxString& spotName, const wxString& cutMethod, int ticketType, int ticketId,
                           wxWindow* parent, wxWindowID id, const wxString& title,
                           const wxPoint& position = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                           long style = wxDEFAULT_DIALOG_STYLE);
  ~CAdvancedContourSettings() override = default;

  // Modal, through the modal seam: wxID_OK (5100) when OK followed a change, else wxID_CANCEL.
  int ShowDialog();
  const Values& GetValues() const { return m_values; }

 private:
  void SetUpControls();
  void FitFixedSize();
  void EnableByMethod();
  void ReadValues();
  static wxString GetAngleText(double angle);

  void OnLineLengthChanged(wxCommandEvent& event);
  void OnBitDiameterChanged(wxCommandEvent& event);
  void OnGroovingAngleChanged(wxCommandEvent& event);
  void OnZDepthChanged(wxCommandEvent& event);
  void OnDefault(wxCommandEvent& event);
  void OnOK(wxCommandEvent& event);
  void OnCancel(wxCommandEvent& event);
  void StoreLength(double& value, const wxSpinCtrlDbl* spin);
  void Finish(int code);

  wxString m_spotName;
  wxString m_cutMethod;
  int m_ticketType;
  int m_ticketId;
  Values m_values;
  bool m_ready = true;
  bool m_modified = false;
  // Children of the dialog.
  wxSpinCtrlDbl* m_lineLength = nullptr;
  wxSpinCtrlDbl* m_bitDiameter = nullptr;
  wxChoice* m_groovingAngle = nullptr;
  wxSpinCtrlDbl* m_zDepth = nullptr;

  wxDECLARE_EVENT_TABLE();
};

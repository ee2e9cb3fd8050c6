#pragma once
// The print configuration section of a media preset: the calibration it prints with, chosen
// through nine filters over the printer's paper profiles, with the calibration's ICC, media
// type and device-link profile; the preset's name (or the external medium it is mapped to);
// the print direction switch; visual correction curves; and the buttons that open the
// external-media and mapping dialogs and start the calibration application. Edits are pending
// changes of the preset.
#include <memory>
#include <vector>

#include <wx/clntdata.h>

#include "PropertiesBase/SubPropertiesPanelBase.h"

class CQorvikMediaPrintConfigration;
class wxChoice;
class wxUpdateUIEvent;

class CWorkspaceMediaPrintConfigrationProperties : public SubPropertiesPanelBase {
 public:
  // The resolution of one entry of the resolution choice; -1 and -1 for "Any".
  class CResolutionClientData : public wxClientData {
   public:
    CResolutionClientData(int x, int y) : m_resolutionX(x), m_resolutionY(y) {}
    int m_resolutionX;
    int m_resolutionY;
  };

  CWorkspaceMediaPrintConfigrationProperties(wxWindow* parent, wxWindowID id = wxID_ANY,
                                             const wxPoint& pos = wxDefaultPosition,
                                             const wxSize& size = wxDefaultSize);
  ~CWorkspaceMediaPrintConfigrationProperties() override;

  // False for printers of types 5, 8 and 15.
  bool IsApplicable() override;
  void UpdateProperties() override;
  int GetPanelId() override { return 2601; }
  // An empty name, or one another preset of the printer has, is refused with a message.
  bool ValidateInput() override;

  CQorvikMediaPrintConfigration* GetForm() const { return m_form; }

  // Waits for every paper-profile reload still running; the driver calls it before it ends
  // its session.
  static void WaitForPaperProfileReloads();

 private:
  struct Filters {
    wxString inkType, mediaName;
    int x = -1, y = -1;
    wxString dotSize, colorMode, printMode, halftone;
  };

  void SetupControls();
  void UpdateMediaNameField();
  void UpdateMediaMappingButton();
  void RefreshPrintDirection();
  void ResetPrintDirection();
  // The direction labels for a calibrated direction; false when the row is hidden.
  bool ShowPrintDirectionRow();
  void ShowCalibratedDirection(int direction);
  void ShowFixedPrintDirection();
  void FillVisualCorrections();
  void SelectPresetVisualCorrection();
  void FillVisualCorrectionChoice(wxChoice* choice, const wxArrayString& names, const wxArrayString& paths,
                                  bool withNone);
  void OnPaperProfilesUpdated(int printerId);
  static void ReloadPaperProfilesTask(int printerId, IModel* model, int presetId,
                                      std::weak_ptr<CWorkspaceMediaPrintConfigrationProperties*> panel);

  // The calibration cascade.
  wxString GetSelectedInkType();
  wxString GetSelectedMediaName();
  wxString GetSelectedDotSize();
  wxString GetSelectedColorMode();
  wxString GetSelectedPrintMode();
  wxString GetSelectedHalftone();
  Filters SelectedFilters();
  void SelectedResolution(int& x, int& y);
  void RefreshFromPreset(int linearisationId);
  void FillMediaNames(const wxString& inkType, bool write, bool cascade);
  void FillResolutions(const wxString& inkType, const wxString& mediaName, bool write, bool cascade);
  void FillDotSizes(const wxString& inkType, const wxString& mediaName, int x, int y, bool write, bool cascade);
  void FillColorModes(Filters filters, bool write, bool cascade);
  void FillPrintModes(Filters filters, bool write, bool cascade);
  void FillHalftones(Filters filters, bool write, bool cascade);
  void FillProfileTypes(Filters filters, bool write, bool cascade);
  void FillCalibrations(const Filters& filters, int profileType, bool write, bool cascade);
  // Applies the selected entry of the calibration choice with its own resolution.
  void ApplySelectedCalibration(const Filters& filters, bool write);
  void ApplyCalibration(const Filters& filters, int linearisationId, bool write);
  void ShowWarningRow(bool show);

  void OnKeyChanged(wxCommandEvent& event);
  void OnMediaNameText(wxCommandEvent& event);
  void OnLoadFromMIS(wxCommandEvent& event);
  void OnMediaMapping(wxCommandEvent& event);
  void OnManageMedia(wxCommandEvent&) {}
  void OnUpdateLoadFromMIS(wxUpdateUIEvent& event);
  void OnLoadNewCalibrationTools(wxCommandEvent& event);
  void OnLoadReCalibrationTools(wxCommandEvent& event);
  void OnInkTypeChanged(wxCommandEvent& event);
  void OnMediaNameChanged(wxCommandEvent& event);
  void OnResolutionChanged(wxCommandEvent& event);
  void OnDotSizeChanged(wxCommandEvent& event);
  void OnColorModeChanged(wxCommandEvent& event);
  void OnPrintModeChanged(wxCommandEvent& event);
  void OnHalftoneChanged(wxCommandEvent& event);
  void OnProfileTypeChanged(wxCommandEvent& event);
  void OnCalibrationChanged(wxCommandEvent& event);
  void OnVisualCorrectionChanged(wxCommandEvent& event);
  void OnPrintDirectionSwitch(wxCommandEvent& event);

  CQorvikMediaPrintConfigration* m_form = nullptr;
  // The reload tasks reach the panel only through this handle, on the UI thread; it is
  // cleared when the panel goes.
  std::shared_ptr<CWorkspaceMediaPrintConfigrationProperties*> m_self;

  wxDECLARE_EVENT_TABLE();
};

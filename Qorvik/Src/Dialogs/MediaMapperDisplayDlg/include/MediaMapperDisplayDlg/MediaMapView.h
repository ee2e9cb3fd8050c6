#pragma once
// The media mapping list: one row per combination of print settings with its calibration
// sets, the details of the selected row's calibration set, Cancel and Save.
#include <vector>

#include <wx/panel.h>
#include <wx/treebase.h>

#include "TreeListView/IDataProvider.h"

namespace ADVCTRLSNEW {
class CMediaMapperlistctrl;
}
class wxButton;
class wxStaticText;

// The texts of a calibration set's cells, one operation per column.
class IEPLMediaDataProvider {
 public:
  virtual ~IEPLMediaDataProvider() = default;
  virtual wxString GetMappedText(int calibrationId) = 0;
  virtual wxString GetInkType(int calibrationId) = 0;
  virtual wxString GetResolution(int calibrationId) = 0;
  virtual wxString GetDotSize(int calibrationId) = 0;
  virtual wxString GetColorMode(int calibrationId) = 0;
  virtual wxString GetPrintMode(int calibrationId) = 0;
  virtual wxString GetHalftoning(int calibrationId) = 0;
  virtual wxString GetMediaName(int calibrationId) = 0;
  virtual wxString GetCalibrationPath(int calibrationId) = 0;
  virtual wxString GetIccProfile(int calibrationId) = 0;
};

// "3/14/2016 21:30:00" from the model's "03/14/2016 09:30 PM"; "--" stays "--".
wxString FormatCalibrationCreationTime(const wxString& text);

class CMediaMapView : public wxPanel, public ADVCTRLSNEW::IDataProvider {
 public:
  CMediaMapView(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size, long style,
                const wxString& name);

  // Files the calibration set under the row of its settings, making the row when it is new.
  void AddCalibration(int inkType, double resolutionX, double resolutionY, int dotSize, int colorMode,
                      int printQuality, int halftoneMode, int calibrationId, const wxString& fileName,
                      const wxString& mediaName, bool mapped);
  void SelectFirstRow();
  int GetSelectedCalibrationId() const;
  void GetTickedCalibrationIds(std::vector<int>& ids) const;
  void EnableSaveButton(bool enable);
  void SetCalibrationSetText(const wxString& text);
  void SetMediaNameText(const wxString& text);
  void SetFilePathText(const wxString& text);
  void SetPrintDirectionText(const wxString& text);
  void SetWhitePointLab(double l, double a, double b);
  void SetWhitePointColour(const wxColour& colour);
  void SetCreationTime(const wxString& text);
  void SetMediaDataProvider(IEPLMediaDataProvider* provider) { m_provider = provider; }
  wxString GetCellText(wxTreeItemData* data, int column) override;

  ADVCTRLSNEW::CMediaMapperlistctrl* GetList() const { return m_list; }
  wxButton* GetSaveButton() const { return m_save; }
  wxString GetValueText(int id) const;

 private:
  void SetupColumns();

  ADVCTRLSNEW::CMediaMapperlistctrl* m_list;
  wxButton* m_save;
  wxPanel* m_swatch;
  wxTreeItemId m_root;
  IEPLMediaDataProvider* m_provider = nullptr;
};

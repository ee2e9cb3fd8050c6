#pragma once
// The view of the grommet adjustment: translated labels, fields set up for the display unit and
// typed access to them. Distances are in the display unit; counts are whole numbers.
#include "GrommetDlg/QorvikAdjustGrommetPanel.h"

class CQorvikAdjustGrommetView : public QorvikAdjustGrommetPanel {
 public:
  CQorvikAdjustGrommetView(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                           const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL,
                           const wxString& name = wxASCII_STR(wxPanelNameStr));

  // Counts on with the relative distribution, minimal distances with the absolute one.
  void EnableDisableAdjustGrommetControls();

  double GetCornerDistanceLeftTop() const;
  void SetCornerDistanceLeftTop(double value);
  double GetCornerDistanceLeftBottom() const;
  void SetCornerDistanceLeftBottom(double value);
  double GetCornerDistanceRightTop() const;
  void SetCornerDistanceRightTop(double value);
  double GetCornerDistanceRightBottom() const;
  void SetCornerDistanceRightBottom(double value);
  double GetCornerDistanceTopLeft() const;
  void SetCornerDistanceTopLeft(double value);
  double GetCornerDistanceBottomLeft() const;
  void SetCornerDistanceBottomLeft(double value);
  double GetCornerDistanceTopRight() const;
  void SetCornerDistanceTopRight(double value);
  double GetCornerDistanceBottomRight() const;
  void SetCornerDistanceBottomRight(double value);

  int GetCountTop() const;
  void SetCountTop(int value);
  int GetCountBottom() const;
  void SetCountBottom(int value);
  int GetCountLeft() const;
  void SetCountLeft(int value);
  int GetCountRight() const;
  void SetCountRight(int value);

  double GetFixedDistanceTop() const;
  void SetFixedDistanceTop(double value);
  double GetFixedDistanceBottom() const;
  void SetFixedDistanceBottom(double value);
  double GetFixedDistanceLeft() const;
  void SetFixedDistanceLeft(double value);
  double GetFixedDistanceRight() const;
  void SetFixedDistanceRight(double value);

  bool IsRelativeDistributionSelected() const;
  void SetRelativeDistribution(bool selected);
  void SetAbsoluteDistribution(bool selected);

 private:
  void SetupUnitControls();
};

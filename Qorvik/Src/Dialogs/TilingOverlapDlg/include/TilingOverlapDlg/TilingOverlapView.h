#pragma once
// The view of the overlap and glue-area dialog: typed access to the form's controls. Lengths
// are in the current display unit; the dialog's presenter converts and holds the ticket logic.
#include <wx/arrstr.h>
#include <wx/colour.h>

#include "TilingOverlapDlg/TilingOverlapPanel.h"

class CTilingOverlapView : public TilingOverlapPanel {
 public:
  CTilingOverlapView(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                     const wxSize& size = wxSize(300, 410), long style = wxTAB_TRAVERSAL | wxBORDER_NONE);

  double GetOverlapTop() const;
  void SetOverlapTop(const double& value);
  double GetOverlapBottom() const;
  void SetOverlapBottom(const double& value);
  double GetOverlapLeft() const;
  void SetOverlapLeft(const double& value);
  double GetOverlapRight() const;
  void SetOverlapRight(const double& value);
  double GetGlueTop() const;
  void SetGlueTop(const double& value);
  double GetGlueBottom() const;
  void SetGlueBottom(const double& value);
  double GetGlueLeft() const;
  void SetGlueLeft(const double& value);
  double GetGlueRight() const;
  void SetGlueRight(const double& value);
  double GetMarkLength() const;
  void SetMarkLength(const double& value);
  double GetMarkDistance() const;
  void SetMarkDistance(const double& value);

  // The thickness field's text as a number; 0 when it is none.
  double GetMarkWidth() const;
  void SetMarkWidth(const double& value);
  wxString GetMarkWidthUnitText() const;
  void SetMarkWidthUnitText(const wxString& text);
  void SetMarkWidthUnits(const wxArrayString& units);

  int GetMarkType() const;
  void SetMarkType(const int& type);
  void UpdateMarkTypeToolTip();
  wxColour GetMarkColour() const;
  void SetMarkColour(const wxColour& colour);

  bool IsGlueOnOverlapOnly() const;
  void SetGlueOnOverlapOnly(const bool& only);
  bool IsOverlapLinked() const;
  void SetOverlapLinked(const bool& linked);
  bool IsGlueLinked() const;
  void SetGlueLinked(const bool& linked);

  // The top fields stay editable: in the linked state they carry the value of all four.
  void EnableOverlapSides(bool enable);
  void EnableGlueSides(bool enable);
  void EnableOverlappingMarks(bool enable);
  void EnableMarkDistance(bool enable);

  void SetupUnits();
};

#pragma once
// The barcode form: print check box, type and position choices; each choice entry carries its
// code as client data.
#include <vector>

#include <wx/panel.h>
#include <wx/string.h>

class wxCheckBox;
class wxChoice;

class BarCodeDlgViewPanel : public wxPanel {
 public:
  BarCodeDlgViewPanel(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size, long style);

 protected:
  wxCheckBox* m_printState;
  wxChoice* m_type;
  wxChoice* m_position;
};

class CBarCodeDlgView : public BarCodeDlgViewPanel {
 public:
  CBarCodeDlgView(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size, long style);

  void EnablePrintStateCheckBox(bool enable);
  bool GetPrintState() const;
  void SetPrintState(bool on);  // sends no event
  void EnablePositionChoice(bool enable);
  void EnableTypeChoice(bool enable);
  // Empty unless there are as many texts as codes.
  void FillPositionChoices(const std::vector<int>& codes, const std::vector<wxString>& texts);
  void FillTypeChoices(const std::vector<int>& codes, const std::vector<wxString>& texts);
  void SelectPositionText(const wxString& text);
  void SelectTypeText(const wxString& text);
  int GetSelectedPositionCode() const;
  int GetSelectedTypeCode() const;
  wxString GetSelectedPositionText() const;
  wxString GetSelectedTypeText() const;
  void SetPositionToolTip(const wxString& text);
  void SetTypeToolTip(const wxString& text);

  wxCheckBox* GetPrintStateCheckBox() const { return m_printState; }
  wxChoice* GetTypeChoice() const { return m_type; }
  wxChoice* GetPositionChoice() const { return m_position; }
};

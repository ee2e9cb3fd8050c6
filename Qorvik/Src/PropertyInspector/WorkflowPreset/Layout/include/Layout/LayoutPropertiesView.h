#pragma once
// The page layout panel's view: holds the hand-kept form at its origin and offers one small
// operation per control to the presenter.
#include <wx/arrstr.h>
#include <wx/panel.h>

class CButton_Toggle;
class CQorvikPageLayoutTab_5_0;
class wxChoice;
class wxSpinCtrlDbl;
class wxStaticText;

class CQorvikLayoutPropertiesView : public wxPanel {
 public:
  // The fields whose values the presenter reads and sets.
  enum Field { kWidth, kHeight, kPositionX, kPositionY, kMarginTop, kMarginBottom, kMarginLeft, kMarginRight };
  // The toggle buttons, by window id.
  enum Toggle {
    kProportional = 1004,
    kAlignTop = 16525,
    kAlignVCenter = 16526,
    kAlignBottom = 16527,
    kFlipHorizontal = 16529,
    kFlipVertical = 16530,
    kMarginLink = 16534,
    kAlignLeft = 16539,
    kAlignHCenter = 16540,
    kAlignRight = 16541,
  };
  enum Choice { kScaleMode, kRotation };

  CQorvikLayoutPropertiesView(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                              const wxSize& size = wxDefaultSize);

  // The width field enables and disables the proportional chain with it.
  void EnableField(Field field, bool enable);
  bool IsFieldEnabled(Field field) const;
  // Raises the field's text event when the shown value changes.
  void SetFieldValue(Field field, double value);
  void ChangeFieldValue(Field field, double value);
  double GetFieldValue(Field field) const;

  void EnableToggle(Toggle toggle, bool enable);
  void SetToggled(Toggle toggle, bool toggled);
  bool IsToggled(Toggle toggle) const;

  void FillChoice(Choice choice, const wxArrayString& texts);
  // Case-insensitive; selects nothing anew when no entry matches.
  void SelectChoice(Choice choice, const wxString& text);

  void SetScaleUnitLabel(const wxString& text);
  // The translated name of the display unit.
  static wxString ScaleUnitName();
  // The translated name of the display unit on the position and margin unit texts.
  void UpdateUnitLabels();

  CQorvikPageLayoutTab_5_0* Form() const { return m_form; }
  wxSpinCtrlDbl* Spin(Field field) const;
  CButton_Toggle* Button(Toggle toggle) const;
  wxChoice* ChoiceCtrl(Choice choice) const;
  wxStaticText* ScaleUnit() const;

 private:
  void InitControls();
  static void StyleToggleButton(CButton_Toggle* button);

  CQorvikPageLayoutTab_5_0* m_form;
};

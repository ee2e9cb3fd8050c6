// The four filter-control wrappers: a text field, a choice, a combo box and the custom text
// control with its toggle button.
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/textctrl.h>

#include "CustomControl/TextCtrl2.h"
#include "TreeListView/CTreeListFilterCtrl.h"

namespace ADVCTRLSNEW {

namespace {

// The control object exists with the wrapper; its window only after Create. An object that
// never got a window is the wrapper's to delete, one with a window its parent's.
template <class Control>
class FilterCtrlOf : public CFilterWindowCtrl {
 public:
  FilterCtrlOf() : m_control(new Control()) {}
  ~FilterCtrlOf() override {
    if (!m_created) delete m_control;
  }
  // A copy would share the control pointer, and two wrappers could then delete the same windowless
  // control.
  FilterCtrlOf(const FilterCtrlOf&) = delete;
  FilterCtrlOf& operator=(const FilterCtrlOf&) = delete;

  void SetSize(int width, int height) override { m_control->SetSize(width, height); }
  void Move(int x, int y) override { m_control->Move(x, y); }
  void Show(bool show) override { m_control->Show(show); }
  void SetFont(const wxFont& font) override { m_control->SetFont(font); }
  // Null until Create has succeeded, so a caller cannot pick up a control that has no window yet.
  wxWindow* GetWindow() const override { return m_created ? m_control : nullptr; }

 protected:
  // Each Create passes its outcome through here, because it settles ownership: after a failure the
  // destructor still deletes the control, after a success it leaves it to the parent window.
  bool Created(bool ok) {
    m_created = ok;
    return ok;
  }
  Control* const m_control;

 private:
  bool m_created = false;
};

class CFilterWindowTextCtrl : public FilterCtrlOf<wxTextCtrl> {
 public:
  bool Create(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size) override {
    return Created(m_control->Create(parent, id, wxEmptyString, position, size, 0));
  }
  wxString GetValue() const override { return m_control->GetValue(); }
  // A single choice becomes the field's text; an empty list or several choices leave the text as
  // it is.
  void SetChoices(const wxArrayString& choices) override {
    if (choices.GetCount() == 1) m_control->SetValue(choices[0]);
  }
  void Clear() override { m_control->Clear(); }
};

class CFilterWindowChoiceCtrl : public FilterCtrlOf<wxChoice> {
 public:
  bool Create(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size) override {
    return Created(m_control->Create(parent, id, position, size, 0, nullptr, 0));
  }
  // Without a selection this is an empty string.
  wxString GetValue() const override { return m_control->GetStringSelection(); }
  // Entries are added to those already there, so replacing a list takes a Clear first.
  void SetChoices(const wxArrayString& choices) override { m_control->Append(choices); }
  void Clear() override { m_control->Clear(); }
};

class CFilterWindowComboCtrl : public FilterCtrlOf<wxComboBox> {
 public:
  bool Create(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size) override {
    return Created(m_control->Create(parent, id, wxEmptyString, position, size, 0, nullptr, 0));
  }
  // Returns the text in the edit part, which need not match any entry of the list.
  wxString GetValue() const override { return m_control->GetValue(); }
  void SetChoices(const wxArrayString& choices) override { m_control->Append(choices); }
  void Clear() override { m_control->Clear(); }
};

// Takes part in creation, placing and showing like the others, but its value reads as empty, and
// setting choices or clearing leaves the control untouched.
class CFilterWindowTextCtrl2 : public FilterCtrlOf<CTextCtrl2> {
 public:
  bool Create(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size) override {
    return Created(m_control->Create(parent, id, position, size));
  }
  wxString GetValue() const override { return wxString(); }
  void SetChoices(const wxArrayString&) override {}
  void Clear() override {}
};

}  // namespace

// The caller owns the wrapper, which still needs its Create call before it has a window. An
// unknown type gives null, so the result has to be tested.
std::unique_ptr<CFilterWindowCtrl> MakeFilterWindowCtrl(int type) {
  switch (type) {
    case kFilterText:
      return std::make_unique<CFilterWindowTextCtrl>();
    case kFilterChoice:
      return std::make_unique<CFilterWindowChoiceCtrl>();
    case kFilterCombo:
      return std::make_unique<CFilterWindowComboCtrl>();
    case kFilterText2:
      return std::make_unique<CFilterWindowTextCtrl2>();
    default:
      return nullptr;
  }
}

}  // namespace ADVCTRLSNEW

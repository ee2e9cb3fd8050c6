/*
 * An in-place editor: a panel with three number fields that starts from a cell's value list and
 * writes the outcome to the caller's accept flag and result string. The fields pass Return, Escape
 * and loss of focus to the panel. All these paths meet in EndEdit, which acts once, informs the
 * owning row window and then schedules the panel for deletion.
 */
#include "TreeListView/ADVCTRLS/VerifierEditors.h"

#include <wx/app.h>
#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/valtext.h>

#include "TreeListView/ADVCTRLS/ValueList.h"
#include "TreeListView/ADVCTRLS/wxTreelistctrl2.h"

namespace ADVCTRLS {

namespace {

constexpr int kFieldLength = 5;

}  // namespace

wxTextValidator NumberValidator() {
  wxTextValidator validator(wxFILTER_INCLUDE_CHAR_LIST);
  // Only digits and the current locale's decimal separator can be typed, so signs and exponents
  // are refused.
  validator.SetCharIncludes("0123456789" + wxLocale::GetInfo(wxLOCALE_DECIMAL_POINT, wxLOCALE_CAT_NUMBER));
  return validator;
}

wxBEGIN_EVENT_TABLE(EditorTextCtrl, wxTextCtrl)
  EVT_KEY_DOWN(EditorTextCtrl::OnKeyDown)
  EVT_KEY_UP(EditorTextCtrl::OnKeyUp)
  EVT_KILL_FOCUS(EditorTextCtrl::OnKillFocus)
wxEND_EVENT_TABLE()

EditorTextCtrl::EditorTextCtrl(EditorCtrl* panel, const wxSize& size)
    : wxTextCtrl(panel, -1, "0", wxDefaultPosition, size, wxTE_PROCESS_ENTER), m_panel(panel) {}

void EditorTextCtrl::OnKeyDown(wxKeyEvent& event) {
  // These two keys stop here, and the rest are skipped so that the text control still receives
  // them as input.
  if (event.GetKeyCode() == WXK_RETURN || event.GetKeyCode() == WXK_ESCAPE)
    m_panel->OnKey(event);
  else
    event.Skip();
}

void EditorTextCtrl::OnKeyUp(wxKeyEvent& event) {
  // Return may arrive on both press and release; the panel's finished flag makes the second one
  // harmless.
  if (event.GetKeyCode() == WXK_RETURN) m_panel->OnKey(event);
}

// The toolkit may not name the window that takes the focus: judged once it has moved.
void EditorTextCtrl::OnKillFocus(wxFocusEvent& event) {
  event.Skip();
  EditorCtrl* const panel = m_panel;
  // Moving between the three fields keeps the edit open. Focus anywhere else, or no focused window
  // at all, ends it and accepts the values.
  CallAfter([panel] {
    if (!panel->IsFinished() && !panel->IsField(wxWindow::FindFocus())) panel->EndEdit(false);
  });
}

wxBEGIN_EVENT_TABLE(EditorCtrl, wxPanel)
  EVT_TEXT(wxID_ANY, EditorCtrl::OnText)
wxEND_EVENT_TABLE()

EditorCtrl::EditorCtrl(treelist::MainWindow* parent, wxWindowID id, bool* accept, wxString* result,
                       treelist::MainWindow* owner, const wxString& text, const wxPoint& position, const wxSize& size,
                       long style, const wxValidator&, const wxString& name)
    : wxPanel(parent, id, position, size, style, name),
      m_owner(owner),
      m_accept(accept),
      m_result(result),
      m_startValue(text) {
  *m_accept = false;
  // Both outputs start as "not accepted" and are written again in EndEdit, so the caller's
  // variables must outlive the edit.
  m_result->clear();
  wxFont font = parent->GetFont();
  // Only the family and size of the row font are meant to carry over, so italic and bold are
  // switched off.
  font.SetStyle(wxFONTSTYLE_NORMAL);
  font.SetWeight(wxFONTWEIGHT_NORMAL);
  const wxTextValidator validator = NumberValidator();
  auto* const sizer = new wxBoxSizer(wxHORIZONTAL);
  const wxSize fieldSize(size.x / 3, size.y - 2);
  for (EditorTextCtrl*& field : m_fields) {
    field = new EditorTextCtrl(this, fieldSize);
    field->SetFont(font);
    field->SetMaxLength(kFieldLength);
    sizer->Add(field, 0, wxALIGN_CENTRE, 0);
    field->SetValidator(validator);
  }
  const FormattedValueList values = FormatValueList(m_startValue);
  // The fields take the first three of the parsed values.
  for (std::size_t i = 0; i < m_fields.size(); ++i) m_fields[i]->SetValue(values.values[i]);
  m_fields[0]->SetFocus();
  SetSizer(sizer);
  SetSize(size.x - 1, size.y);
}

bool EditorCtrl::IsField(const wxWindow* window) const {
  for (const EditorTextCtrl* field : m_fields) {
    if (window && window == field) return true;
  }
  return false;
}

wxString EditorCtrl::GetValueText() const {
  return ComposeValueList(m_fields[0]->GetValue(), m_fields[1]->GetValue(), m_fields[2]->GetValue());
}

void EditorCtrl::EndEdit(bool cancelled) {
  if (m_finished) return;
  // Set before anything else, because applying the result, moving the focus and hiding the fields
  // can raise further focus events that would lead back here.
  m_finished = true;
  if (treelist::MainWindow* const owner = m_owner) {
    *m_accept = !cancelled;
    *m_result = cancelled ? m_startValue : GetValueText();
    // The argument tells whether the text is unchanged, which is certain after a cancel because
    // the start value was just copied back. The outputs must be filled before this call.
    owner->ApplyEditResult(*m_result == m_startValue);
    owner->ForgetEdit();
    owner->SetFocus();
    m_owner = nullptr;
  }
  Destroy();
}

void EditorCtrl::OnKey(wxKeyEvent& event) {
  if (m_finished) return;
  if (event.GetKeyCode() == WXK_RETURN)
    EndEdit(false);
  else if (event.GetKeyCode() == WXK_ESCAPE)
    EndEdit(true);
}

bool EditorCtrl::Destroy() {
  for (EditorTextCtrl* field : m_fields) field->Hide();
  Hide();
  // Deletion is deferred because this can run inside a key handler of one of the panel's own
  // fields, which must still exist when that handler returns.
  wxTheApp->ScheduleForDestruction(this);
  return true;
}

}  // namespace ADVCTRLS

/*
 * Provides two check boxes that answer a check-state query through their window procedure, the
 * second of which also shortens its label to its width. Setting a label there stores the full text
 * first, then replaces it by the shortened one only when it does not fit, and shows the full text
 * as the tool tip.
 */
#include "CustomControl/CheckBoxes.h"

#include <wx/control.h>
#include <wx/dcclient.h>
#include <wx/debug.h>
#include <wx/stattext.h>

namespace {

// A query gets 1 or 0, marked as handled. The callers pass the base class's reply as an argument,
// so the base sees each message, even a query whose reply is then replaced.
AutomationReply AnswerCheckState(const wxCheckBox& box, std::uint32_t message, const AutomationReply& otherwise) {
  if (message == kCheckStateQuery) return {box.IsChecked() ? 1 : 0, true};
  return otherwise;
}

}  // namespace

CCustomCheckBox::CCustomCheckBox(wxWindow* parent, wxWindowID id, const wxString& label, const wxPoint& position,
                                 const wxSize& size, long style, const wxValidator& validator, const wxString& name)
    : AUTLCheckBoxT<CCustomCheckBox, wxCheckBox>(parent, id, label, position, size, style, validator, name) {}

AutomationReply CCustomCheckBox::MSWWindowProc(std::uint32_t message, std::uintptr_t wParam, std::intptr_t lParam) {
  return AnswerCheckState(*this, message, AutomationMixin::MSWWindowProc(message, wParam, lParam));
}

// The added end flag guarantees that Shortened finds a mode. A caller's start or middle flag still
// wins, since those are tested first.
CEllipsizedCheckBox::CEllipsizedCheckBox(wxWindow* parent, wxWindowID id, const wxString& label,
                                         const wxPoint& position, const wxSize& size, long style,
                                         const wxValidator& validator, const wxString& name)
    : AUTLCheckBoxT<CEllipsizedCheckBox, wxCheckBox>(parent, id, label, position, size, style | wxST_ELLIPSIZE_END,
                                                     validator, name) {}

AutomationReply CEllipsizedCheckBox::MSWWindowProc(std::uint32_t message, std::uintptr_t wParam,
                                                   std::intptr_t lParam) {
  return AnswerCheckState(*this, message, AutomationMixin::MSWWindowProc(message, wParam, lParam));
}

void CEllipsizedCheckBox::SetLabel(const wxString& label) {
  wxCheckBox::SetLabel(label);
  const wxString shortened = Shortened(label);
  const wxString plain = wxControl::GetLabelText(label);
  // Shortening strips the mnemonic mark, so the comparison uses the stripped label. If "&Save all"
  // fits, both sides read "Save all" and the control keeps the label with its accelerator.
  if (shortened == plain) return;
  SetToolTip(plain);
  wxCheckBox::SetLabel(shortened);
}

wxString CEllipsizedCheckBox::Shortened(const wxString& label) const {
  const int width = GetSize().GetWidth();
  // A control this narrow has no usable size to measure against, so the label is kept whole.
  if (width < 2) return label;
  wxClientDC dc(const_cast<CEllipsizedCheckBox*>(this));
  // The text must be measured in the control's own font, or the cut would not match what is drawn.
  dc.SetFont(GetFont());
  // The check mark takes about a character's height and width.
  const int available = width - (dc.GetCharHeight() + dc.GetCharWidth());
  const long style = GetWindowStyleFlag();
  wxEllipsizeMode mode;
  if (style & wxST_ELLIPSIZE_START) {
    mode = wxELLIPSIZE_START;
  } else if (style & wxST_ELLIPSIZE_MIDDLE) {
    mode = wxELLIPSIZE_MIDDLE;
  } else if (style & wxST_ELLIPSIZE_END) {
    mode = wxELLIPSIZE_END;
  } else {
    wxFAIL_MSG("should only be called if have one of wxST_ELLIPSIZE_XXX");
    return label;
  }
  // A control 100 wide with characters 15 high and 7 wide leaves 78 for the text.
  return wxControl::Ellipsize(label, dc, mode, available, wxELLIPSIZE_FLAGS_PROCESS_MNEMONICS | wxELLIPSIZE_FLAGS_EXPAND_TABS);
}

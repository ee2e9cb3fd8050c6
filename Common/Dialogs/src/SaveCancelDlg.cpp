/*
 * Asks for a name in a single text field, with an optional prompt and an optional box around the
 * content. The name reaches m_enteredName by two routes, the OK button through
 * TransferDataFromWindow and Return in the field through OnTextEnter, and TakeName trims it on
 * both. The dialog also closes on a blank name, so callers need m_nameGiven to tell whether there
 * is one.
 */
#include "Dialogs/SaveCancelDlg.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "CustomControl/TextValidator.h"
#include "Localization/TranslationDictionary.h"
#include "custom_control/ModalSeam.h"

namespace {

constexpr long kStyle = 0x20001800;  // caption, system menu, close box
constexpr int kNameLength = 128;
// Characters a file name may not hold on the system the names end up on.
constexpr const char* kRefused[] = {"\\", "/", ":", "*", "?", "\"", "<", ">", "|"};

}  // namespace

wxBEGIN_EVENT_TABLE(SaveCancelDlg, wxDialog)
  EVT_TEXT_ENTER(SaveCancelDlg::kNameFieldId, SaveCancelDlg::OnTextEnter)
wxEND_EVENT_TABLE()

SaveCancelDlg::SaveCancelDlg(wxWindow* parent, wxWindowID id, const wxString& title, const wxString& boxLabel,
                             const wxString& prompt, const wxPoint& position, const wxSize& size, bool plainOk,
                             const wxString& initialName)
    : wxDialog(parent, id, title, position, size, kStyle, initialName), m_enteredName(initialName) {
  // A box label swaps the plain sizer for one that draws a frame; the rest of the layout is the
  // same for both.
  wxBoxSizer* const main = boxLabel.empty()
                               ? new wxBoxSizer(wxVERTICAL)
                               : new wxStaticBoxSizer(new wxStaticBox(this, wxID_ANY, boxLabel), wxVERTICAL);
  // -1 leaves the width to the toolkit; with a prompt the field becomes as wide as the prompt's
  // text.
  int fieldWidth = -1;
  if (!prompt.empty()) {
    auto* const text = new wxStaticText(this, wxID_ANY, prompt);
    main->Add(text, 0, wxEXPAND | wxLEFT | wxTOP, 5);
    fieldWidth = text->GetBestSize().x;
  }
  auto* const field = new wxTextCtrl(this, kNameFieldId, initialName, wxDefaultPosition, wxSize(fieldWidth, -1),
                                     wxTE_PROCESS_ENTER);
  VarnockTextValidator validator(VarnockTextValidator::kExcludeCharList);
  for (const char* c : kRefused) validator.Excludes().Add(c);
  // SetValidator keeps a copy, so the refused characters have to be in the list before this call.
  field->SetValidator(validator);
  field->SetMaxLength(kNameLength);
  main->Add(field, 0, wxALL, 5);

  auto* const row = new wxBoxSizer(wxHORIZONTAL);
  auto* const ok = new wxButton(this, wxID_OK, TranslateKey(plainOk ? "kOk" : "Save"));
  auto* const cancel = new wxButton(this, wxID_CANCEL, TranslateKey("Cancel"));
  row->Add(25, 10);
  row->Add(ok, 0, wxALL | wxALIGN_CENTER_VERTICAL, 5);
  row->Add(cancel, 0, wxALL | wxALIGN_CENTER_VERTICAL, 5);
  row->Add(25, 10);
  ok->SetDefault();
  main->Add(row, 0, wxALL | wxALIGN_RIGHT, 5);

  SetSizer(main);
  main->SetSizeHints(this);
  Centre(wxBOTH);
}

int SaveCancelDlg::ShowCentred() {
  Centre(wxBOTH);
  return ShowModalDialog(*this);
}

// Trims both ends, so "  Room 1 " becomes "Room 1"; text of nothing but spaces becomes empty and
// counts as no name.
void SaveCancelDlg::TakeName(const wxString& text) {
  m_enteredName = text;
  m_enteredName.Trim(true).Trim(false);
  m_nameGiven = !m_enteredName.empty();
}

// wxDialog calls this when the OK button is pressed. It returns true even for a blank name,
// because false would keep the dialog open.
bool SaveCancelDlg::TransferDataFromWindow() {
  if (auto* const field = dynamic_cast<wxTextCtrl*>(FindWindow(kNameFieldId))) TakeName(field->GetValue());
  return true;
}

// With wxTE_PROCESS_ENTER the field receives Return itself and the default button is not clicked,
// so the name is taken and the dialog ended here.
void SaveCancelDlg::OnTextEnter(wxCommandEvent&) {
  if (auto* const field = dynamic_cast<wxTextCtrl*>(FindWindow(kNameFieldId))) TakeName(field->GetValue());
  if (IsModal()) {
    EndModal(wxID_OK);
  } else {
    SetReturnCode(wxID_OK);
    Hide();
  }
}

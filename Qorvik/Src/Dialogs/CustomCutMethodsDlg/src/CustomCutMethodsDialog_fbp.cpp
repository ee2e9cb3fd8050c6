/*
 * Builds the controls in nested sizers and routes the four button clicks to virtual handlers, so a
 * derived dialog's overrides run. The constructor creates the buttons before connecting them, and
 * the destructor undoes the same connections. The derived dialog then fills the list.
 */
#include "CustomCutMethodsDlg/CustomCutMethodsDialog_fbp.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/statline.h>

#include "TreeListView/ADVCTRLS/CWorkspaceTreelistctrl.h"

namespace {
// Renaming in place needs the edit flag, and removing several methods at once needs multiple
// selection. The hidden root only holds the rows.
constexpr long kListStyle =
    wxTR_NO_LINES | wxTR_MULTIPLE | wxTR_EDIT_LABELS | wxTR_HIDE_ROOT | wxTR_FULL_ROW_HIGHLIGHT | wxBORDER_SIMPLE;
const wxSize kSmallButton(30, 20);
}  // namespace

CCustomCutMethodsDialog_fbp::CCustomCutMethodsDialog_fbp(wxWindow* parent, wxWindowID id, const wxString& title,
                                                         const wxPoint& pos, const wxSize& size, long style)
    : wxDialog(parent, id, title, pos, size, style) {
  SetSizeHints(wxDefaultSize, wxDefaultSize);
  auto* const top = new wxBoxSizer(wxVERTICAL);
  // The ids 1000, 1001 and 1002 must match the derived dialog's event table.
  m_list = new ADVCTRLS::CWorkspaceTreelistctrl(this, 1000, wxDefaultPosition, wxSize(300, 120), kListStyle,
                                                wxDefaultValidator, "CWorkspaceTreelistctrl");
  m_list->SetMinSize(wxSize(370, 120));
  m_list->SetMaxSize(wxSize(370, 120));
  top->Add(m_list, 1, wxALL, 5);

  auto* const edit = new wxBoxSizer(wxHORIZONTAL);
  edit->AddStretchSpacer();
  m_remove = new wxButton(this, 1001, "-", wxDefaultPosition, kSmallButton, wxBU_EXACTFIT);
  m_add = new wxButton(this, 1002, "+", wxDefaultPosition, kSmallButton, wxBU_EXACTFIT);
  for (wxButton* button : {m_remove, m_add}) {
    button->SetMinSize(kSmallButton);
    button->SetMaxSize(kSmallButton);
    edit->Add(button, 0, wxALL, 5);
  }
  top->Add(edit, 0, wxEXPAND);
  top->Add(new wxStaticLine(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxLI_HORIZONTAL), 0, wxEXPAND);

  auto* const end = new wxBoxSizer(wxHORIZONTAL);
  end->AddStretchSpacer();
  m_ok = new wxButton(this, wxID_OK, "OK");
  m_cancel = new wxButton(this, wxID_CANCEL, "Cancel");
  end->Add(m_ok, 0, wxALL, 5);
  end->Add(m_cancel, 0, wxALL, 5);
  top->Add(end, 0, wxEXPAND);

  SetSizer(top);
  Layout();
  // The list sets the width: 370 plus a border of 5 on both sides gives 380. CCustomCutMethods
  // then sets its own fixed size.
  top->Fit(this);

  // These handlers run before the dialog's event table, which names the same methods. An override
  // that skips the event would therefore run twice for one click.
  m_remove->Connect(wxEVT_BUTTON, wxCommandEventHandler(CCustomCutMethodsDialog_fbp::OnRemoveMethods), nullptr, this);
  m_add->Connect(wxEVT_BUTTON, wxCommandEventHandler(CCustomCutMethodsDialog_fbp::OnAddMethod), nullptr, this);
  m_ok->Connect(wxEVT_BUTTON, wxCommandEventHandler(CCustomCutMethodsDialog_fbp::OnOK), nullptr, this);
  m_cancel->Connect(wxEVT_BUTTON, wxCommandEventHandler(CCustomCutMethodsDialog_fbp::OnCancel), nullptr, this);
}

CCustomCutMethodsDialog_fbp::~CCustomCutMethodsDialog_fbp() {
  // The buttons still exist here, since the base window destroys its children later. The arguments
  // must equal those of Connect, or nothing is disconnected.
  m_remove->Disconnect(wxEVT_BUTTON, wxCommandEventHandler(CCustomCutMethodsDialog_fbp::OnRemoveMethods), nullptr, this);
  m_add->Disconnect(wxEVT_BUTTON, wxCommandEventHandler(CCustomCutMethodsDialog_fbp::OnAddMethod), nullptr, this);
  m_ok->Disconnect(wxEVT_BUTTON, wxCommandEventHandler(CCustomCutMethodsDialog_fbp::OnOK), nullptr, this);
  m_cancel->Disconnect(wxEVT_BUTTON, wxCommandEventHandler(CCustomCutMethodsDialog_fbp::OnCancel), nullptr, this);
}

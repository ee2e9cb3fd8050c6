/*
 * Builds the dialog around the view and its presenter, and installs the function that opens it.
 * The constructor lays out the view and the two buttons and then creates the presenter; the init
 * event lets the presenter fill the fields. Cancel has the presenter drop the edits and restore
 * the ticket, OK has it send the collected edits to the model.
 */
#include "TilingOverlapDlg/QorvikTilingOverlapDlg.h"

#include <wx/button.h>
#include <wx/sizer.h>

#include <Quillet/Quillet.h>

#include "Dialogs/DefaultFont.h"
#include "Localization/TranslationDictionary.h"
#include "TilingOverlapDlg/QorvikTilingOverlapPresenter.h"
#include "TilingOverlapDlg/TilingOverlapDialogOpener.h"
#include "TilingOverlapDlg/TilingOverlapView.h"
#include "custom_control/ModalSeam.h"

namespace {

constexpr int kCancelId = 5101;
constexpr int kOkId = 16264;
const wxSize kDialogSize(330, 466);
const wxSize kViewSize(300, 410);

// The tiling section's button opens the dialog through this opener.
int OpenTilingOverlapDialog(wxWindow* parent, IModel* model, int workflowId, const wxString& title) {
  CQorvikTilingOverlapDlg dialog(parent, model, wxID_ANY, workflowId, title);
  return ShowModalDialog(dialog);
}

// The initialiser does the work while the library's statics are set up; the value is always true
// and carries no information.
const bool kOpenerInstalled = [] {
  SetTilingOverlapDialogOpener(OpenTilingOverlapDialog);
  return true;
}();

}  // namespace

wxBEGIN_EVENT_TABLE(CQorvikTilingOverlapDlg, CBaseDialog)
  EVT_BUTTON(kCancelId, CQorvikTilingOverlapDlg::OnCancel)
  EVT_BUTTON(kOkId, CQorvikTilingOverlapDlg::OnOk)
  EVT_INIT_DIALOG(CQorvikTilingOverlapDlg::OnInitDialog)
wxEND_EVENT_TABLE()

CQorvikTilingOverlapDlg::CQorvikTilingOverlapDlg(wxWindow* parent, IModel* model, wxWindowID id, int ticketId,
                                                 const wxString& title, const wxPoint& pos, const wxSize& size,
                                                 long style, const wxString& name)
    : CBaseDialog(parent, id, title, pos, size, style, name) {
  QTRACE_SCOPE();
  (void)kOpenerInstalled;
  auto* const top = new wxBoxSizer(wxVERTICAL);
  m_view = new CTilingOverlapView(this, wxID_ANY, wxDefaultPosition, kViewSize, wxTAB_TRAVERSAL | wxBORDER_NONE);
  top->Add(m_view, 1, wxEXPAND);
  auto* const buttons = new wxBoxSizer(wxHORIZONTAL);
  buttons->Add(0, 0, 1, wxEXPAND, 5);
  m_cancel = new wxButton(this, kCancelId, TranslateKey("Cancel"));
  m_ok = new wxButton(this, kOkId, TranslateKey("kOk"));
  buttons->Add(m_cancel, 0, wxALIGN_CENTER_VERTICAL | wxBOTTOM | wxRIGHT, 5);
  buttons->Add(m_ok, 0, wxALIGN_CENTER_VERTICAL | wxBOTTOM | wxRIGHT, 5);
  top->Add(buttons, 0, wxEXPAND | wxBOTTOM, 15);
  SetSize(kDialogSize);
  SetSizer(top);
  Layout();
  m_presenter = std::make_unique<CQorvikTilingOverlapPresenter>(model, m_view, ticketId);
  SetDefaultFontRecursive(this, this);
}

// The presenter's destructor takes an event handler off the view, so it must run while the view
// exists; the base class destroys the child windows only later.
CQorvikTilingOverlapDlg::~CQorvikTilingOverlapDlg() { m_presenter.reset(); }

void CQorvikTilingOverlapDlg::OnInitDialog(wxInitDialogEvent&) {
  m_presenter->InitalizeView();
  // In some fonts the marks rows need more than the usual width: the dialog grows rather than
  // cut them off.
  const int needed = m_view->GetSizer()->GetMinSize().x;
  // Only the width grows: if 360 is needed and the client area is 320 by 430, it becomes 360 by
  // 430.
  if (needed > GetClientSize().x) SetClientSize(wxSize(needed, GetClientSize().y));
  Layout();
}

// EndModal is valid only for a dialog shown modally; otherwise the code is stored and the window
// hidden.
void CQorvikTilingOverlapDlg::Close(int code) {
  if (IsModal()) {
    EndModal(code);
  } else {
    SetReturnCode(code);
    Hide();
  }
}

void CQorvikTilingOverlapDlg::OnCancel(wxCommandEvent&) {
  QTRACE_SCOPE();
  m_presenter->ResetChanges();
  Close(5101);
}

void CQorvikTilingOverlapDlg::OnOk(wxCommandEvent&) {
  QTRACE_SCOPE();
  // The result for OK is 5100, not the button's id 16264. Closing does not destroy the dialog, so
  // the presenter can still be used afterwards.
  Close(5100);
  m_presenter->ApplyChanges();
}

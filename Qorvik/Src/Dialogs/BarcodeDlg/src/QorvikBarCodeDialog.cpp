/*
 * Assembles the barcode view and two buttons into a dialog and ties the presenter's life to it.
 * The constructor builds the windows and the presenter, the init event fills the view, and Cancel
 * has the presenter restore the opening state before the dialog closes. The presenter works on the
 * view, so it is created after it and destroyed before it.
 */
#include "BarcodeDlg/QorvikBarCodeDialog.h"

#include <wx/button.h>
#include <wx/sizer.h>

#include <Quillet/Quillet.h>

#include "BarcodeDlg/BarCodeDlgView.h"
#include "BarcodeDlg/QorvikBarCodeDlgPresenter.h"
#include "Dialogs/DefaultFont.h"
#include "Localization/TranslationDictionary.h"

namespace {
constexpr int kCancelId = 16532;
constexpr int kOkId = 5100;
const wxSize kDialogSize(320, 270);
}  // namespace

wxBEGIN_EVENT_TABLE(CQorvikBarCodeDialog, CBaseDialog)
  EVT_INIT_DIALOG(CQorvikBarCodeDialog::OnInitDialog)
  EVT_BUTTON(kCancelId, CQorvikBarCodeDialog::OnCancel)
wxEND_EVENT_TABLE()

CQorvikBarCodeDialog::CQorvikBarCodeDialog(wxWindow* parent, IModel* model, wxWindowID id, int ticketId,
                                           const wxString& title, const wxPoint& pos, const wxSize& size, long style,
                                           const wxString& name)
    : CBaseDialog(parent, id, title, pos, size, style, name) {
  QTRACE_SCOPE();
  auto* const top = new wxBoxSizer(wxVERTICAL);
  m_view = new CBarCodeDlgView(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxBORDER_NONE);
  top->Add(m_view, 1, wxEXPAND);
  auto* const buttons = new wxBoxSizer(wxHORIZONTAL);
  buttons->Add(0, 0, 1, wxEXPAND, 5);
  m_cancel = new wxButton(this, kCancelId, TranslateKey("Cancel"));
  // Escape and the close box are Cancel: without this the toolkit would take them for OK.
  SetEscapeId(kCancelId);
  m_ok = new wxButton(this, kOkId, TranslateKey("kOk"));
  buttons->Add(m_cancel, 0, wxBOTTOM | wxRIGHT, 19);
  buttons->Add(m_ok, 0, wxBOTTOM | wxRIGHT, 19);
  top->Add(buttons, 0, wxEXPAND);
  SetSize(kDialogSize);
  SetSizer(top);
  Layout();
  // Needs the finished view, because the presenter's constructor pushes an event handler onto it.
  m_presenter = std::make_unique<CQorvikBarCodeDlgPresenter>(model, m_view, ticketId);
  SetDefaultFontRecursive(this, this);
}

// The presenter's destructor takes its handler off the view, so it must run while the view still
// exists; the base class destroys the child windows only after this body.
CQorvikBarCodeDialog::~CQorvikBarCodeDialog() { m_presenter.reset(); }

void CQorvikBarCodeDialog::OnInitDialog(wxInitDialogEvent&) { m_presenter->InitalizeView(); }

void CQorvikBarCodeDialog::OnCancel(wxCommandEvent&) {
  QTRACE_SCOPE();
  m_presenter->RestoreInitialValues();
  // EndModal() is valid only in a modal loop; shown modelessly, the dialog sets the same code,
  // 5101, and hides.
  if (IsModal()) {
    EndModal(5101);
  } else {
    SetReturnCode(5101);
    Hide();
  }
}

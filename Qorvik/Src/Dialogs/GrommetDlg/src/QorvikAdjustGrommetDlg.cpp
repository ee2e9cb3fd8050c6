#include "GrommetDlg/QorvikAdjustGrommetDlg.h"

#include <algorithm>

#include <wx/button.h>
#include <wx/sizer.h>

#include <Quillet/Quillet.h>

#include "Dialogs/DefaultFont.h"
#include "GrommetDlg/QorvikAdjustGrommetPresenter.h"
#include "GrommetDlg/QorvikAdjustGrommetView.h"
#include "Localization/TranslationDictionary.h"

namespace {
constexpr int kCancelId = 16293;
constexpr int kOkId = 5100;  // the dialog's own affirmative handling ends it: every change is written already
const wxSize kDialogSize(359, 529);
const wxSize kViewSize(300, 410);
}  // namespace

wxBEGIN_EVENT_TABLE(CQorvikAdjustGrommetDlg, CBaseDialog)
  EVT_BUTTON(kCancelId, CQorvikAdjustGrommetDlg::OnCancel)
  EVT_INIT_DIALOG(CQorvikAdjustGrommetDlg::OnInitDialog)
wxEND_EVENT_TABLE()

CQorvikAdjustGrommetDlg::CQorvikAdjustGrommetDlg(wxWindow* parent, IModel* model, wxWindowID id, int ticketId,
                                                 const wxString& title, const wxPoint& pos, const wxSize& size,
                                                 long style, const wxString& name)
    : CBaseDialog(parent, id, title, pos, size, style, name) {
  QTRACE_SCOPE();
  auto* const top = new wxBoxSizer(wxVERTICAL);
  m_view = new CQorvikAdjustGrommetView(this, wxID_ANY, wxDefaultPosition, kViewSize, wxTAB_TRAVERSAL | wxBORDER_NONE);
  top->Add(m_view, 0, wxEXPAND);
  auto* const buttons = new wxBoxSizer(wxHORIZONTAL);
  buttons->Add(0, 0, 1, wxEXPAND, 5);
  m_cancel = new wxButton(this, kCancelId, TranslateKey("Cancel"));
  // Escape and the close box are Cancel: without this the toolkit would take them for OK.
  SetEscapeId(kCancelId);
  m_ok = new wxButton(this, kOkId, TranslateKey("kOk"));
  buttons->Add(m_cancel, 0, wxALIGN_CENTER_VERTICAL | wxBOTTOM | wxRIGHT, 5);
  buttons->Add(m_ok, 0, wxALIGN_CENTER_VERTICAL | wxBOTTOM | wxRIGHT, 5);
  top->Add(buttons, 0, wxEXPAND | wxRIGHT, 5);
  SetSize(kDialogSize);
  SetSizer(top);
  Layout();
  m_presenter = std::make_unique<CQorvikAdjustGrommetPresenter>(model, m_view, ticketId);
  SetDefaultFontRecursive(this, this);
  FitToTexts();
}

// The form's 350 pixels cut the longer texts of the dictionary: form and dialog grow to what
// the texts need, and keep their own size where that is enough.
void CQorvikAdjustGrommetDlg::FitToTexts() {
  const int width = std::max(m_view->GetMinSize().x, m_view->GetSizer()->GetMinSize().x);
  m_view->SetMinSize(wxSize(width, -1));
  m_view->SetMaxSize(wxSize(width, -1));
  const wxSize needed = GetBestSize();
  SetSize(wxSize(std::max(kDialogSize.x, needed.x), std::max(kDialogSize.y, needed.y)));
  Layout();
}

CQorvikAdjustGrommetDlg::~CQorvikAdjustGrommetDlg() { m_presenter.reset(); }

void CQorvikAdjustGrommetDlg::OnInitDialog(wxInitDialogEvent&) { m_presenter->InitalizeView(); }

void CQorvikAdjustGrommetDlg::OnCancel(wxCommandEvent&) {
  QTRACE_SCOPE();
  m_presenter->ResetAllKeys();
  if (IsModal()) {
    EndModal(5101);
  } else {
    SetReturnCode(5101);
    Hide();
  }
}

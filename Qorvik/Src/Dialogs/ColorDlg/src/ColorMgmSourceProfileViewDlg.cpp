/*
 * Hosts the source profile view in a dialog with Cancel and OK buttons, and ties the presenter's
 * life to the window. The constructor builds the view before the presenter that works on it; the
 * init event lets the presenter set up the view and then fits the dialog to the result; OK hands
 * the changes to the presenter before closing.
 */
#include "ColorDlg/ColorMgmSourceProfileViewDlg.h"

#include <algorithm>

#include <wx/button.h>
#include <wx/sizer.h>

#include "ColorDlg/ColorMgmSourceProfileViewPresenter.h"
#include "ColorDlg/ColorMgmSourceProfileView.h"
#include "Dialogs/DefaultFont.h"
#include "Localization/TranslationDictionary.h"

namespace {
// Differs from wxID_OK, so the button is handled by OnOkButtonClicked and not by wxDialog's
// standard OK handling.
constexpr int kProfilesOkId = 16523;
const wxSize kProfilesDialogSize(600, 650);
}  // namespace

wxBEGIN_EVENT_TABLE(CQorvikColorMgmSourceProfileViewDlg, CBaseDialog)
  EVT_INIT_DIALOG(CQorvikColorMgmSourceProfileViewDlg::OnInit)
  EVT_BUTTON(kProfilesOkId, CQorvikColorMgmSourceProfileViewDlg::OnOkButtonClicked)
wxEND_EVENT_TABLE()

CQorvikColorMgmSourceProfileViewDlg::CQorvikColorMgmSourceProfileViewDlg(wxWindow* parent, IModel* model, wxWindowID id,
                                                                     int workflowId, const wxString& title,
                                                                     const wxPoint& position, const wxSize& size,
                                                                     long style, const wxString& name)
    : CBaseDialog(parent, id, title, position, size, style, name) {
  auto* const top = new wxBoxSizer(wxVERTICAL);
  m_view = new CColorMgmSourceProfileView(this, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                            wxTAB_TRAVERSAL | wxBORDER_NONE);
  top->Add(m_view, 1, wxEXPAND, 0);
  auto* const buttons = new wxBoxSizer(wxHORIZONTAL);
  buttons->Add(0, 0, 1, wxEXPAND, 5);
  m_cancel = new wxButton(this, wxID_CANCEL, TranslateKey("Cancel"));
  buttons->Add(m_cancel, 0, wxRIGHT | wxBOTTOM, 19);
  m_ok = new wxButton(this, kProfilesOkId, TranslateKey("kOk"));
  buttons->Add(m_ok, 0, wxRIGHT | wxBOTTOM, 19);
  top->Add(buttons, 0, wxEXPAND, 5);
  SetSizer(top);
  SetSize(kProfilesDialogSize);
  // The 700-pixel form and the toolkit's controls need more room than the design's size gave;
  // the dialog grows to them so that nothing is cut.
  const wxSize needed = GetBestSize();
  SetSize(wxSize(std::max(kProfilesDialogSize.x, needed.x), std::max(kProfilesDialogSize.y, needed.y)));
  Layout();
  m_presenter = std::make_unique<CQorvikColorMgmSourceProfileViewPresenter>(model, m_view, workflowId);
  SetDefaultFontRecursive(this, this);
}

// The presenter pops its subscriber off the view, so it goes before the windows.
CQorvikColorMgmSourceProfileViewDlg::~CQorvikColorMgmSourceProfileViewDlg() { m_presenter.reset(); }

void CQorvikColorMgmSourceProfileViewDlg::OnInit(wxInitDialogEvent& event) {
  m_presenter->InitializeView();
  // Measures the entries present at this moment, so it has to follow InitializeView and come
  // before GetBestSize.
  m_view->FitIntentChoicesToEntries();
  const wxSize needed = GetBestSize();
  // Growing keeps the dialog's middle where its opener centred it.
  const wxRect before = GetRect();
  SetSize(wxSize(std::max(GetSize().x, needed.x), std::max(GetSize().y, needed.y)));
  const wxSize grown = GetSize();
  // Shifts by half the growth: a dialog at x = 400 that grows from 700 to 760 moves to 370, and
  // its centre stays at 750.
  Move(before.x - (grown.x - before.width) / 2, before.y - (grown.y - before.height) / 2);
  Layout();
  // Lets the default init handling of wxWidgets run as well.
  event.Skip();
}

void CQorvikColorMgmSourceProfileViewDlg::OnOkButtonClicked(wxCommandEvent&) {
  m_presenter->ApplyChanges();
  // EndModal is valid only for a dialog run modally. Otherwise the return code is set by hand and
  // the window is hidden, not destroyed, so its owner can still query it.
  if (IsModal()) {
    EndModal(wxID_OK);
  } else {
    SetReturnCode(wxID_OK);
    Hide();
  }
}

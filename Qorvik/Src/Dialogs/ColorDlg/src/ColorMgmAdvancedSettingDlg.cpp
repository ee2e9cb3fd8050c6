/*
 * Builds the advanced settings dialog from the view and a row with Cancel and OK, and ties its
 * life to the presenter. The view comes first, then the presenter that works on it; the init event
 * fills the form, and OK applies the queued changes before closing. Cancel has no handler here, so
 * the queue simply goes away with the presenter.
 */
#include "ColorDlg/ColorMgmAdvancedSettingDlg.h"

#include <wx/button.h>
#include <wx/sizer.h>

#include "ColorDlg/ColorMgmAdvanceSettingPresenter.h"
#include "ColorDlg/ColorMgmAdvancedSettingView.h"
#include "Dialogs/DefaultFont.h"
#include "Localization/TranslationDictionary.h"

namespace {
// An id of its own instead of wxID_OK, so the toolkit's standard OK handling does not close the
// dialog before the changes are applied.
constexpr int kOkId = 16290;
const wxSize kDialogSize(400, 686);
}  // namespace

wxBEGIN_EVENT_TABLE(CQorvikColorMgmAdvancedSettingDlg, CBaseDialog)
  EVT_INIT_DIALOG(CQorvikColorMgmAdvancedSettingDlg::OnInit)
  EVT_BUTTON(kOkId, CQorvikColorMgmAdvancedSettingDlg::OnOkButtonClicked)
wxEND_EVENT_TABLE()

CQorvikColorMgmAdvancedSettingDlg::CQorvikColorMgmAdvancedSettingDlg(wxWindow* parent, IModel* model, wxWindowID id,
                                                                     int workflowId, const wxString& title,
                                                                     const wxPoint& position, const wxSize& size,
                                                                     long style, const wxString& name)
    : CBaseDialog(parent, id, title, position, size, style, name) {
  auto* const top = new wxBoxSizer(wxVERTICAL);
  m_view = new CColorMgmAdvancedSettingView(this, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                            wxTAB_TRAVERSAL | wxBORDER_NONE);
  top->Add(m_view, 1, wxEXPAND, 0);
  auto* const buttons = new wxBoxSizer(wxHORIZONTAL);
  // An empty stretching item that pushes both buttons to the right edge.
  buttons->Add(0, 0, 1, wxEXPAND, 5);
  m_cancel = new wxButton(this, wxID_CANCEL, TranslateKey("Cancel"));
  buttons->Add(m_cancel, 0, wxRIGHT | wxBOTTOM, 19);
  m_ok = new wxButton(this, kOkId, TranslateKey("kOk"));
  buttons->Add(m_ok, 0, wxRIGHT | wxBOTTOM, 19);
  top->Add(buttons, 0, wxEXPAND, 5);
  SetSizer(top);
  SetSize(kDialogSize);
  // The toolkit's controls may need more height than the design gave; nothing is cut.
  const int needed = GetBestSize().y;
  // Only the height grows: with a best height of 720 the dialog becomes 400 by 720.
  if (needed > kDialogSize.y) SetSize(wxSize(kDialogSize.x, needed));
  Layout();
  m_presenter = std::make_unique<CQorvikColorMgmAdvanceSettingPresenter>(model, m_view, workflowId);
  SetDefaultFontRecursive(this, this);
}

// The presenter pops its subscriber off the view, so it goes before the windows.
CQorvikColorMgmAdvancedSettingDlg::~CQorvikColorMgmAdvancedSettingDlg() { m_presenter.reset(); }

void CQorvikColorMgmAdvancedSettingDlg::OnInit(wxInitDialogEvent& event) {
  m_presenter->InitalizeView();
  // Skip lets the toolkit go on with its own initialization of the dialog.
  event.Skip();
}

void CQorvikColorMgmAdvancedSettingDlg::OnOkButtonClicked(wxCommandEvent&) {
  m_presenter->ApplyChanges();
  if (IsModal()) {
    EndModal(wxID_OK);
  } else {
    // EndModal is only valid in a modal dialog; otherwise the result is stored and the window is
    // hidden, not destroyed.
    SetReturnCode(wxID_OK);
    Hide();
  }
}

/*
 * Builds the dialog around the view and a row with Cancel and OK, and turns the buttons into
 * result codes. The constructor makes the windows and then the presenter, which fills the view
 * only when the dialog is initialised. Since each change is already in the model, OK just closes,
 * while Cancel first has the presenter put the old state back.
 */
#include "AdvancedSettingsDlg/OutputMediaConfigAdvSettingsDlg.h"

#include <wx/button.h>
#include <wx/sizer.h>

#include <Quillet/Quillet.h>

#include "Adapter/ToUpperLocaleAware.h"
#include "AdvancedSettingsDlg/OutputMediaConfigAdvSettingsPresenter.h"
#include "AdvancedSettingsDlg/OutputMediaConfigAdvSettingsView.h"
#include "Dialogs/DefaultFont.h"
#include "Localization/TranslationDictionary.h"
#include "custom_control/ModalSeam.h"

namespace {
constexpr int kCancelId = 16160;
constexpr int kOkId = 5100;
// OK ends with the number of its own button, Cancel with 5101 and not with its button's 16160.
constexpr int kOkResult = 5100;
constexpr int kCancelResult = 5101;
}  // namespace

// Cancel first: any other button is OK.
wxBEGIN_EVENT_TABLE(CQorvikOutputMediaConfigAdvSettingsDlg, CBaseDialog)
  EVT_BUTTON(kCancelId, CQorvikOutputMediaConfigAdvSettingsDlg::OnCancel)
  EVT_BUTTON(wxID_ANY, CQorvikOutputMediaConfigAdvSettingsDlg::OnOK)
  EVT_INIT_DIALOG(CQorvikOutputMediaConfigAdvSettingsDlg::OnInitDialog)
wxEND_EVENT_TABLE()

CQorvikOutputMediaConfigAdvSettingsDlg::CQorvikOutputMediaConfigAdvSettingsDlg(wxWindow* parent, IModel* model,
                                                                               wxWindowID id, int ticketId,
                                                                               int ticketType, const wxString& title,
                                                                               const wxPoint& position,
                                                                               const wxSize& size, long style,
                                                                               const wxString& name)
    : CBaseDialog(parent, id, title, position, size, style, name), m_ticketType(ticketType), m_ticketId(ticketId) {
  QTRACE_SCOPE();
  auto* const top = new wxBoxSizer(wxVERTICAL);
  m_view = new CQorvikOutputMediaConfigAdvSettingsView(this, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                                       wxBORDER_NONE | wxTAB_TRAVERSAL);
  top->Add(m_view, 0, wxEXPAND, 0);
  top->Add(-1, 3);
  auto* const buttons = new wxBoxSizer(wxHORIZONTAL);
  // An empty item with proportion 1 takes all the spare width and so pushes the buttons to the
  // right.
  buttons->Add(0, 0, 1, 0, 0);
  m_cancel = new wxButton(this, kCancelId, TranslateKey("Cancel"));
  // Escape and the close box are Cancel: without this the toolkit would take them for OK.
  SetEscapeId(kCancelId);
  m_ok = new wxButton(this, kOkId, TranslateKey("kOk"));
  const int flags = wxRIGHT | wxBOTTOM | wxALIGN_CENTER_VERTICAL;
  buttons->Add(m_cancel, 0, flags, 19);
  buttons->Add(m_ok, 0, flags, 19);
  top->Add(buttons, 0, wxEXPAND, 5);
  SetSizer(top);
  Fit();
  Layout();
  // Needs the finished view, whose pointer it keeps; no values are loaded yet.
  m_presenter = std::make_unique<CQorvikOutputMediaConfigAdvSettingsPresenter>(model, m_view, ticketId);
  SetDefaultFontRecursive(this, this);
}

// The presenter takes its subscriber off the view, so it goes before the windows.
CQorvikOutputMediaConfigAdvSettingsDlg::~CQorvikOutputMediaConfigAdvSettingsDlg() { m_presenter.reset(); }

void CQorvikOutputMediaConfigAdvSettingsDlg::OnInitDialog(wxInitDialogEvent&) {
  m_presenter->InitalizeView(m_ticketType, m_ticketId);
  // Filling the view can hide the smoothing section and change the choices, so the size worked out
  // in the constructor may no longer fit.
  Fit();
  Layout();
}

void CQorvikOutputMediaConfigAdvSettingsDlg::OnOK(wxCommandEvent&) {
  QTRACE_SCOPE();
  EndWith(kOkResult);
}

void CQorvikOutputMediaConfigAdvSettingsDlg::OnCancel(wxCommandEvent&) {
  QTRACE_SCOPE();
  // Done before the dialog ends, so that code waiting for the modal result already finds the old
  // state.
  m_presenter->RestoreInitialValues();
  EndWith(kCancelResult);
}

void CQorvikOutputMediaConfigAdvSettingsDlg::EndWith(int code) {
  // EndModal is allowed only for a dialog shown modally. Otherwise the code is stored for a later
  // query and the window is hidden, not destroyed.
  if (IsModal()) {
    EndModal(code);
  } else {
    SetReturnCode(code);
    Hide();
  }
}

void ShowOutputAdvancedSettingsDialog(wxWindow* panel, IModel* model, int ticketId, int ticketType) {
  // Lives on the stack, so the dialog and its presenter are gone when this function returns.
  CQorvikOutputMediaConfigAdvSettingsDlg dialog(panel, model, wxID_ANY, ticketId, ticketType,
                                                ToUpperLocaleAware(TranslateKey("Advanced Settings")));
  dialog.CentreOnScreen(wxBOTH);
  // The result is not looked at: by now the changes are either in the model or taken back.
  ShowModalDialog(dialog);
}

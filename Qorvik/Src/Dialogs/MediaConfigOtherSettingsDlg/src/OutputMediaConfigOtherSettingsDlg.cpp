/*
 * Builds the dialog from the settings view and a row with Cancel and OK, and ends it with a return
 * code. The presenter is made in the constructor once the view exists, but fills it only when the
 * init-dialog event arrives. From then on changes go straight to the model, so OK merely closes,
 * while Cancel first has the presenter restore the state saved at opening.
 */
#include "MediaConfigOtherSettingsDlg/OutputMediaConfigOtherSettingsDlg.h"

#include <algorithm>

#include <wx/button.h>
#include <wx/sizer.h>

#include <Quillet/Quillet.h>

#include "Adapter/ToUpperLocaleAware.h"
#include "Dialogs/DefaultFont.h"
#include "Localization/TranslationDictionary.h"
#include "MediaConfigOtherSettingsDlg/OutputMediaConfigOtherSettingsPresenter.h"
#include "MediaConfigOtherSettingsDlg/OutputMediaConfigOtherSettingsView.h"
#include "custom_control/ModalSeam.h"

namespace {
// Cancel has an id of its own instead of wxID_CANCEL, so the dialog must be told about it with
// SetEscapeId.
constexpr int kCancelId = 16138;
constexpr int kOkId = 5100;
const wxSize kDialogSize(400, 430);
}  // namespace

wxBEGIN_EVENT_TABLE(CQorvikOutputMediaConfigOtherSettingsDlg, CBaseDialog)
  EVT_BUTTON(kCancelId, CQorvikOutputMediaConfigOtherSettingsDlg::OnCancel)
  EVT_BUTTON(kOkId, CQorvikOutputMediaConfigOtherSettingsDlg::OnOK)
  EVT_INIT_DIALOG(CQorvikOutputMediaConfigOtherSettingsDlg::OnInitDialog)
wxEND_EVENT_TABLE()

CQorvikOutputMediaConfigOtherSettingsDlg::CQorvikOutputMediaConfigOtherSettingsDlg(
    wxWindow* parent, IModel* model, wxWindowID id, int ticketId, int ticketType, const wxString& title,
    const wxPoint& position, const wxSize& size, long style, const wxString& name)
    : CBaseDialog(parent, id, title, position, size, style, name), m_ticketType(ticketType), m_ticketId(ticketId) {
  QTRACE_SCOPE();
  auto* const top = new wxBoxSizer(wxVERTICAL);
  m_view = new CQorvikOutputMediaConfigOtherSettingsView(this, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                                         wxBORDER_NONE | wxTAB_TRAVERSAL);
  top->Add(m_view, 0, wxEXPAND, 0);
  auto* const buttons = new wxBoxSizer(wxHORIZONTAL);
  buttons->Add(0, 0, 1, wxEXPAND, 0);
  m_cancel = new wxButton(this, kCancelId, TranslateKey("Cancel"));
  // Escape and the close box are Cancel: without this the toolkit would take them for OK.
  SetEscapeId(kCancelId);
  m_ok = new wxButton(this, kOkId, TranslateKey("kOk"));
  const int flags = wxRIGHT | wxTOP | wxBOTTOM | wxALIGN_CENTER_VERTICAL;
  buttons->Add(m_cancel, 0, flags, 5);
  buttons->Add(m_ok, 0, flags, 5);
  top->Add(buttons, 0, wxEXPAND | wxRIGHT, 5);
  SetSize(kDialogSize);
  SetSizer(top);
  // The toolkit's controls may need more room than the design gave: nothing is cut.
  const wxSize needed = GetBestSize();
  // Each side takes the larger value: a best size of 450 by 400 gives 450 by 430. The sizer must
  // be set before this, as the best size is worked out from it.
  SetSize(wxSize(std::max(kDialogSize.x, needed.x), std::max(kDialogSize.y, needed.y)));
  Layout();
  m_presenter = std::make_unique<CQorvikOutputMediaConfigOtherSettingsPresenter>(model, m_view, ticketId);
  SetDefaultFontRecursive(this, this);
}

// The presenter takes its handler off the view when it goes, so it must be destroyed while the
// view, a child window deleted by the base class destructor, still exists.
CQorvikOutputMediaConfigOtherSettingsDlg::~CQorvikOutputMediaConfigOtherSettingsDlg() { m_presenter.reset(); }

void CQorvikOutputMediaConfigOtherSettingsDlg::OnInitDialog(wxInitDialogEvent&) {
  m_presenter->InitalizeView(m_ticketType, m_ticketId);
}

void CQorvikOutputMediaConfigOtherSettingsDlg::OnOK(wxCommandEvent&) { EndWith(5100); }

void CQorvikOutputMediaConfigOtherSettingsDlg::OnCancel(wxCommandEvent&) {
  m_presenter->RestoreInitialValues();
  EndWith(5101);
}

void CQorvikOutputMediaConfigOtherSettingsDlg::EndWith(int code) {
  // EndModal is valid only for a modal dialog; one opened with Show is hidden instead and keeps
  // its code for GetReturnCode.
  if (IsModal()) {
    EndModal(code);
  } else {
    SetReturnCode(code);
    Hide();
  }
}

void ShowOutputOtherSettingsDialog(wxWindow* panel, IModel* model, int ticketId, int ticketType) {
  CQorvikOutputMediaConfigOtherSettingsDlg dialog(panel, model, wxID_ANY, ticketId, ticketType,
                                                  ToUpperLocaleAware(TranslateKey("Other Settings")));
  // The result can be ignored: when the call returns, the model already holds either the changes
  // or the restored state.
  ShowModalDialog(dialog);
}

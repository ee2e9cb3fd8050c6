/*
 * Hosts the media table in a dialog and ties its life to a presenter. The constructor builds the
 * view first, sizes the dialog from it and then creates the presenter, which hooks itself into the
 * view; the rows are filled only when the init event arrives. A click on Load reaches the
 * presenter's subscriber first and the dialog only if it is passed on, so the dialog closes after
 * the presenter has agreed.
 */
#include "ExternalMediaDisplayDlg/EMTDlg.h"

#include <algorithm>

#include <wx/display.h>
#include <wx/sizer.h>

#include <Quillet/Quillet.h>

#include "Adapter/ToUpperLocaleAware.h"
#include "ExternalMediaDisplayDlg/EMTView.h"
#include "Localization/TranslationDictionary.h"
#include "custom_control/ModalSeam.h"

wxBEGIN_EVENT_TABLE(CEMTDlg, wxDialog)
  EVT_INIT_DIALOG(CEMTDlg::OnInitDialog)
  EVT_BUTTON(5100, CEMTDlg::OnLoad)
wxEND_EVENT_TABLE()

CEMTDlg::CEMTDlg(wxWindow* parent, IModel* model, int ticketId, EMTCONTEXT context, int id, const wxString& title,
                 const wxPoint& position, const wxSize& size, long style, const wxString& name)
    : wxDialog(parent, id, title, position, size, style, name) {
  QTRACE_SCOPE();
  SetBackgroundColour(*wxWHITE);
  auto* const top = new wxBoxSizer(wxVERTICAL);
  m_view = new CEMTView(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxBORDER_NONE, "CEMTView");
  top->Add(m_view, 1, wxEXPAND, 0);
  const wxRect area = wxDisplay(this).GetClientArea();
  // Half the screen is narrower than the table's columns: the dialog takes their width, as far
  // as the screen has it, rather than hide the last ones.
  const int table = ClientToWindowSize(wxSize(m_view->GetTableWidth(), 0)).x;
  // On a work area of 1920 by 1080, a table of 900 gives a dialog of 960 by 540, one of 1100 gives
  // a width of 1100, and one of 2500 stops at 1920.
  SetSize(wxSize(std::min(area.width, std::max(area.width / 2, table)), area.height / 2));
  SetSizer(top);
  Layout();
  m_presenter = std::make_unique<CEMTPresenter>(model, m_view, ticketId, context);
  // Until this is set the view returns empty cell texts, so it has to precede the filling.
  m_view->SetMediaDataProvider(m_presenter.get());
  CentreOnScreen(wxBOTH);
}

// The presenter takes its subscriber off the view, so it goes before the windows.
CEMTDlg::~CEMTDlg() {
  // The view outlives the presenter by a moment; without a provider it returns empty texts instead
  // of calling a destroyed object.
  m_view->SetMediaDataProvider(nullptr);
  m_presenter.reset();
}

int CEMTDlg::GetSelectedMediaId() const { return m_view->GetSelectedMediaId(); }

void CEMTDlg::OnInitDialog(wxInitDialogEvent&) { m_presenter->InitalizeView(); }

void CEMTDlg::OnLoad(wxCommandEvent&) {
  if (!Validate() || !TransferDataFromWindow()) return;
  if (IsModal()) {
    EndModal(wxID_OK);
  } else {
    // EndModal is valid only for a modal dialog, so a modeless one stores the result and hides.
    SetReturnCode(wxID_OK);
    Hide();
  }
}

void ShowExternalMediaDialogForPreset(wxWindow* panel, IModel* model, int mediaPresetId) {
  CEMTDlg dialog(panel, model, mediaPresetId, EMT_CONTEXT_MEDIA_PRESET, wxID_ANY,
                 ToUpperLocaleAware(TranslateKey("LOAD MEDIA FROM MIS")));
  ShowModalDialog(dialog);
}

/*
 * Hosts the custom media list in a window and leaves the work to a presenter. The constructor
 * builds the view first, then the presenter that hooks into it, and the rows are loaded later, on
 * the init event. The destructor undoes this in reverse.
 */
#include "DeleteCustomMediaDlg/DeleteCustomMediaDlg.h"

#include <wx/display.h>
#include <wx/sizer.h>

#include "DeleteCustomMediaDlg/DeleteCustomMediaPresenter.h"
#include "DeleteCustomMediaDlg/DeleteCustomMediaView.h"
#include "Localization/TranslationDictionary.h"
#include "custom_control/ModalSeam.h"

wxBEGIN_EVENT_TABLE(CDeleteCustomMediaDlg, CBaseDialog)
  EVT_INIT_DIALOG(CDeleteCustomMediaDlg::OnInitDialog)
wxEND_EVENT_TABLE()

CDeleteCustomMediaDlg::CDeleteCustomMediaDlg(wxWindow* parent, IModel* model, int id, int mediaPresetId,
                                             const wxString& title, int mediaSource, const wxPoint& position,
                                             const wxSize& size, long style, const wxString& name)
    : CBaseDialog(parent, id, title, position, size, style, name) {
  SetBackgroundColour(*wxWHITE);
  auto* const top = new wxBoxSizer(wxVERTICAL);
  m_view = new CDeleteCustomMediaView(this, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                      wxBORDER_NONE | wxTAB_TRAVERSAL, "CDeleteCustomMediaView");
  top->Add(m_view, 1, wxEXPAND, 0);
  // The size comes from the display, not from the size argument: a client area of 2000 by 1000
  // gives a dialog of 400 by 300.
  const wxRect area = wxDisplay(this).GetClientArea();
  SetSize(wxSize(static_cast<int>(area.width * 0.2), static_cast<int>(area.height * 0.3)));
  SetSizer(top);
  Layout();
  // Needs a finished view, because the presenter pushes its event handler onto it at once.
  m_presenter = std::make_unique<CDeleteCustomMediaPresenter>(m_view, model, mediaPresetId, mediaSource);
  CentreOnScreen(wxBOTH);
}

// The presenter takes its subscriber off the view, so it goes before the windows.
CDeleteCustomMediaDlg::~CDeleteCustomMediaDlg() { m_presenter.reset(); }

void CDeleteCustomMediaDlg::OnInitDialog(wxInitDialogEvent&) { m_presenter->LoadCustomMedia(); }

// The dialog lives on the stack, so view and presenter exist just for this call. A media source of
// -1 is the constructor's default too.
void ShowDeleteCustomMediaDialog(wxWindow* panel, IModel* model, int mediaPresetId) {
  CDeleteCustomMediaDlg dialog(panel, model, wxID_ANY, mediaPresetId, TranslateKey("Delete Custom Media"), -1);
  ShowModalDialog(dialog);
}

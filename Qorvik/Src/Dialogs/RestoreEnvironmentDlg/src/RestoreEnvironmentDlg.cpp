/*
 * Runs the import dialog: it creates the view, attaches a presenter to it and turns the buttons
 * into a dialog result. Do Restore goes to the presenter and then closes with wxID_YES, while
 * Cancel closes with wxID_CANCEL. The default folder is set before the dialog is shown, and the
 * status key is subscribed to when it initialises.
 */
#include "RestoreEnvironmentDlg/RestoreEnvironmentDlg.h"

#include <wx/display.h>

#include <Quillet/Quillet.h>

#include "Adapter/ToUpperLocaleAware.h"
#include "Dialogs/ListFormParts.h"
#include "Localization/TranslationDictionary.h"
#include "RestoreEnvironmentDlg/RestoreEnvironmentPresenter.h"
#include "RestoreEnvironmentDlg/RestoreEnvironmentView.h"
#include "custom_control/ModalSeam.h"

namespace {
constexpr int kWidth = 500;
}  // namespace

wxBEGIN_EVENT_TABLE(CRestoreEnvironmentDlg, wxDialog)
  EVT_INIT_DIALOG(CRestoreEnvironmentDlg::OnInit)
  EVT_BUTTON(CRestoreEnvironmentView::kCancelId, CRestoreEnvironmentDlg::OnCancel)
  EVT_BUTTON(CRestoreEnvironmentView::kRestoreId, CRestoreEnvironmentDlg::OnRestore)
wxEND_EVENT_TABLE()

CRestoreEnvironmentDlg::CRestoreEnvironmentDlg(wxWindow* parent, IModel* model, int id, const wxString& title,
                                               const wxPoint& pos, const wxSize& size, long style,
                                               const wxString& name)
    : wxDialog(parent, id, title, pos, size, style, name) {
  // Set before the view is created, because the view copies its parent's colour in its
  // constructor.
  SetBackgroundColour(*wxWHITE);
  m_view = new CRestoreEnvironmentView(this, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                       wxTAB_TRAVERSAL | wxBORDER_NONE, "CRestoreEnvironmentView");
  PlaceDialogView(*this, m_view, wxSize(kWidth, wxDisplay(this).GetClientArea().height / 3), true);
  // The presenter pushes its handler onto the view, so the view must exist by now.
  m_presenter = std::make_unique<CRestoreEnvironmentPresenter>(model, m_view);
  // Escape is Cancel, as the close box is.
  SetEscapeId(CRestoreEnvironmentView::kCancelId);
  SetTitle(ToUpperLocaleAware(TranslateKey("Import Environment")));
  CentreOnScreen(wxBOTH);
}

// The presenter takes its subscriber off the view, so it goes before the windows.
CRestoreEnvironmentDlg::~CRestoreEnvironmentDlg() { m_presenter.reset(); }

void CRestoreEnvironmentDlg::UseDefaultPath() { m_presenter->UseDefaultPath(); }

void CRestoreEnvironmentDlg::OnInit(wxInitDialogEvent&) { m_presenter->Subscribe(); }

void CRestoreEnvironmentDlg::OnCancel(wxCommandEvent&) {
  SetReturnCode(wxID_CANCEL);
  EndDialog(wxID_CANCEL);
}

// Whatever the outcome, which the presenter has told by then.
void CRestoreEnvironmentDlg::OnRestore(wxCommandEvent&) {
  // A failed validation or transfer leaves the dialog open and starts no restore.
  if (!Validate() || !TransferDataFromWindow()) return;
  m_presenter->OnRestoreEnvironment();
  // Stands for a finished attempt, not for success: a failed restore ends with wxID_YES too.
  SetReturnCode(wxID_YES);
  EndDialog(wxID_YES);
}

void ShowRestoreEnvironmentDialog(wxWindow* parent, IModel* model) {
  CRestoreEnvironmentDlg dialog(parent, model, wxID_ANY, ToUpperLocaleAware(TranslateKey("Import Environment")));
  dialog.UseDefaultPath();
  ShowModalDialog(dialog);
}

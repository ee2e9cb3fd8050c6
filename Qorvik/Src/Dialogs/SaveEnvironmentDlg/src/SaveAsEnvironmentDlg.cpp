/*
 * Hosts the view and presenter for saving a device's environment and turns the two buttons into
 * the dialog's result. The setters pass straight on to the presenter, which exists from the
 * constructor on. ShowSaveEnvironmentDialog shows the order of use: folder, name, device, modal
 * run, then storing the folder.
 */
#include "SaveEnvironmentDlg/SaveAsEnvironmentDlg.h"

#include <wx/display.h>

#include <Quillet/Quillet.h>

#include "Adapter/ToUpperLocaleAware.h"
#include "Dialogs/ListFormParts.h"
#include "Localization/TranslationDictionary.h"
#include "Model/IModel.h"
#include "SaveEnvironmentDlg/SaveAsEnvironmentPresenter.h"
#include "SaveEnvironmentDlg/SaveAsEnvironmentView.h"
#include "custom_control/ModalSeam.h"

namespace {
constexpr int kWidth = 500;
}  // namespace

wxBEGIN_EVENT_TABLE(CSaveAsEnvironmentDlg, wxDialog)
  EVT_INIT_DIALOG(CSaveAsEnvironmentDlg::OnInit)
  EVT_BUTTON(CSaveAsEnvironmentView::kCancelId, CSaveAsEnvironmentDlg::OnCancel)
  EVT_BUTTON(CSaveAsEnvironmentView::kSaveId, CSaveAsEnvironmentDlg::OnSave)
wxEND_EVENT_TABLE()

CSaveAsEnvironmentDlg::CSaveAsEnvironmentDlg(wxWindow* parent, IModel* model, int id, const wxString& title,
                                             const wxPoint& pos, const wxSize& size, long style, const wxString& name)
    : wxDialog(parent, id, title, pos, size, style, name) {
  QTRACE_SCOPE();
  SetBackgroundColour(*wxWHITE);
  m_view = new CSaveAsEnvironmentView(this, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                      wxTAB_TRAVERSAL | wxBORDER_NONE, "CSaveAsEnvironmentView");
  PlaceDialogView(*this, m_view, wxSize(kWidth, wxDisplay(this).GetClientArea().height / 3), true);
  // The presenter hooks itself into the view's handler chain at once, so the view has to exist
  // first.
  m_presenter = std::make_unique<CSaveAsEnvironmentPresenter>(model, m_view);
  // Escape is Cancel, as the close box is.
  SetEscapeId(CSaveAsEnvironmentView::kCancelId);
  SetTitle(ToUpperLocaleAware(TranslateKey("kSaveEnvironment")));
  CentreOnScreen(wxBOTH);
}

// The presenter takes its subscriber off the view, so it goes before the windows.
CSaveAsEnvironmentDlg::~CSaveAsEnvironmentDlg() { m_presenter.reset(); }

void CSaveAsEnvironmentDlg::SetDeviceID(int deviceId) { m_presenter->SetDeviceID(deviceId); }
void CSaveAsEnvironmentDlg::SetEnvironmentName(const wxString& name) { m_presenter->SetEnvironmentName(name); }
void CSaveAsEnvironmentDlg::UseDefaultPath() { m_presenter->UseDefaultPath(); }
void CSaveAsEnvironmentDlg::StoreEnvironmentFolder() { m_presenter->StoreEnvironmentFolder(); }

// Status keys are subscribed to when the dialog is initialised for showing, so one that is built
// but not shown does not listen for them.
void CSaveAsEnvironmentDlg::OnInit(wxInitDialogEvent&) { m_presenter->Subscribe(); }

void CSaveAsEnvironmentDlg::OnCancel(wxCommandEvent&) {
  SetReturnCode(wxID_CANCEL);
  EndDialog(wxID_CANCEL);
}

void CSaveAsEnvironmentDlg::OnSave(wxCommandEvent&) {
  // The button ids are not the stock ones, so the validation and data transfer that wxDialog does
  // for wxID_OK are done here by hand.
  if (!Validate() || !TransferDataFromWindow()) return;
  // False means the user declined to overwrite: the dialog stays open for another name or file.
  // True closes it with wxID_OK, even when the device was missing or the save failed.
  if (!m_presenter->OnSaveEnvironment()) {
    SetReturnCode(0);
    return;
  }
  SetReturnCode(wxID_OK);
  EndDialog(wxID_OK);
}

int ShowSaveEnvironmentDialog(wxWindow* parent, IModel* model, int deviceId) {
  CSaveAsEnvironmentDlg dialog(parent, model, wxID_ANY, ToUpperLocaleAware(TranslateKey("kSaveEnvironment")));
  // The folder has to be set before the name, because SetEnvironmentName builds the proposed path
  // from the view's folder.
  dialog.UseDefaultPath();
  // Without a model the name is empty, which leaves Save disabled.
  dialog.SetEnvironmentName(model ? model->GetDeviceName(deviceId) : wxString());
  dialog.SetDeviceID(deviceId);
  const int result = ShowModalDialog(dialog);
  // The dialog has closed but its windows live until the end of this function, so the chosen
  // folder can still be read.
  dialog.StoreEnvironmentFolder();
  return result;
}

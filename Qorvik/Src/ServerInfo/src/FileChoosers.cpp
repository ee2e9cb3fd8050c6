/*
 * Two panels that pair a read-only path field with a browse button, one for picking a file and one
 * for a folder. OnBrowse runs the system dialog, puts the chosen path into the field and then
 * sends the panel's own event; a cancelled dialog changes nothing and sends nothing. Paths set
 * from code do not send these events, so a listener hears of the user's choices only.
 */
#include "ServerInfo/FileChoosers.h"

#include <wx/dirdlg.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/msgdlg.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "CustomControl/FlatButton.h"
#include "Localization/TranslationDictionary.h"
#include "custom_control/ModalSeam.h"

// Both are command events, so they climb from the panel to its parents, where a page can catch
// them by the chooser's id.
wxDEFINE_EVENT(EVT_SELECT_FILE, CSelectFileEvent);
wxDEFINE_EVENT(EVT_FILE_PATH_CHANGED, CFilePathEvent);

wxIMPLEMENT_DYNAMIC_CLASS(CSelectFileEvent, wxNotifyEvent);
wxIMPLEMENT_DYNAMIC_CLASS(CFilePathEvent, wxNotifyEvent);

CSelectFileEvent::~CSelectFileEvent() = default;
CFilePathEvent::~CFilePathEvent() = default;

namespace {

// The field with its browse button beside it.
wxBoxSizer* FieldRow(wxTextCtrl* text, wxWindow* button) {
  auto* const row = new wxBoxSizer(wxHORIZONTAL);
  row->Add(text, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 5);
  row->Add(button, 0, wxALIGN_CENTER_VERTICAL | wxLEFT, 5);
  return row;
}

}  // namespace

// The panel handles its own button's click and does not pass it on, so several choosers on a page
// can share kBrowseId.
wxBEGIN_EVENT_TABLE(CSelectFileCtrl, wxPanel)
  EVT_BUTTON(CSelectFileCtrl::kBrowseId, CSelectFileCtrl::OnBrowse)
wxEND_EVENT_TABLE()

CSelectFileCtrl::CSelectFileCtrl(wxWindow* parent, int id, const wxString& message, const wxString& defaultDir,
                                 const wxString& defaultFile, const wxString& wildcard, int dialogStyle,
                                 const wxPoint& pos, const wxSize& size, long style, const wxString& name,
                                 int textWidth)
    : wxPanel(parent, id, pos, size, style, name),
      m_message(message),
      m_defaultDir(defaultDir),
      m_defaultFile(defaultFile),
      m_wildcard(wildcard),
      m_dialogStyle(dialogStyle) {
  auto* const column = new wxBoxSizer(wxVERTICAL);
  m_label = new wxStaticText(this, wxID_ANY, wxEmptyString);
  column->Add(m_label, 0, wxALIGN_LEFT, 0);
  column->AddSpacer(5);
  // The starting folder fills the field at first, so GetPath returns a folder until a file is
  // picked.
  m_text = new wxTextCtrl(this, wxID_ANY, defaultDir, wxDefaultPosition, wxSize(textWidth, -1), wxBORDER_SIMPLE);
  m_text->SetEditable(false);
  // The button has no text until SetButtonLabel gives it one.
  m_browse = new wxFlatButton(this, kBrowseId, wxEmptyString);
  column->Add(FieldRow(m_text, m_browse), 0, wxEXPAND);
  SetSizer(column);
}

wxString CSelectFileCtrl::GetPath() const { return m_text->GetValue(); }

void CSelectFileCtrl::SetPath(const wxString& path) {
  // An empty path is ignored, so the field cannot be cleared this way.
  if (!path.empty()) m_text->SetValue(path);
}

void CSelectFileCtrl::SetLabelText(const wxString& text) {
  m_label->SetLabel(text);
  Layout();
}
void CSelectFileCtrl::SetButtonLabel(const wxString& text) {
  m_browse->SetLabel(text);
  // Without a new minimum size the layout could leave the button too narrow for the new text.
  m_browse->SetMinSize(m_browse->GetBestSize());
  Layout();
}
void CSelectFileCtrl::SetTextToolTip(const wxString& text) { m_text->SetToolTip(text); }

void CSelectFileCtrl::OnBrowse(wxCommandEvent&) {
  // A default file given with its folder opens in that folder; the dialog takes a bare name.
  const wxFileName defaultFile(m_defaultFile);
  // With "/data/a.zip" the dialog opens in "/data" with "a.zip" as the name; a bare "a.zip" is
  // paired with m_defaultDir.
  const bool withFolder = !m_defaultFile.empty() && !defaultFile.GetPath().empty();
  wxFileDialog dialog(this, m_message, withFolder ? defaultFile.GetPath() : m_defaultDir,
                      withFolder ? defaultFile.GetFullName() : m_defaultFile, m_wildcard, m_dialogStyle,
                      wxDefaultPosition, wxDefaultSize, wxASCII_STR(wxFileDialogNameStr));
  if (ShowModalDialog(dialog) != wxID_OK) return;
  const wxString path = dialog.GetPath();
  // The field is set before the event goes out, so that a handler reading GetPath gets the new
  // path.
  m_text->SetValue(path);
  CSelectFileEvent event(EVT_SELECT_FILE, GetId(), path);
  event.SetEventObject(this);
  // Sending through GetEventHandler lets handlers pushed on the panel see the event first.
  GetEventHandler()->ProcessEvent(event);
}

wxBEGIN_EVENT_TABLE(CFilePathCtrl, wxPanel)
  EVT_BUTTON(CFilePathCtrl::kBrowseId, CFilePathCtrl::OnBrowse)
wxEND_EVENT_TABLE()

CFilePathCtrl::CFilePathCtrl(wxWindow* parent, int id, const wxString& path, bool rejectRoots, const wxPoint& pos,
                             const wxSize& size, long style, const wxString& name, int textWidth)
    : wxPanel(parent, id, pos, size, style, name), m_rejectRoots(rejectRoots) {
  m_text = new wxTextCtrl(this, wxID_ANY, path, wxDefaultPosition, wxSize(textWidth, -1), wxBORDER_SIMPLE);
  m_text->SetEditable(false);
  m_browse = new wxFlatButton(this, kBrowseId, wxEmptyString);
  SetSizer(FieldRow(m_text, m_browse));
}

wxString CFilePathCtrl::GetName() const { return m_text->GetValue(); }

void CFilePathCtrl::SetPathIfExists(const wxString& path) {
  // A folder that does not exist leaves the old path in place.
  if (wxFileName::DirExists(path)) SetPath(path);
}

void CFilePathCtrl::SetPath(const wxString& path) { m_text->SetValue(path); }

void CFilePathCtrl::SetButtonLabel(const wxString& text) {
  m_browse->SetLabel(text);
  m_browse->SetMinSize(m_browse->GetBestSize());
  Layout();
}

void CFilePathCtrl::OnBrowse(wxCommandEvent&) {
  wxDirDialog dialog(this, TranslateKey("Select Directory"), m_text->GetValue(), wxDD_DEFAULT_STYLE,
                     wxDefaultPosition, wxDefaultSize, wxASCII_STR(wxDirDialogNameStr));
  if (ShowModalDialog(dialog) != wxID_OK) return;
  // "/" holds no directories and is refused when roots are rejected, while "/data" holds one and
  // passes.
  const wxString path = dialog.GetPath();
  // On this system the only root is "/".
  if (RejectsRootDirectories() && wxFileName::DirName(path).GetDirCount() == 0) {
    wxMessageDialog message(this, TranslateKey("Root directories are not supported. Please choose a folder."),
                            wxASCII_STR(wxMessageBoxCaptionStr), wxOK | wxCENTRE);
    ShowModalDialog(message);
    // Leaving here keeps the old folder in the field and sends no event.
    return;
  }
  // As in the file chooser, the field changes first: the backup page's handler reads the folder
  // back from it.
  m_text->SetValue(path);
  CFilePathEvent event(EVT_FILE_PATH_CHANGED, GetId(), path);
  event.SetEventObject(this);
  GetEventHandler()->ProcessEvent(event);
}

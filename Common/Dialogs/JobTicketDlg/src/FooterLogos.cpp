// The logo half of the footer dialog: the logo choice, its preview, the upload into the server's
// logo folder, the server's processing as its notifications tell it, and the deletion.
#include <cmath>

#include <Quillet/Quillet.h>
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/imagjpeg.h>
#include <wx/imagpng.h>
#include <wx/imagtiff.h>
#include <wx/panel.h>
#include <wx/scrolwin.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

#include "Adapter/TicketTypes.h"
#include "Adapter/ToUpperLocaleAware.h"
#include "Dialogs/InfoPopup.h"
#include "Dialogs/ServerFailurePopup.h"
#include "Event/ServerNotification.h"
#include "Event/ViewEvents.h"
#include "JobTicketDlg/FooterJobTicket.h"
#include "Localization/TranslationDictionary.h"
#include "Login/LoginApp.h"
#include "Resource/BitmapTables.h"
#include "custom_control/ModalSeam.h"

namespace {

// Longest side of the preview in pixels; LoadLogoPreviewImage shrinks to it and keeps the
// proportions.
constexpr int kPreviewSize = 64;
constexpr std::size_t kNoLogoPicture = 9155;
// These two values of Job/Display/Status drive OnLogoUpdate: 192 refills the list and locks the
// choice, 193 unlocks it and asks for the preview.
constexpr int kProcessing = 192;
constexpr int kReady = 193;

// No folder part and no way out of the folder it is joined to.
bool IsPlainFileName(const wxString& name) {
  // Both separators are refused on each platform, so "..\x.jpg" fails just as "../x.jpg" does.
  // Dots matter only when they are the whole name: "a..b.jpg" passes.
  return !name.empty() && name != "." && name != ".." && !name.Contains("/") && !name.Contains("\\");
}

}  // namespace

// Returns an empty string for a name that must not be used, so callers test for empty before
// touching the disk. An empty name is the normal result of choosing no logo and is therefore not
// logged.
wxString FooterJobTicket::LocalLogoPath(const wxString& name) const {
  if (!IsPlainFileName(name)) {
    if (!name.empty()) QLOG(1, "FooterJobTicket: the logo name \"%s\" is no plain file name", static_cast<const char*>(name.utf8_str()));
    return wxString();
  }
  // Plain concatenation: m_localLogoFolder has to end with its own separator.
  return m_localLogoFolder + name;
}

void FooterJobTicket::ShowNoLogoPicture() { m_preview->SetBitmap(JobTicketBitmapsFunc(kNoLogoPicture)); }

// Showing the row changes the space the panel needs, so the panel is laid out first and the
// scrolled window around it after that. HideLogoStatus is the counterpart and leaves the label
// text as it was.
void FooterJobTicket::ShowLogoStatus(const wxString& text) {
  m_statusText->SetLabel(text);
  m_statusSizer->ShowItems(true);
  m_contentPanels[0]->Layout();
  m_scrolledWindow->Layout();
  m_scrolledWindow->Refresh(true);
}

void FooterJobTicket::HideLogoStatus() {
  m_statusSizer->ShowItems(false);
  m_contentPanels[0]->Layout();
}

// Rebuilds the list from the adapter and drops the current selection, which the caller has to
// restore. The "none" entry goes in first and so has index 0, which the delete handler relies on.
// If the names cannot be read, it is the only entry.
void FooterJobTicket::FillLogoChoice() {
  m_logoChoice->Clear();
  m_logoChoice->Append(TranslateKey("kNone"));
  wxArrayString names;
  if (m_ticketAdapter.GetLogoFileNames(names))
    for (const wxString& name : names) m_logoChoice->Append(name);
}

// Handlers live in a list global to the program, so each is added only if its type is not
// registered yet; otherwise every preview would add another copy. wxImage owns them once added.
void FooterJobTicket::LoadLogoPreviewImage(const wxString& localPath) {
  // Logos are JPEG or TIFF; their previews are JPEG.
  if (!wxImage::FindHandler(wxBITMAP_TYPE_JPEG)) wxImage::AddHandler(new wxJPEGHandler);
  if (!wxImage::FindHandler(wxBITMAP_TYPE_TIFF)) wxImage::AddHandler(new wxTIFFHandler);
  if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxImage::AddHandler(new wxPNGHandler);
  wxImage image;
  {
    // Silences wxWidgets' own error messages up to the closing brace only, so logging works again
    // before the popup opens.
    wxLogNull quiet;  // the popup below tells the user
    image.LoadFile(localPath, wxBITMAP_TYPE_ANY);
  }
  // On failure the preview keeps the bitmap it had before.
  if (!image.IsOk()) {
    QLOG(1, "FooterJobTicket::Not ble to load logo file: %s ", static_cast<const char*>(localPath.utf8_str()));
    CMessagePopup popup(this, wxID_ANY, ToUpperLocaleAware(TranslateKey("Error")), "",
                        TranslateKey("k_Client_Could_Not_Load_Image"), TranslateKey("kOk"), wxDefaultPosition,
                        wxDefaultSize, 0x20001800, "CMessagePopup");
    popup.ShowModal();
    return;
  }
  double width = image.GetWidth();
  double height = image.GetHeight();
  double jobWidth = 0, jobHeight = 0;
  // The size stored with the logo takes precedence over the pixel size of the loaded file. A zero
  // side is ignored, as it would end up as a divisor below.
  if (m_ticketAdapter.GetLogoSize(localPath, jobWidth, jobHeight, true) && jobWidth != 0 && jobHeight != 0) {
    width = jobWidth;
    height = jobHeight;
  }
  if (width > kPreviewSize || height > kPreviewSize) {
    const double ratio = width / height;
    // The longer side becomes 64 and the other follows: 200 x 100 has ratio 2 and gives 64 x 32,
    // while 100 x 200 gives 32 x 64. A square takes the second branch and becomes 64 x 64.
    if (ratio > 1) image.Rescale(kPreviewSize, static_cast<int>(height * kPreviewSize / width));
    else image.Rescale(static_cast<int>(kPreviewSize * width / height), kPreviewSize);
  }
  m_preview->SetBitmap(wxBitmap(image));
  m_contentPanels[0]->Refresh(true);
  m_scrolledWindow->GetSizer()->Layout();
  // Recomputes the scrollable area, since the new bitmap may have changed the height of the
  // content.
  m_scrolledWindow->FitInside();
}

// Used both for a chosen logo with no local preview and for an upload the server has finished. The
// controls are enabled before the name is checked, so a name that gives no path cannot leave them
// locked.
void FooterJobTicket::RequestLogoFromServer() {
  if (m_requestedLogoName.empty()) return;
  m_uploadButton->Enable();
  m_logoChoice->Enable();
  const wxString local = LocalLogoPath(m_requestedLogoName);
  if (local.empty()) return;
  QLOG(4, "FooterJobTicket::UpdateGUIandRequestFileFromServer,Requesting : %s :Logo File From Server",
       static_cast<const char*>(local.utf8_str()));
  // The download needs the folder; it holds only this user's previews.
  if (!wxFileName::DirExists(m_localLogoFolder)) wxFileName::Mkdir(m_localLogoFolder, 0700, wxPATH_MKDIR_FULL);
  // Nothing is displayed here: OnLogoFileReceived loads the picture once the notification arrives,
  // and needs m_requestedLogoName to be still set by then.
  m_presetAdapter.LoadLogoPreview(local);
}

void FooterJobTicket::OnLogoSelected(wxCommandEvent&) {
  EnableReset();
  wxString text = m_logoChoice->GetStringSelection();
  if (!text.empty() && m_logoChoice->GetSelection() != wxNOT_FOUND) {
    if (text == TranslateKey("kNone")) {
      // The translated label must not be stored as a file name. The emptied text clears the logo
      // key and also leads to the placeholder picture below, without a request to the server.
      text.clear();
      m_logoDeleteButton->Disable();
    } else {
      m_logoDeleteButton->Enable();
    }
    SetLogoFileKey(text);
  }
  const wxString local = LocalLogoPath(text);
  // A preview already on disk is shown at once; the server is asked only when it is absent.
  if (!local.empty() && wxFileExists(local)) {
    LoadLogoPreviewImage(local);
  } else {
    ShowNoLogoPicture();
    if (!text.empty()) {
      m_requestedLogoName = text;
      RequestLogoFromServer();
    }
  }
  ApplyPresetButtonRule();
}

void FooterJobTicket::OnLogoUploadButtonClicked(wxCommandEvent&) {
  wxFileDialog files(this, ToUpperLocaleAware(TranslateKey("kSelFiles")), "", "",
                     TranslateKey("JPEG and TIFF files (*.jpg;*.tif)") + "|*.jpg;*.tif",
                     wxFD_OPEN | wxFD_FILE_MUST_EXIST | wxFD_PREVIEW);
  if (ShowModalDialog(files) != wxID_OK) return;
  const wxString localPath = files.GetPath();
  if (localPath.empty()) return;
  const wxString name = wxFileName(localPath).GetFullName();
  m_requestedLogoName = name;
  // The two names end at different times: the pending one when the ticket of the new logo job is
  // opened, the requested one when the preview has arrived.
  m_pendingUploadName = name;
  // The comparison ignores case, so "Logo.JPG" clashes with a listed "logo.jpg".
  if (m_logoChoice->FindString(name, false) != wxNOT_FOUND) {
    CMessagePopup popup(this, wxID_ANY, ToUpperLocaleAware(TranslateKey("Error")), "",
                        TranslateKey("kLogoWithImageNameAlreadyExists"), TranslateKey("kOk"), wxDefaultPosition,
                        wxDefaultSize, 0x20001800, "CMessagePopup");
    popup.ShowModal();
    return;
  }
  const wxString remote = m_presetAdapter.GetLogoFolder() + "/" + name;
  QLOG(6, "FooterJobTicket::OnLogoUploadButtonClicked::uploading %s file to server as %s ",
       static_cast<const char*>(localPath.utf8_str()), static_cast<const char*>(remote.utf8_str()));
  // The put waits for the server's answer: no notification comes for a logo it refused.
  if (const int rc = CLoginApp::GetInstance()->PutFileInSync(localPath, remote); rc != 0) {
    QLOG(1, "FooterJobTicket::OnLogoUploadButtonClicked, the upload of %s was refused (%d)",
         static_cast<const char*>(localPath.utf8_str()), rc);
    // With both names empty, later notifications find no upload to act on.
    m_requestedLogoName.clear();
    m_pendingUploadName.clear();
    m_uploadButton->Enable();
    HideLogoStatus();
    CMessagePopup popup(this, wxID_ANY, ToUpperLocaleAware(TranslateKey("Error")), "",
                        TranslateKey("kLogoUploadFailed"), TranslateKey("kOk"), wxDefaultPosition, wxDefaultSize,
                        0x20001800, "CMessagePopup");
    popup.ShowModal();
    return;
  }
  // Stays disabled while the server works, until RequestLogoFromServer enables it again.
  m_uploadButton->Disable();
  m_logoDeleteButton->Enable();
  ShowLogoStatus(TranslateKey("kUploading"));
}

// Returns true only when the event was the ticket ID of a pending upload and has been used up
// here; status changes return false even when they were acted on.
bool FooterJobTicket::OnLogoUpdate(const UpdateViewEvent& event) {
  if (event.GetTicketType() == TT_SYSTEM && event.GetKey() == "System/Logo/TicketID") {
    if (m_pendingUploadName.empty()) return false;
    m_ticketAdapter.GetLogoTicketID(m_pendingUploadName);  // opens the new logo job's ticket
    // Cleared so that the next ticket ID event does not open a ticket for the same upload again.
    m_pendingUploadName.clear();
    return true;
  }
  if (event.GetKey() != "Job/Display/Status" || !m_ticketAdapter.IsSystemJob(event.GetTicketId())) return false;
  // The server's numbers may arrive as doubles.
  const int status =
      event.GetValueType() == 3 ? static_cast<int>(std::lround(event.GetDoubleValue())) : event.GetIntValue();
  if (status == kProcessing) {
    // Without a requested name, the logo job does not concern this dialog and the user's selection
    // is left alone.
    if (m_presetAdapter.IsLogoJob(event.GetTicketId()) && !m_requestedLogoName.empty()) {
      // Refilling lets the new logo appear in the list but loses the selection; OnLogoFileReceived
      // sets it again.
      FillLogoChoice();
      ShowNoLogoPicture();
      m_logoChoice->Disable();
      m_statusText->SetLabel(TranslateKey("Processing"));
    }
  } else if (status == kReady) {
    if (m_presetAdapter.IsLogoJob(event.GetTicketId())) RequestLogoFromServer();
  }
  return false;
}

void FooterJobTicket::OnLogoFileReceived(ServerNotificationEvent& event) {
  if (m_requestedLogoName.empty()) return;
  // GetPath leaves out the file name, so only the folder part counts: "a/Logos/b.jpg" matches,
  // "a/Logos.jpg" does not.
  if (!wxFileName(event.GetKey()).GetPath().Contains("Logos")) return;
  const int index = m_logoChoice->FindString(m_requestedLogoName, false);
  m_logoChoice->SetSelection(index != wxNOT_FOUND ? index : m_logoChoice->FindString(TranslateKey("kNone")));
  // SetSelection sends no event, so OnLogoSelected does not run and the key has to be set here.
  if (m_logoChoice->GetSelection() != wxNOT_FOUND) SetLogoFileKey(m_requestedLogoName);
  ShowLogoStatus(TranslateKey("Uploaded"));
  const wxString local = LocalLogoPath(m_requestedLogoName);
  if (!local.empty() && wxFileExists(local)) LoadLogoPreviewImage(local);
  HideLogoStatus();
  m_statusText->SetLabel(wxEmptyString);
  // Ends the request; further file notifications return at the top until another logo is chosen or
  // uploaded.
  m_requestedLogoName.clear();
  ApplyPresetButtonRule();
}

void FooterJobTicket::OnLogoDeleteButtonClicked(wxCommandEvent&) {
  if (!m_logoDeleteButton->IsEnabled()) return;
  // Name and index are read up front because deleting the entry loses the selection, while the
  // name is still needed for the local file.
  const wxString selected = m_logoChoice->GetStringSelection();
  const int index = m_logoChoice->GetSelection();
  CInfoPopup question(this, wxID_ANY, ToUpperLocaleAware(TranslateKey("Delete")), "",
                      TranslateKey("Do you wish to delete the selected logo?"), TranslateKey("No"),
                      TranslateKey("Yes"), wxDefaultPosition, wxDefaultSize, 0x20001800, "CInfoPopup");
  if (question.ShowModal() != kPopupOk) return;
  // The server goes first: list, key and local preview change only after it has agreed.
  if (!m_ticketAdapter.DeleteLogo(selected)) {
    // The server kept it (a logo is everyone's: an administrator's to delete); it stays listed.
    ShowServerFailure(this, "Delete", false);
    return;
  }
  if (index != wxNOT_FOUND) m_logoChoice->Delete(static_cast<unsigned>(index));
  // Index 0 is the "none" entry from FillLogoChoice. As no event follows, the key, picture and
  // button are reset by hand.
  m_logoChoice->SetSelection(0);
  SetLogoFileKey(wxString());
  ShowNoLogoPicture();
  m_logoDeleteButton->Disable();
  const wxString local = LocalLogoPath(selected);
  // Removes the cached preview too, so that a later logo of the same name is not shown with the
  // old picture.
  if (!local.empty() && wxFileExists(local)) {
    wxRemoveFile(local);
    QLOG(4, "FooterJobTicket::OnLogoDeleteButtonClicked,Delelted : %s :Logo File",
         static_cast<const char*>(local.utf8_str()));
  }
}

// The production adapter's logos: the choice of a job or workflow and the server's catalogue,
// whose logos are jobs of their own.
#include <HelperClass/TextHelpers.h>
#include <wx/filename.h>

#include "Adapter/JobDetailsAdapter.h"
#include "Adapter/ProductionAdapter.h"
#include "Adapter/ServerFailure.h"
#include "Adapter/TicketTypes.h"
#include "Login/LoginApp.h"

namespace {

// Includes the slash, so a name counts as complete only if a path separator follows the macro.
constexpr const char* kLogoMacro = "$(LOGO)/";

// The file name without folder and extension.
wxString BaseName(const wxString& path) { return wxFileName(path, wxPATH_UNIX).GetName(); }

}  // namespace

// The ids come from the list on system ticket 1. The searches below walk it in stored order, so
// the first match wins.
std::vector<int> ProductionAdapter::LogoTicketIds() {
  std::vector<int> ids;
  GetIntArray(TT_SYSTEM, 1, "System/Logo/TicketID", ids);
  return ids;
}

// Straight from the server; a logo job not yet held by the container is opened first.
wxString ProductionAdapter::LogoFileName(int logoJobId) {
  wxString name;
  int answer = m_Link->GetStringValue(TT_JOB, logoJobId, "Input/Filename", name, -1);
  // An answer of 0 leads to one attempt to open the ticket and one repeated read. After that only
  // 1 counts as success; anything else ends as an empty name.
  if (answer == 0) {
    m_Link->OpenTicket(TT_JOB, logoJobId, 0);
    answer = m_Link->GetStringValue(TT_JOB, logoJobId, "Input/Filename", name, -1);
  }
  return answer == 1 ? name : wxString();
}

// The nesting key applies to job tickets alone; other ticket types use the plain key even with
// single false.
wxString ProductionAdapter::GetLogoFile(bool single) {
  const char* key = single || GetTicketType() != TT_JOB ? "Logo/LogoFile" : "Logo/Nesting/LogoFile";
  const JobTicketAddress from = FooterTicket();
  return GetFileNameFromPath(GetStringValue(from.type, from.id, -1, key, wxString()));
}

bool ProductionAdapter::SetLogoFile(const wxString& name, bool single) {
  // "star.jpg" is stored as "$(LOGO)/star.jpg", while a name that already carries the macro is
  // kept, so it is not prefixed twice.
  const wxString value = name.Contains(kLogoMacro) ? name : wxString::Format("%s/%s", "$(LOGO)", name);
  return SetStringValue(single ? "Logo/LogoFile" : "Logo/Nesting/LogoFile", value);
}

bool ProductionAdapter::GetLogoFileNames(wxArrayString& names) {
  names.Clear();
  for (const int id : LogoTicketIds()) {
    const wxString file = LogoFileName(id);
    const wxString extension = wxFileName(file, wxPATH_UNIX).GetExt().Lower();
    // The extension was lowered above, so "JPG" passes, but "jpeg" and "tiff" do not. A logo whose
    // file name could not be read has no extension and drops out here.
    if (extension == "jpg" || extension == "tif") names.Add(GetFileNameFromPath(file));
  }
  return !names.empty();
}

// The comparison includes the extension and is case-sensitive, and each step may ask the server.
// The result is -1 when nothing matches.
int ProductionAdapter::GetLogoTicketID(const wxString& name) {
  const wxString wanted = GetFileNameFromPath(name);
  for (const int id : LogoTicketIds())
    if (GetFileNameFromPath(LogoFileName(id)) == wanted) return id;
  return -1;
}

bool ProductionAdapter::GetLogoSize(const wxString& name, double& width, double& height, bool pixels) {
  // The position in the name list is used as the index into the ticket id list, so the two lists
  // must stay in step. On failure width and height are left untouched.
  const int index = FindStringIndex(TT_SYSTEM, 1, "System/Logo/Name", GetFileNameFromPath(name), true);
  if (index == -1) return false;
  const int id = GetIntValue(TT_SYSTEM, 1, index, "System/Logo/TicketID", -1);
  if (id == -1) return false;
  // The size is stored on the logo's own job, which is opened before its values are read.
  OpenTicket(TT_JOB, id, 0);
  width = GetDoubleValue(TT_JOB, id, pixels ? "Input/InputWidthPixel" : "Input/InputWidthMM", 0);
  height = GetDoubleValue(TT_JOB, id, pixels ? "Input/InputHeightPixel" : "Input/InputHeightMM", 0);
  return true;
}

wxString ProductionAdapter::GetLogoFolder() {
  wxString folder = GetStringValue(TT_SYSTEM, 0, "System/Folders/Logo", wxString());
  // IsLogoJob looks for this folder as plain text in a job's path, so the separators must have one
  // form.
  folder.Replace("\\", "/");
  return folder;
}

bool ProductionAdapter::IsLogoJob(int jobId) {
  // Every path contains the empty text: without a logo folder no job is a logo.
  const wxString folder = GetLogoFolder();
  if (folder.empty()) return false;
  return GetStringValue(TT_JOB, jobId, "Input/Filename", wxString()).Contains(folder);
}

// The preview is named after the logo without its extension: "/tmp/star.tif" is fetched from
// "Logos/star.jpg" below the preview folder.
void ProductionAdapter::LoadLogoPreview(const wxString& localPath) {
  wxString previews;
  m_Link->GetStringValue(TT_SYSTEM, 0, "System/Folders/Preview", previews, -1);
  // The server's separator, whatever this machine uses.
  const wxString remote = previews + "/Logos/" + BaseName(localPath) + ".jpg";
  CLoginApp::GetInstance()->GetFile(localPath, remote);
}

bool ProductionAdapter::DeleteLogo(const wxString& name) {
  const wxString wanted = BaseName(name);
  for (const int id : LogoTicketIds()) {
    // The false argument ignores case, and BaseName drops the extension, so "Star.jpg" also finds
    // "star.tif". The first match is deleted and the search ends there.
    if (!BaseName(GetStringValue(TT_JOB, id, "Input/Filename", wxString())).IsSameAs(wanted, false)) continue;
    return CJobDetailsAdapter(id).DeleteJob();
  }
  NoteServerFailure(ServerFailure::kNoSuchTicket);  // gone already
  return false;
}

/*
 * Uploads the files one after another and reports progress and outcome to the model. A file's
 * target is either the given folder or the one the model names for its extension. A failed file
 * does not stop the rest, but an exception does, and either makes the final status a failure.
 */
#include "Task/FileUploadTask.h"

#include <Quillet/Quillet.h>
#include <wx/filename.h>

#include "CommandRecord.h"
#include "HelperClass/TextHelpers.h"
#include "Login/LoginApp.h"
#include "Model/IModel.h"

namespace {

constexpr int kDone = 1;
constexpr int kFailed = 2;

using FolderGetter = wxString (IModel::*)();
struct KindFolder {
  const char* extension;
  FolderGetter folder;
};
constexpr KindFolder kKinds[] = {
    {"icc", &IModel::GetReferenceProfilesPath},   {"icm", &IModel::GetReferenceProfilesPath},
    {"bct", &IModel::GetSpotColorTablePath},      {"cxf", &IModel::GetSpotColorTablePath},
    {"3cc", &IModel::GetLabLinearisationPath},    {"vcc", &IModel::GetVisualLinearisationPath},
    {"vpc", &IModel::GetVisualLinearisationPath}, {"spt", &IModel::GetSPTPath},
};

}  // namespace

// The target folder is joined as it is and must bring its own separator; the model's folders get a
// slash. Extensions match in either case, so "Paper.ICC" goes to the reference profiles.
wxString CFileUploadTask::ServerPathOf(const wxString& file) const {
  const wxString name = FileNamePart(file);
  if (!m_byFileType) return m_targetFolder + name;
  const wxString extension = wxFileName(file).GetExt();
  for (const auto& kind : kKinds)
    if (extension.IsSameAs(kind.extension, false)) return (Model()->*kind.folder)() + "/" + name;
  return wxString();
}

void CFileUploadTask::Execute() {
  QTRACE_PERF_SCOPE();
  Guarded([this] {
    bool allSent = true;
    for (const wxString& file : m_files) {
      const wxString server = ServerPathOf(file);
      // A kind without a folder is passed over and does not count as a failure.
      if (server.empty()) continue;
      const int sent = Session()->PutFileInSync(file, server);
      Model()->SetFileUploadStatusMessage("Sending : " + FileNamePart(file));
      if (sent != 0) {
        Model()->SetFileUploadStatus(kFailed);
        allSent = false;
      }
    }
    // An empty list, or one with only skipped files, reports done.
    Model()->SetFileUploadStatus(allSent ? kDone : kFailed);
  });
}

void CFileUploadTask::Failed() { Model()->SetFileUploadStatus(kFailed); }

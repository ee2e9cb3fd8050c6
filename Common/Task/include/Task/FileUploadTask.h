#pragma once
// Uploads local files to one server folder, or each into the resource folder of its kind.
#include <wx/arrstr.h>
#include <wx/string.h>

#include "Task/ServerTask.h"

class CFileUploadTask : public CServerTask {
 public:
  CFileUploadTask(const wxArrayString& files, const wxString& targetFolder, bool byFileType)
      : m_files(files), m_targetFolder(targetFolder), m_byFileType(byFileType) {}
  void Execute() override;

 private:
  void Failed() override;
  // Empty for a kind that has no resource folder.
  wxString ServerPathOf(const wxString& file) const;
  const wxArrayString m_files;
  const wxString m_targetFolder;
  const bool m_byFileType;
};

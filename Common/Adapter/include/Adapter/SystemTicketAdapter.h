#pragma once
// The server's system tickets as the caller points the adapter (SetTicket): (TT_SYSTEM, 1) for
// the contour-cut lists and the visual linearisations, (TT_SYSTEM, 0) for the folders, the
// spot-colour table and the restore settings. The contour-cut writers write their keys to the
// server at once, leaving the ticket's pending edits alone.
#include <wx/arrstr.h>
#include <wx/string.h>
#include <wx/vector.h>

#include "Adapter/PropertyAdapter.h"

class SystemTicketAdapter : public BasePropertyAdapter {
 public:
  SystemTicketAdapter() = default;
  ~SystemTicketAdapter() override = default;

  // The list getters read element by element up to the first missing one; true when any was read.
  bool GetContourCutNameList(wxArrayString& names);
  // One type per name; when the server keeps no types, one 0 per name.
  bool GetContourCutTypes(wxVector<int>& types);
  bool GetContourCutMethodTypeList(wxVector<int>& types);
  bool GetContourCutMethodList(wxArrayString& methods);
  // The file names of the visual linearisations.
  bool GetVisualLinearisationNames(wxArrayString& names);

  // Replace the whole list on the server at once: 0 when written, 1 when the server did not take
  // it, -1 without a session. Nothing goes pending either way.
  int UpdateContourCutNameList(const wxArrayString& names);
  int SetContourCutTypes(const wxVector<int>& types);
  // Renames oldName (appends newName when oldName is unknown) with type 1, on the server at once.
  // False, with nothing changed, for an empty name, one the list holds already in any letter
  // case, or a write the server refused.
  bool UpdateContourCutName(const wxString& newName, const wxString& oldName);

  // Forward slashes, lower case.
  wxString GetRemoteOutputFolder();
  wxString GetBackupFolderSetting();
  wxString GetSpotColorTableFolder();
  int GetSpotColorTableId();
  wxString GetRestoreFilename();
  bool IsRestoreAtStartup();

  // The version a backup must have to be restored. The text getters default to 7.0.0, the
  // others to 6.5.0, as the two places that show them expect.
  int GetSupportedRestoreMajorVersionText();
  int GetSupportedRestoreMinorVersionText();
  int GetSupportedRestoreMajorVersion();
  int GetSupportedRestoreMinorVersion();
  int GetSupportedRestorePatchlevelVersion();

 private:
  int WriteAtOnce(SETMULTIPAR_LIST& list);
};

#pragma once
// The process-wide link to the communication library: loads it, keeps its interface record,
// publishes its ticket and local-container tables, and reads the server's tickets through the
// session's container with fixed failure values.
#include <cstdint>
#include <vector>

#include <dravix/DravixInterface.h>
#include <settara/SetMultiParList.h>
#include <wx/arrstr.h>
#include <wx/dynlib.h>
#include <wx/string.h>

#include "Adapter/NameValueMap.h"

// The tables published by the first CDravixLink::GetInstance; null before.
const STICKET_FACTORY* GetDravixTicketTable();
const DRAVIX_LOCALCONTAINER_TABLE* GetDravixLocalContainerTable();

class CDravixLink {
 public:
  // Loads "Dravix.Dll" from this module's own folder on the first call. Throws the int 0 when
  // the library or its "ComGetInterface" is missing; the next call then tries again.
  static CDravixLink* GetInstance();

  const TDravixInterface& Interface() const { return m_Interface; }

  // Each reads through CLoginApp::GetContainer; a lost container gives the value named here.
  int OpenTicket(int type, int id, uint64_t flags);  // 1 / 0; -1
  int OpenTicket(int type, int id);                  // 1 / 0; -1
  int TicketExists(int type, int id);                // 1 / 0; -1
  int DeleteTicket(int type, int id);                // 1 / 0; -1
  int GetIntValue(int type, int id, const char* key, int defaultValue);  // -1
  int GetIntValueAt(int type, int id, const char* key, int* out, int index);  // 0
  int GetValue(int type, int id, const char* key, int valueType, void* out, int index);  // 0
  int GetStringValue(int type, int id, const char* key, wxString& out, int index);  // 0
  wxArrayString GetStringArray(int type, int id, const char* key);  // empty
  int GetIntArray(int type, int id, const char* key, std::vector<int>& out);  // -2005
  int GetDoubleArray(int type, int id, const char* key, std::vector<double>& out);  // -2005
  int GetStringArray(int type, int id, const char* key, std::vector<wxString>& out);  // -2005
  int RemoveValue(int type, int id, const char* key, int index);  // 0
  // A file path as the server names it, its folder as a macro (ServerMacroForm.h); the path.
  wxString GetServerMacroForm(const wxString& path);
  // A "$(" text expanded through the session's resolver; any other text, and without one, as it is.
  wxString ExpandMacro(const wxString& text);
  // The map emptied and filled from the server; 0, or -2005 without a container.
  int GetNameValueMap(int type, int id, const char* nameKey, const char* valueKey, NameValueMap& out);
  // The same with int ids.
  int GetContainerNameIdMap(int type, int id, const char* nameKey, const char* idKey, NameIdMap& out);
  void SetMultiParameter(int type, int id, SETMULTIPAR_LIST& list);

 private:
  CDravixLink();
  CDravixLink(const CDravixLink&) = delete;
  CDravixLink& operator=(const CDravixLink&) = delete;

  TDravixInterface m_Interface;
  wxDynamicLibrary m_Library;
};

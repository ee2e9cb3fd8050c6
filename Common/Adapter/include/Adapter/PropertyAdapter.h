#pragma once
// The base of the ticket-property adapters: a view on one ticket (type, id). Reads look into
// the pending-change list first and then into the server; writes stay pending until accepted
// or discarded. Every getter returns its default when the value is missing, removed or empty.
#include <cstdint>
#include <functional>
#include <vector>

#include <settara/SetMultiParList.h>
#include <settara/SticketTypes.h>
#include <wx/arrstr.h>
#include <wx/dynarray.h>
#include <wx/string.h>
#include <wx/vector.h>

#include "Adapter/DravixLink.h"
#include "Adapter/TicketUpdateList.h"

struct ItemListEntry {
  int id;
  wxString name;
};
WX_DEFINE_ARRAY_PTR(ItemListEntry*, ItemListArray);

class ParentBasePropertyAdapter {
 public:
  explicit ParentBasePropertyAdapter(TICKET_UPDATE_LIST* pendingList);
  virtual ~ParentBasePropertyAdapter() = default;
  // Points the adapter at a ticket; id -4 takes a new temporary id. Without a session the
  // adapter keeps its ticket.
  virtual void SetTicket(int ticketType, int ticketId);

  int GetTicketType() const { return m_TicketType; }
  int GetTicketId() const { return m_TicketId; }

  // Scalars.
  int GetIntValue(int type, int id, int index, const char* key, int defaultValue);
  int GetIntValue(int type, int id, const char* key, int defaultValue);
  int GetIntValue(int index, const char* key, int defaultValue);
  int GetIntValue(const char* key, int defaultValue);
  double GetDoubleValue(int type, int id, int index, const char* key, double defaultValue);
  double GetDoubleValue(int type, int id, const char* key, double defaultValue);
  double GetDoubleValue(int index, const char* key, double defaultValue);
  double GetDoubleValue(const char* key, double defaultValue);
  wxString GetStringValue(int type, int id, int index, const char* key, const wxString& defaultValue);
  wxString GetStringValue(int type, int id, const char* key, const wxString& defaultValue);
  wxString GetStringValue(int index, const char* key, const wxString& defaultValue);
  wxString GetStringValue(const char* key, const wxString& defaultValue);
  bool GetBoolValue(int type, int id, const char* key, bool defaultValue);
  bool GetBoolValue(const char* key, bool defaultValue);
  STICKET_BINSTR GetBinaryValue(int type, int id, const char* key, const STICKET_BINSTR& defaultValue);
  int GetParentID() { return GetIntValue("General/ParentID", -1); }
  int IsStepRepeatActive() { return GetIntValue("StepRepeat/Active", 0); }

  // Whole arrays.
  bool GetIntArray(const char* key, std::vector<int>& out);
  bool GetDoubleArray(const char* key, std::vector<double>& out);
  bool GetStringArray(const char* key, std::vector<wxString>& out);
  bool GetIntArray(int type, int id, const char* key, std::vector<int>& out);
  bool GetDoubleArray(int type, int id, const char* key, std::vector<double>& out);
  bool GetStringArray(int type, int id, const char* key, std::vector<wxString>& out);

  // Element by element until a read fails; the output is emptied first.
  bool GetIntVector(int type, int id, const char* key, wxVector<int>& out);
  bool GetIntVector(const char* key, wxVector<int>& out);
  bool GetDoubleVector(int type, int id, const char* key, wxVector<double>& out);
  bool GetDoubleVector(const char* key, wxVector<double>& out);
  bool GetStringValues(int type, int id, const char* key, wxArrayString& out);
  bool GetStringValues(const char* key, wxArrayString& out);

  // The first equal element's index, or -1.
  int FindValueIndex(int type, int id, const char* key, int valueType, const void* value, bool caseSensitive);
  int FindValueIndex(const char* key, int valueType, const void* value, bool caseSensitive);
  int FindIntIndex(int type, int id, const char* key, int value);
  int FindStringIndex(int type, int id, const char* key, const wxString& value, bool caseSensitive);

  // Pending writes.
  bool SetIntValue(int type, int id, const char* key, int value, int index);
  bool SetIntValue(const char* key, int value, int index = -1, bool notify = true);
  bool SetDoubleValue(int type, int id, const char* key, double value, int index);
  bool SetDoubleValue(const char* key, double value, int index = -1);
  bool SetStringValue(int type, int id, const char* key, const wxString& value, int index);
  bool SetStringValue(const char* key, const wxString& value, int index = -1);
  bool SetBoolValue(int type, int id, const char* key, bool value, int index);
  bool SetBoolValue(const char* key, bool value, int index = -1);
  bool RemoveValue(int type, int id, const char* key, int index, bool notify);
  bool RemoveValue(const char* key, int index = -1);
  bool SetIntVector(const char* key, const wxVector<int>& values);
  bool SetIntVector(int type, int id, const char* key, const wxVector<int>& values);
  bool SetDoubleVector(const char* key, const wxVector<double>& values);
  bool SetDoubleVector(int type, int id, const char* key, const std::vector<double>& values);
  bool SetStringArray(const char* key, const wxArrayString& values);
  bool SetStringArray(int type, int id, const char* key, const std::vector<wxString>& values);

  // Job tickets: the change goes to the children of a parent job too.
  bool SetIntValueWithChildren(const char* key, int value, int index);
  bool SetDoubleValueWithChildren(const char* key, double value, int index);
  bool SetStringValueWithChildren(const char* key, const wxString& value, int index);
  bool RemoveValueWithChildren(const char* key, int index);

  bool HasChanges(int type, int id);
  bool HasChanges(const TICKET_UPDATE_LIST::Tickets& tickets);
  bool HasAnyChanges();
  bool DropChanges(int type, int id);

  // Whole tickets.
  int TicketExists(int type, int id);
  int OpenTicket(int type, int id, uint64_t flags);
  // Throws container_exception.
  bool KeyExists(int type, int id, const char* key);
  int CreateNextTicket(int type);
  // The server's ticket ids of a type, as many as its answer holds; false when it gave none.
  bool ReadTicketIds(int type, std::vector<int>& ids);
  // Creates a ticket and lets `fill` write it; when `fill` fails the ticket is deleted again,
  // so that nothing half made stays on the server (the reason of the failure stays noted,
  // ServerFailure.h). The new id, or -1.
  int CreateWholeTicket(int type, const std::function<bool(int id)>& fill);
  // CreateWholeTicket writing the list.
  int CreateNextTicketAndMerge(int type, SETMULTIPAR_LIST& list);
  // True when the container deleted the ticket.
  bool DeleteTicket(int type, int id);
  void DeleteServerValue(int type, int id, const char* key, int index);
  void SetMultiParameterOnServer(int type, int id, SETMULTIPAR_LIST& list);
  // Immediate: true when the server took every value of the list (an empty list: false).
  bool Merge(int type, int id, SETMULTIPAR_LIST& list);
  bool FilteredMerge(SETMULTIPAR_LIST& list, int type, int id, const char* const* keys);
  bool Merge(SETMULTIPAR_LIST& list, int type, int id, const char* const* keys);
  bool MergeToTicketUpdateList(int targetType, int targetId, int sourceType, int sourceId, const char* const* keys);
  bool MergeToContainer(int type, int id, const STICKET_ACCESS* ticket);
  void ApplyParameterList(SETMULTIPAR_LIST& list, bool notify);

  // Commits to the server; only a ticket the driver keeps local goes into its working copy and
  // custom ticket file (TICKET_UPDATE_LIST::AcceptChanges). 0 when committed or nothing was
  // pending, 1 when a write failed (what was not written stays pending), -1 without a session.
  int AcceptChanges(int& type, int& id);
  // Every pending change of the process: not for a window's button, which commits its own
  // tickets with the overload below.
  int AcceptChanges();
  // The given tickets (one window's); the changes of every other ticket stay pending.
  int AcceptChanges(const TICKET_UPDATE_LIST::Tickets& tickets);
  // Every pending change / the given tickets to the server, the driver's local tickets too,
  // never into its working copy or its custom ticket files; the same results.
  int AcceptChangesOnServer();
  int AcceptChangesOnServer(const TICKET_UPDATE_LIST::Tickets& tickets);
  void DiscardChanges(int& type, int& id);
  // Each ticket's changes, with the discard notification.
  void DiscardChanges(const TICKET_UPDATE_LIST::Tickets& tickets);
  // Every pending change of the process: for the end of a session, never for one window.
  void DiscardAllChanges();
  bool SyncToServerContainer(int type);
  void ResetLocalContainer(ClientContainer* container);

  bool WalkTickets(DRAVIX_WALK_TICKETS_CALLBACK callback, void* context, int type);
  void GetTicketIDs(int type, std::vector<int>& out);
  // The non-empty texts of the key in every ticket of the type, leaving out ticket exceptId.
  void GetStringValuesOfAllTickets(int type, const char* key, std::vector<wxString>& out, int exceptId = -1);
  void GetTicketIDsWithValue(int type, const char* key, int value, std::vector<int>& out);
  void GetTicketIDsContainingValue(int type, const char* key, int value, std::vector<int>& out);
  // Those with the value at key whose list at listKey holds listValue, in one walk.
  void GetTicketIDsWithValueContaining(int type, const char* key, int value, const char* listKey, int listValue,
                                       std::vector<int>& out);
  void GetTicketsTypeArray(int type, const char* idKey, const char* nameKey, ItemListArray* items, int low, int high);
  void GetVerifierPresets(int type, const char* idKey, const char* nameKey, ItemListArray* items, int low, int high);

  // Session services of CLoginApp.
  ClientContainer* GetContainer();
  int GetUserId();
  wxString GetcpUserName();
  bool IsLocalServer();
  bool EnableDisableNotification(int type, int id, const char* const* keys);
  int GetTicketData(int type, int request, int id, int* bufferSize, void* buffer);
  bool PutFile(const wxString& local, const wxString& remote);
  int SendCommand(const char* command, int blockSize, void* block);
  bool SendCommand2(const std::string& command, STICKET_ACCESS* input, STICKET_ACCESS* output);

 protected:
  template <class T>
  T ReadScalar(int type, int id, int index, const char* key, int valueType, T defaultValue);
  template <class T>
  bool ReadElements(int type, int id, const char* key, int valueType, wxVector<T>& out);
  // Element index of a key; `pending`: the pending list holds the key, so only it answers.
  bool ReadValueAt(bool pending, int type, int id, const char* key, int valueType, void* out, int index);
  bool ReadStringAt(bool pending, int type, int id, const char* key, wxString& out, int index);
  void GiveContainerToList();
  void PickList(int type, const char* idKey, const char* nameKey, ItemListArray* items, int low, int high,
                bool verifierOnly);

  CDravixLink* m_Link;
  int m_TicketId = -1;
  int m_TicketType = -1;
  TICKET_UPDATE_LIST* m_PendingList;
  TICKET_UPDATE_LIST* m_PendingListCopy;
};

class BasePropertyAdapter : public ParentBasePropertyAdapter {
 public:
  // Over the process-wide list of GetTicketUpdateList.
  BasePropertyAdapter();
};

/*
 * Gives typed access to a few settings of one server ticket, fixed by type and id at construction.
 * The constructor opens the ticket in the communication library before the base adapter is pointed
 * at it; each getter and setter then goes through the base class with the same type and id.
 * ApplyCustomTicket uses a short-lived adapter to lay a saved custom ticket over the driver's
 * copy.
 */
#include "VeltropeAdapter.h"

#include "Adapter/DravixLink.h"
#include "CustomTicketFolder.h"
#include "TicketTable.h"
#include "settara/Sticket.h"

namespace {
constexpr const char* kPrinterUniqueIdKey = "Output/Prn/Config/UniqueID";
constexpr const char* kWorkflowUseLocalKey = "Veltrope/Workflow/UseLocalSettings";
constexpr const char* kMediaUseLocalKey = "Veltrope/Media/UseLocalSettings";
}  // namespace

CVeltropeAdapter::CVeltropeAdapter(int ticketType, int ticketId) : m_ticketType(ticketType), m_ticketId(ticketId) {
  // The server container reads only the tickets it holds.
  CDravixLink::GetInstance()->OpenTicket(m_ticketType, m_ticketId, 0);
  SetTicket(m_ticketType, m_ticketId);
}

CVeltropeAdapter::~CVeltropeAdapter() = default;

wxString CVeltropeAdapter::GetPrinterUniqueID() {
  return GetStringValue(m_ticketType, m_ticketId, kPrinterUniqueIdKey, wxString());
}

bool CVeltropeAdapter::GetWorkflowUseLocalSettings() {
  // A ticket without the key counts as not using local settings.
  return GetBoolValue(m_ticketType, m_ticketId, kWorkflowUseLocalKey, false);
}

bool CVeltropeAdapter::GetMediaUseLocalSettings() {
  return GetBoolValue(m_ticketType, m_ticketId, kMediaUseLocalKey, false);
}

void CVeltropeAdapter::SetWorkflowUseLocalSettings(bool use) {
  SetBoolValue(m_ticketType, m_ticketId, kWorkflowUseLocalKey, use, -1);
}

void CVeltropeAdapter::SetMediaUseLocalSettings(bool use) {
  SetBoolValue(m_ticketType, m_ticketId, kMediaUseLocalKey, use, -1);
}

bool CVeltropeAdapter::IsKeyChanged(const char* key) {
  // Without a pending list nothing can be changed, so the answer is false.
  return m_PendingList != nullptr && m_PendingList->IsKeyChanged(m_ticketType, m_ticketId, key);
}

bool CVeltropeAdapter::MergeToContainer(const STICKET_ACCESS* ticket) {
  return ParentBasePropertyAdapter::MergeToContainer(m_ticketType, m_ticketId, ticket);
}

bool CVeltropeAdapter::RevertAndSync(int ticketType, const TICKET_UPDATE_LIST::Tickets& tickets) {
  // Discarded first: reads prefer pending values, which would otherwise still hide the freshly
  // copied ones.
  DiscardChanges(tickets);
  return SyncToServerContainer(ticketType);
}

void ApplyCustomTicket(int ticketType, int ticketId) {
  STICKET_ACCESS* ticket = LoadCustomTicket(CustomTicketFolder::GetInstance(), ticketType);
  if (ticket == nullptr) return;
  // The temporary adapter is gone at the end of this statement, before the ticket it merged from
  // is released.
  CVeltropeAdapter(ticketType, ticketId).MergeToContainer(ticket);
  veltrope::DriverTicketTable()->ReleaseTicket(&ticket);
}

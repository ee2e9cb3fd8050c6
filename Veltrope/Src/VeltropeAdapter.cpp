#include "VeltropeAdapter.h"

#include "Adapter/DravixLink.h"

namespace {
constexpr const char* kPrinterUniqueIdKey = "Output/Prn/Config/UniqueID";
constexpr const char* kWorkflowUseLocalKey = "Veltrope/Workflow/UseLocalSettings";
constexpr const char* kMediaUseLocalKey = "Veltrope/Media/UseLocalSettings";
}  // namespace

CVeltropeAdapter::CVeltropeAdapter(int ticketType, int ticketId) : m_ticketType(ticketType), m_ticketId(ticketId) {
  CDravixLink::GetInstance()->OpenTicket(m_ticketType, m_ticketId, 0);
}

CVeltropeAdapter::~CVeltropeAdapter() = default;

wxString CVeltropeAdapter::GetPrinterUniqueID() {
  wxString value;
  CDravixLink::GetInstance()->GetStringValue(m_ticketType, m_ticketId, kPrinterUniqueIdKey, value, -1);
  return value;
}

bool CVeltropeAdapter::GetWorkflowUseLocalSettings() {
  return CDravixLink::GetInstance()->GetIntValue(m_ticketType, m_ticketId, kWorkflowUseLocalKey, 0) != 0;
}

bool CVeltropeAdapter::GetMediaUseLocalSettings() {
  return CDravixLink::GetInstance()->GetIntValue(m_ticketType, m_ticketId, kMediaUseLocalKey, 0) != 0;
}

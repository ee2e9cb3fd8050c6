/*
 * Both constructors go through Attach, which stores the ticket type and id, fetches the login
 * session's container and hands all three to the base class. The overrides return fixed or
 * translated text, or read the ticket through that container. GetDefaultPattern takes another
 * route: it asks a connection adapter for the port type, using the ticket id alone.
 */
#include "QorvikHelperClass/FileNameGeneratorClientQorvik.h"

#include "Adapter/ConnectionAdapter.h"
#include "Adapter/TicketTypes.h"
#include "Adapter/TicketWrappers.h"
#include "Localization/TranslationDictionary.h"
#include "Login/LoginApp.h"
#include "Quillet/Quillet.h"

namespace {
constexpr const char* kDefaultPattern = "%order_%job_%jobid_%t_%p_%date";
constexpr const char* kJDFPattern = "%order_%job_%p_%t_%jobid_%count";
constexpr int kJDFPortType = 512;
}  // namespace

CFileNameGeneratorClientQorvik::CFileNameGeneratorClientQorvik() {
  QTRACE_SCOPE();
  Attach(TT_JOB, -1);
}

CFileNameGeneratorClientQorvik::CFileNameGeneratorClientQorvik(int ticketType, int ticketId) {
  QTRACE_SCOPE();
  Attach(ticketType, ticketId);
}

void CFileNameGeneratorClientQorvik::Attach(int ticketType, int ticketId) {
  m_type = ticketType;
  m_id = ticketId;
  try {
    // Fetched only during construction, so a session that starts later is not picked up by an
    // existing generator.
    m_ticketAccess = CLoginApp::GetInstance()->GetContainer();
  } catch (const container_exception&) {
    m_ticketAccess = nullptr;
  }
  SetTicket(m_ticketAccess, ticketType, ticketId);
}

double CFileNameGeneratorClientQorvik::ReadNumber(const char* key) const {
  double value = 0;
  // A failed read gives 0, which callers cannot tell from a stored 0.
  if (!m_ticketAccess ||
      !m_ticketAccess->GetParameter(m_ticketAccess->handle, m_type, m_id, key, STICKET_TYPE_DOUBLE, &value, -1))
    return 0;
  return value;
}

wxString CFileNameGeneratorClientQorvik::GetJobName() const { return TranslateKey("FileName"); }
wxString CFileNameGeneratorClientQorvik::GetCount() const { return "100"; }
wxString CFileNameGeneratorClientQorvik::GetPage() const { return "P1"; }
wxString CFileNameGeneratorClientQorvik::GetWorkflow() const { return TranslateKey("WorkflowName"); }

wxString CFileNameGeneratorClientQorvik::GetOutputDevice() const {
  if (!m_ticketAccess) return wxString();
  return GetContainerStringOr(m_ticketAccess, m_type, m_id, "Output/Prn/Printer/ManufacturerName", wxString());
}

wxString CFileNameGeneratorClientQorvik::GetResolution() const {
  if (!m_ticketAccess) return wxString();
  double x = ReadNumber("Output/Prn/Printer/ResolutionX");
  double y = ReadNumber("Output/Prn/Printer/ResolutionY");
  // Only a printer without either resolution falls back to the output's.
  if (x <= 0 && y <= 0) {
    x = ReadNumber("Output/ResolutionX");
    y = ReadNumber("Output/ResolutionY");
  }
  // One positive value is enough to skip the fallback: 600 and 0 give "600.00x0.00".
  return wxString::Format("%.2fx%.2f", x, y);
}

wxString CFileNameGeneratorClientQorvik::GetDefaultPattern(const wxString& pattern) const {
  int portType = 0;
  try {
    portType = CConnectionAdapter(m_id).GetPortType();
  } catch (const std::exception&) {
    portType = 0;  // no session: no device to ask
  }
  // Tested before the argument, so port type 512 overrides even a non-empty pattern; after a
  // failed lookup, portType is 0 and the argument decides.
  if (portType == kJDFPortType) return kJDFPattern;
  return pattern.empty() ? wxString(kDefaultPattern) : pattern;
}

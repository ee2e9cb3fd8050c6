/*
 * Answers questions about one output device by way of its printer. The device ticket yields the
 * parent printer's ID, and that ID selects the printer ticket to read. The ID is looked up afresh
 * on every query, and reference profiles are left to MarquillConnectionHelper.
 */
#include "Adapter/MarquillConnectionAdapter.h"

#include "Adapter/MarquillConnectionHelper.h"
#include "Adapter/ReferenceProfiles.h"
#include "Adapter/TicketTypes.h"

namespace {
constexpr int kFileOutputKinds = 0x1C0;
// Assumed when no port type can be read: 15 (0x0F) shares no bit with 0x1C0 (bits 6 to 8), so
// IsFileOutputPort then answers false.
constexpr int kAssumedPortKinds = 15;
}  // namespace

CMarquillConnectionAdapter::CMarquillConnectionAdapter(int deviceId) : m_Type(TT_OUTPUTDEVICE), m_DeviceId(deviceId) {}

int CMarquillConnectionAdapter::PrinterId() { return GetIntValue(m_Type, m_DeviceId, "Output/Prn/Info/Parent/ID", 0); }

int CMarquillConnectionAdapter::GetPrinterType() {
  return GetIntValue(TT_PRINTER, PrinterId(), "Output/Prn/Info/Manufacturer/PrnType", 0);
}

bool CMarquillConnectionAdapter::IsFileOutputPort() {
  return (GetIntValue(TT_PRINTER, PrinterId(), 0, "Output/Prn/Info/Port/Type", kAssumedPortKinds) &
          kFileOutputKinds) != 0;
}

void CMarquillConnectionAdapter::GetReferenceProfiles(wxArrayString& names, std::vector<int>& colourSpaces,
                                                      wxArrayString& paths) {
  const std::vector<int> ids = PrinterIdList(*this, PrinterId());
  MarquillConnectionHelper().GetReferenceProfiles(ids, names, colourSpaces, paths);
}

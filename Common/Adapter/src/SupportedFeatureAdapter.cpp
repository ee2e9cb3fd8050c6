/*
 * Answers whether a feature id is listed under Feature/ID in the supported-feature ticket with the
 * id 2.
 */
#include "Adapter/SupportedFeatureAdapter.h"

#include "Adapter/TicketTypes.h"

namespace {
constexpr int kFeatureTicketId = 2;
}

SupportedFeatureAdapter::SupportedFeatureAdapter() {
  m_TicketType = TT_SUPPORTEDFEATURE;
  m_TicketId = kFeatureTicketId;
}

bool SupportedFeatureAdapter::Has(int featureId) {
  return FindIntIndex(TT_SUPPORTEDFEATURE, kFeatureTicketId, "Feature/ID", featureId) != -1;
}

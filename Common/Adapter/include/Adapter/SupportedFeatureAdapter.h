#pragma once
// Whether the connected server supports a numbered feature: the ids listed in "Feature/ID"
// of (TT_SUPPORTEDFEATURE, 2). Every query reads again; pending changes count.
#include "Adapter/PropertyAdapter.h"

class SupportedFeatureAdapter : public BasePropertyAdapter {
 public:
  SupportedFeatureAdapter();
  ~SupportedFeatureAdapter() override = default;

  bool IsFeature1Supported() { return Has(1); }
  bool IsFeature4Supported() { return Has(4); }
  bool IsFeature5Supported() { return Has(5); }
  bool IsFeature6Supported() { return Has(6); }
  bool IsFeature7Supported() { return Has(7); }
  bool IsFeature8Supported() { return Has(8); }
  bool IsFeature11Supported() { return Has(11); }
  bool IsFeature12Supported() { return Has(12); }
  bool IsFeature13Supported() { return Has(13); }
  bool IsFeature14Supported() { return Has(14); }
  bool IsFeature15Supported() { return Has(15); }
  bool IsFeature16Supported() { return Has(16); }
  bool IsFeature17Supported() { return Has(17); }
  bool IsFeature20Supported() { return Has(20); }
  bool IsFeature21Supported() { return Has(21); }

 private:
  bool Has(int featureId);
};

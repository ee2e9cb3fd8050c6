#pragma once
// The job side's questions about the output device a job goes to: the printer type behind it,
// whether it outputs to files and the reference profiles its printer offers.
#include <vector>

#include <wx/arrstr.h>

#include "Adapter/PropertyAdapter.h"

class CMarquillConnectionAdapter : public BasePropertyAdapter {
 public:
  explicit CMarquillConnectionAdapter(int deviceId);
  ~CMarquillConnectionAdapter() override = default;

  int GetPrinterType();
  // The printer supports one of the file-output kinds.
  bool IsFileOutputPort();
  void GetReferenceProfiles(wxArrayString& names, std::vector<int>& colourSpaces, wxArrayString& paths);

 private:
  int PrinterId();

  const int m_Type;
  const int m_DeviceId;
};

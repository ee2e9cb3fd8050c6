#pragma once
// The ids of the device, workflow and media preset a printer sends to; -1 while none is chosen.

class CDeviceDetails {
 public:
  virtual ~CDeviceDetails() = default;

  int m_iDeviceId = -1;
  int m_iWorkflowId = -1;
  int m_iMediaId = -1;
};

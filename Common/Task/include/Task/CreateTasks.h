#pragma once
// Creating devices, workflows, media presets and printer tickets on the server. The new ids
// reach the pages through the server's notifications.
#include <memory>

#include <settara/SticketTypes.h>
#include <wx/string.h>

#include "Task/ServerTask.h"

class CCreateDeviceTask : public CServerTask {
 public:
  CCreateDeviceTask(const wxString& name, const wxString& secondText, int parentId)
      : m_name(name), m_secondText(secondText), m_parentId(parentId) {}
  void Execute() override;

 private:
  void Failed() override;
  const wxString m_name, m_secondText;
  const int m_parentId;
};

// The ticket form: the server builds the device from the details ticket's keys.
class CCreateDeviceTask_1 : public CServerTask {
 public:
  // Copies the details: the caller's ticket may be gone before a worker takes the task.
  explicit CCreateDeviceTask_1(const STICKET_ACCESS* details);
  ~CCreateDeviceTask_1() override;
  void Execute() override;

 private:
  STICKET_ACCESS* m_details = nullptr;
};

class CCreateWorkflowTask : public CServerTask {
 public:
  CCreateWorkflowTask(int printerId, int mediaPresetId, const wxString& name, int templateId)
      : m_printerId(printerId), m_mediaPresetId(mediaPresetId), m_name(name), m_templateId(templateId) {}
  void Execute() override;

 private:
  void Failed() override;
  const int m_printerId, m_mediaPresetId;
  const wxString m_name;
  const int m_templateId;
};

class CCreateMediaPresetTask : public CServerTask {
 public:
  CCreateMediaPresetTask(int deviceId, const wxString& name) : m_deviceId(deviceId), m_name(name) {}
  void Execute() override;

 private:
  void Failed() override;
  const int m_deviceId;
  const wxString m_name;
};

class CCreatePrinterTask : public CServerTask {
 public:
  explicit CCreatePrinterTask(int deviceId) : m_deviceId(deviceId) {}
  void Execute() override;

 private:
  void Failed() override;
  const int m_deviceId;
};

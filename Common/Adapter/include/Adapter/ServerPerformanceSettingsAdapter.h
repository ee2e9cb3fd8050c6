#pragma once
// The server's performance settings on the general system ticket (TT_SYSTEM, 0): interpreter
// instances, processing threads, UPDL, face detection, JDF, print preview, colour verifier, the
// spot-colour table and update notification, and the client's monitor profile. Setters stay
// pending until the changes are accepted.
#include <wx/string.h>

#include "Adapter/PropertyAdapter.h"

class ServerPerformanceSettingsAdapter : public BasePropertyAdapter {
 public:
  ServerPerformanceSettingsAdapter();
  ~ServerPerformanceSettingsAdapter() override = default;

  int GetNumberOfAPPEInstances();
  bool SetNumberOfAPPEInstances(int value);
  // The number asked for; while no request was placed, the number running.
  int GetRequestedAPPEInstances();
  bool SetRequestedAPPEInstances(int value);
  int GetNumberOfCpsiInstances();
  bool SetNumberOfCpsiInstances(int value);
  int GetRequestedCpsiInstances();
  bool SetRequestedCpsiInstances(int value);
  // A request is pending while the server does not yet run the number asked for.
  bool IsAPPEInstanceChangePending();
  bool IsCpsiInstanceChangePending();
  int GetMaxCpsiAPPEInstances();
  int GetProcessingThreads();

  int GetUpdlInstalled();
  int GetUpdlActive();
  bool SetUpdlActive(int value);
  int IsFaceDetectionEnabled();
  int GetFaceDetectionActive();
  bool SetFaceDetectionActive(int value);
  int GetJDFEnabled();
  bool SetJDFEnabled(int value);
  int GetPrintPreviewActive();
  bool SetPrintPreviewActive(int value);
  int IsColorVerifierUsed();
  bool SetColorVerifierUsed(int value);
  int IsPantonePlusTableUsed();
  bool SetPantonePlusTableUsed(int value);
  int GetUpdateNotificationStatus();
  bool SetUpdateNotificationStatus(int value);

  // The stored profile when that file exists, else the client's default "Monitor.icc".
  wxString GetMonitorProfile();
  bool SetMonitorProfile(const wxString& path);
};

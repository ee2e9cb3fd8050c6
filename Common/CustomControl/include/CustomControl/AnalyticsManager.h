#pragma once
// The front of the usage analytics: each tracking call becomes one task on the analytics queue,
// whose two workers build the event and hand it to the analytics library.
#include <wx/string.h>

class IAnalytics {
 public:
  virtual void TrackButtonClick(const wxString& analyticsText) = 0;
  virtual void TrackCheckBox(const wxString& analyticsText, bool checked) = 0;
  virtual void TrackChoice(const wxString& analyticsText, const wxString& selectedItem) = 0;
  virtual void TrackContextMenu(const wxString& analyticsText) = 0;
  virtual void TrackMainMenu(int commandId) = 0;

 protected:
  ~IAnalytics() = default;
};

// Made on the stack for each report. Every construction sets the process-wide tracking switch;
// the first one with tracking on starts the library and the queue.
class AnalyticsManager final : public IAnalytics {
 public:
  explicit AnalyticsManager(bool analyticsOn);
  ~AnalyticsManager() = default;

  void TrackButtonClick(const wxString& analyticsText) override;
  void TrackCheckBox(const wxString& analyticsText, bool checked) override;
  void TrackChoice(const wxString& analyticsText, const wxString& selectedItem) override;
  void TrackContextMenu(const wxString& analyticsText) override;
  void TrackMainMenu(int commandId) override;

  // The library's clean-up: stops the queue (events still waiting are dropped) and forgets the
  // initialisation, so that the next construction with tracking on starts again.
  static void Shutdown();
};

// The analytics text of a menu command; empty for an id without one.
wxString GetMainMenuAnalyticsName(int commandId);

#pragma once
// The queued analytics work: each task owns copies of what it reports and sends one event.
#include <map>
#include <vector>

#include <wx/string.h>

#include "Task/TaskQueue.h"

using AnalyticsProperties = std::map<wxString, wxString>;
using AnalyticsTags = std::vector<wxString>;

class AnalyticTask : public ITask {
 public:
  void SetModel(IModel*) override {}
  // Splits the text at "|": pieces with ":" become properties (first key wins, the last part
  // is the value), the others tags; the first tag is taken out as the event name.
  virtual wxString ParseAnalyticsText(const wxString& text, AnalyticsProperties& properties,
                                      AnalyticsTags& tags);

 protected:
  // Parses the text, adds the property unless the text gave that key, appends the tags and
  // sends the event. Never throws.
  void Send(const wxString& text, const wxString& key, const wxString& value, const AnalyticsTags& extraTags);
};

class ButtonTask : public AnalyticTask {
 public:
  explicit ButtonTask(const wxString& text) : m_text(text) {}
  void Execute() override;

 private:
  const wxString m_text;
};

class CheckBoxTask : public AnalyticTask {
 public:
  CheckBoxTask(const wxString& text, bool checked) : m_text(text), m_checked(checked ? 1 : 0) {}
  void Execute() override;

 private:
  const wxString m_text;
  const int m_checked;
};

class ChoiceBoxTask : public AnalyticTask {
 public:
  ChoiceBoxTask(const wxString& text, const wxString& selected) : m_text(text), m_selected(selected) {}
  void Execute() override;

 private:
  const wxString m_text;
  const wxString m_selected;
};

class ContextMenuTask : public AnalyticTask {
 public:
  explicit ContextMenuTask(const wxString& text) : m_text(text) {}
  void Execute() override;

 private:
  const wxString m_text;
};

class MainMenuTask : public AnalyticTask {
 public:
  explicit MainMenuTask(int commandId) : m_commandId(commandId) {}
  void Execute() override;

 private:
  const int m_commandId;
};

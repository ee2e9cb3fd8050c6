/*
 * Turns the queued user actions into analytics reports. Each task's Execute passes its text to
 * Send with the tags, and sometimes a property, that mark the kind of control. Send parses the
 * text into a name, tags and properties, adds the task's own, and passes the result to
 * NelbyAnalytics. No exception leaves Execute.
 */
#include "CustomControl/AnalyticTasks.h"

#include <sstream>
#include <string>

#include "CustomControl/AnalyticsManager.h"
#include "NelbyAnalytics/NelbyAnalytics.h"

namespace {

// Pieces between separators; a separator at the very end adds no empty piece.
std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> pieces;
  std::istringstream stream(text);
  // An empty piece in the middle is kept: "a||b" gives "a", "" and "b". Empty text gives no
  // pieces.
  for (std::string piece; std::getline(stream, piece, separator);) pieces.push_back(piece);
  return pieces;
}

wxString FromUtf8(const std::string& text) { return wxString::FromUTF8(text.data(), text.size()); }

}  // namespace

wxString AnalyticTask::ParseAnalyticsText(const wxString& text, AnalyticsProperties& properties,
                                          AnalyticsTags& tags) {
  if (text.empty()) return wxString();
  // "Save|toolbar|area:job" puts "Save" and "toolbar" into the tags and area with job into the
  // properties; then "Save" is taken off as the name and "toolbar" stays. The tags must be empty
  // on entry, since the name is whatever stands first.
  for (const std::string& piece : Split(text.utf8_string(), '|')) {
    if (piece.find(':') == std::string::npos) {
      tags.push_back(FromUtf8(piece));
      continue;
    }
    const std::vector<std::string> parts = Split(piece, ':');
    const wxString key = parts.empty() ? wxString() : FromUtf8(parts.front());
    const wxString value = parts.empty() ? wxString() : FromUtf8(parts.back());
    properties.emplace(key, value);
  }
  if (tags.empty()) return wxString();
  // Copied before the erase, which would invalidate a reference to the first element.
  const wxString name = tags.front();
  tags.erase(tags.begin());
  return name;
}

void AnalyticTask::Send(const wxString& text, const wxString& key, const wxString& value,
                        const AnalyticsTags& extraTags) {
  try {
    AnalyticsProperties properties;
    AnalyticsTags tags;
    const wxString name = ParseAnalyticsText(text, properties, tags);
    // An empty key means that the task has no property of its own.
    if (!key.empty()) properties.emplace(key, value);
    tags.insert(tags.end(), extraTags.begin(), extraTags.end());
    NelbyAnalytics::SendAnalyticsData(name, properties, tags);
  } catch (...) {
    // A report is never worth a worker thread.
  }
}

void ButtonTask::Execute() { Send(m_text, wxString(), wxString(), {"click", "button"}); }

void CheckBoxTask::Execute() { Send(m_text, "selected", m_checked != 0 ? "true" : "false", {"checkBox"}); }

void ChoiceBoxTask::Execute() { Send(m_text, "selectedItem", m_selected, {"choiceBox"}); }

void ContextMenuTask::Execute() { Send(m_text, wxString(), wxString(), {"click", "context menu"}); }

void MainMenuTask::Execute() {
  // The name lookup and the formatting run before Send is entered, outside its try block, so they
  // need this one. An id without a name is still reported, with an empty name and the id as a
  // property.
  try {
    Send(GetMainMenuAnalyticsName(m_commandId), "ID", wxString::Format("%d", m_commandId), {"click", "menu"});
  } catch (...) {
  }
}

#pragma once
// The option tab whose controls are built at run time from the custom-GUI description the
// server publishes for a printer. The concrete tabs say where the description comes from.
#include <future>
#include <memory>
#include <set>
#include <unordered_map>
#include <utility>
#include <vector>

#include <wx/arrstr.h>
#include <wx/eventfilter.h>
#include <wx/string.h>
#include <wx/vector.h>

#include "PrinterSpecial/CustomGUIActionManager.h"
#include "PrinterSpecial/SpecialTabOption.h"

class wxCommandEvent;
class wxEventFilter;
class wxSizer;

// One condition of a constraint rule: the key and the values that satisfy it.
struct CG_RuleKeyValues {
  wxString key;
  std::vector<int> values;
};

// A constraint rule: its id and its conditions, in the order of the rule's keys.
struct CG_Rule {
  wxString name;
  std::vector<std::unique_ptr<CG_RuleKeyValues>> conditions;
};

class CQorvikSpecialCustomGui : public IQorvikSpecialTabOption {
 public:
  // A length control or unit label with the step, in millimetres, its entry gave it.
  struct UnitControl {
    wxWindow* window;
    double step;
  };

  ~CQorvikSpecialCustomGui() override;
  CQorvikSpecialCustomGui(const CQorvikSpecialCustomGui&) = delete;
  CQorvikSpecialCustomGui& operator=(const CQorvikSpecialCustomGui&) = delete;

  // The controls are built by InitializeDataMembers.
  void CreateControls() override {}
  // Reads the description again and rebuilds every control from it and the ticket.
  void InitializeDataMembers() override;
  virtual void OnControlsInitialized() {}
  virtual void ReadDescription() = 0;
  virtual void GetConstraintFilter(const wxString& name, wxArrayString& values) = 0;
  virtual void GetConstraintRule(const wxString& ruleId, wxArrayString& keys, wxVector<int>& values,
                                 wxVector<int>& counts) = 0;
  virtual bool GetMediaAndResolution(double& resolutionX, double& resolutionY, int& outputColorMode,
                                     int& printQuality, int& mediaTypeId, int& dotSize) = 0;
  // A copy of this tab that builds only the named groups; the caller owns it.
  virtual CQorvikSpecialCustomGui* CreateLayout(wxWindow* parent, int windowId, const std::set<wxString>& groups) = 0;
  virtual bool IsLayoutGui() { return false; }

  // The media preset's keys; writes are pending changes of the preset.
  virtual wxString GetStringValue(const wxString& key, const wxString& defaultValue);
  virtual double GetDoubleValue(const wxString& key, double defaultValue);
  virtual int GetIntValue(const wxString& key, int defaultValue);
  virtual bool GetBoolValue(const wxString& key, bool defaultValue);
  virtual void SetStringValue(const wxString& key, const wxString& value);
  virtual void SetDoubleValue(const wxString& key, double value);
  virtual void SetIntValue(const wxString& key, int value);
  virtual void SetBoolValue(const wxString& key, bool value);

  virtual void BuildControls();
  virtual void ClearDescription();
  virtual void DestroyControls();
  // The id of the first rule whose conditions all hold, else empty. The flag stays false.
  virtual wxString EvaluateRules(bool* rulesInForce);
  // 0 when the value may be offered, 2 when the matched rule's filter excludes it.
  virtual int IsValueAllowed(const wxString& entryId, const wxString& value);
  // The rule's filter split into its counted groups.
  virtual std::vector<std::vector<wxString>> BuildRuleFilterGroups(const wxString& ruleId);
  virtual void UnskipLayoutGroups() {}

  // Check boxes on text keys: equal texts, or both on ("true"/"1") or both off ("No"/"0").
  static bool IsSameValue(const wxString& value, const wxString& expected);
  void PrepareSkippedGroups();

  // Number texts.
  static wxString FormatInt(int value);
  // Four decimals and a point whatever the locale.
  static wxString FormatDouble(double value);
  static int ParseInt(const wxString& text, int defaultValue);
  // "," and "." both read as the decimal separator.
  double ParseDouble(const wxString& text, double defaultValue) const;

  // Puts a text into a built control as its kind reads it.
  void SetControlFromText(int windowId, const wxString& text);
  void SyncPartnerControl(int windowId, int value);

  // Choice operations on a built control.
  int FindChoiceString(int windowId, const wxString& text);
  wxString GetChoiceSelectionText(int windowId);
  void SetChoiceSelection(int windowId, int index);
  // After a change of the display unit.
  void RefreshLengthUnits();
  void ConvertToCurrentUnit() override { RefreshLengthUnits(); }

  // Groups.
  bool IsEntrySkipped(std::vector<bool>& stack, int guiType, const wxString& id);
  void UpdateDisableGroup(int windowId, int value);
  void UpdateHideGroupByValue(int windowId, int value);
  void UpdateHideGroupByState(int windowId, bool show);
  void SetGroupEnabled(int windowId, const wxString& group, bool enable);
  void SetGroupShown(int windowId, const wxString& group, bool show);
  void ApplyInitialDisableGroups();
  void ApplyInitialHideGroups();
  void RefreshScrollbars();
  static bool SizerContains(const wxSizer* inner, const wxSizer* outer);

  // Labels and styles.
  wxString DecodeXmlEntities(const wxString& text) const;
  // A choice item's or a tooltip's text: decoded as a label's, whose doubled ampersand (the
  // mnemonic escape) shows once, since an item has no mnemonic.
  wxString PlainText(const wxString& text) const;
  static wxString StripLabelColon(const wxString& text);
  void ApplyControlStyle(int windowId, const wxString& style);

  // What the last build made, for the action handlers.
  int GetControlId(const wxString& guid) const;
  int GetGuiTypeOf(int windowId) const;
  wxString GetTicketKeyOf(int windowId) const;
  std::vector<int> GetRadioSiblings(int windowId) const;
  std::vector<int> GetGroupMembers(const wxString& group) const;
  int GetPartnerOf(int windowId) const;
  // -1 when no built control carries the GUID.
  int GetWindowIdOfGuid(const wxString& guid) const;
  bool IsTextValued(int windowId) const;
  // Empty when the value id has no text.
  wxString GetValueText(int valueId) const;
  bool FindValueId(const wxString& text, int& id) const;
  bool HasGroup(const wxString& group) const;
  void SkipGroup(const wxString& group) { m_skippedGroups.insert(group); }
  void SetControlEventsEnabled(bool enabled) { m_controlEventsEnabled = enabled; }
  // While the result lives, no event of the application is processed.
  static std::unique_ptr<wxEventFilter> BlockAllEvents(wxWindow* window);
  // Builds every control again from the server's values, the reload an action asks for.
  void ReloadFromServer();
  // While a modal popup of an action runs, the controls whose events led to it stay: a rebuild
  // asked for meanwhile runs once the last such popup has ended.
  void BeginModalPopup() { ++m_modalPopups; }
  void EndModalPopup();
  CustomGUIActionManager<CQorvikSpecialCustomGui>& GetActionManager() { return m_actionManager; }
  const std::vector<std::vector<wxString>>& GetRuleFilterGroups() const { return m_ruleFilterGroups; }
  const wxArrayString& GetConstraintGuids() const { return m_constraintGuids; }
  const std::vector<UnitControl>& GetLengthControls() const { return m_lengthCtrls; }
  bool AreControlEventsEnabled() const { return m_controlEventsEnabled; }
  bool GetShowLabelsAbove() const { return m_showLabelsAbove; }
  bool GetSameLabelWidths() const { return m_sameLabelWidths; }
  // The delay before the actions' notifications start: one second unless the setting
  // "VELTROPE_CUSTOMGUI_NOTIFY_DELAY_MS" (milliseconds) says otherwise.
  static int NotificationDelayMs();

 protected:
  CQorvikSpecialCustomGui(wxWindow* parent, int tabId);
  // The media preset's paper profile: its resolution rounded to whole numbers, print quality,
  // media type and dot size; the colour mode is left as it is.
  void ReadPaperProfile(double& resolutionX, double& resolutionY, int& printQuality, int& mediaTypeId, int& dotSize);

  wxVector<int> m_guiTypes;
  wxVector<int> m_numOfSup;
  wxArrayString m_entryIds;
  wxArrayString m_entryLabels;
  wxArrayString m_entryDefaults;
  wxArrayString m_entryTicketKeys;
  wxArrayString m_supIds;
  wxArrayString m_supLabels;
  wxArrayString m_supValues;
  wxArrayString m_constraintGuids;
  wxArrayString m_ruleIds;
  bool m_rulesDisabled = false;
  bool m_controlEventsEnabled = false;
  bool m_decimalComma = false;
  bool m_showLabelsAbove = false;
  bool m_sameLabelWidths = false;
  bool m_sizeToFullWidth = false;
  bool m_sizeNoLabelPopups = false;
  bool m_sizeNumbers = false;
  std::vector<std::vector<wxString>> m_ruleFilterGroups;
  std::unordered_map<wxString, int> m_ctrlIdByGuid;
  std::unordered_map<int, int> m_guiTypeById;
  std::unordered_map<int, wxString> m_ticketKeyById;
  std::unordered_map<int, wxString> m_valueTextById;
  std::unordered_map<int, int> m_textValuedById;
  std::unordered_map<int, wxString> m_disableGroupById;
  // Keyed by (window id, value): one number "id x 10000 + value" would alias values of 10000
  // and above with the next control's.
  std::set<std::pair<int, int>> m_disablingValues;
  std::unordered_map<int, wxString> m_hideGroupById;
  std::set<std::pair<int, int>> m_hidingValues;
  std::unordered_map<int, int> m_partnerById;
  std::unordered_map<int, std::vector<int>> m_buttonTargets;
  std::unordered_map<int, std::vector<wxString>> m_buttonValues;
  std::unordered_map<int, std::vector<int>> m_radioSiblings;
  std::unordered_map<wxString, std::vector<int>> m_groupMembers;
  std::set<wxString> m_skippedGroups;
  std::vector<UnitControl> m_lengthCtrls;
  std::vector<UnitControl> m_unitLabels;
  CustomGUIActionManager<CQorvikSpecialCustomGui> m_actionManager;
  std::future<void> m_notificationsFuture;

 private:
  int m_modalPopups = 0;
  bool m_rebuildAfterPopup = false;

  class Builder;

  void EnableNotifications();
  void ClearMaps();
  void DeleteControls();
  // The control's current value as the group tables read it; false when it has none.
  bool CurrentGroupValue(int windowId, int& value);
  wxWindow* FindControl(int windowId) const;
  // The common start of the value handlers; null when the handler is to stop.
  wxWindow* StartControlEvent(wxCommandEvent& event, wxString& key, bool& textValued);
  void WriteValue(const wxString& key, bool textValued, int value);

  void OnCheckBox(wxCommandEvent& event);
  void OnRadioButton(wxCommandEvent& event);
  void OnChoice(wxCommandEvent& event);
  void OnSlider(wxCommandEvent& event);
  void OnText(wxCommandEvent& event);
  void OnComboBox(wxCommandEvent& event);
  void OnButton(wxCommandEvent& event);

  wxDECLARE_EVENT_TABLE();
};

namespace SkipAllEventsUntilDestroyed {
// Blocks every event of the application while it lives; made for a null window it does nothing.
class wxEventFilterIgnoreAllEvents : public wxEventFilter {
 public:
  explicit wxEventFilterIgnoreAllEvents(wxWindow* window);
  ~wxEventFilterIgnoreAllEvents() override;
  wxEventFilterIgnoreAllEvents(const wxEventFilterIgnoreAllEvents&) = delete;
  wxEventFilterIgnoreAllEvents& operator=(const wxEventFilterIgnoreAllEvents&) = delete;
  int FilterEvent(wxEvent& event) override;

 private:
  wxWindow* m_window;
};
}  // namespace SkipAllEventsUntilDestroyed

extern template class CustomGUIActionManager<CQorvikSpecialCustomGui>;
extern template class KeyChangeListener<CustomGUIActionManager<CQorvikSpecialCustomGui>>;

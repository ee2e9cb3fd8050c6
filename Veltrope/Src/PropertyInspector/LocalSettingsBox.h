#pragma once
// The "Use local settings" check box of a driver inspector and what it decides: whether jobs
// use the server's preset or the driver's saved local copy. The box sits on the inspector's
// button bar; the configuration flag is written only on Save.
#include <memory>

class CPropertyManager;
class CLocalSettingsSubscriber;
class wxCheckBox;

class CLocalSettingsBox {
 public:
  static constexpr int kCheckBoxId = 1001;

  // Workflow presets (type 2) or media presets (type 17).
  // The box also ticks itself when a preset of the kind gets its use-local-settings key set.
  CLocalSettingsBox(CPropertyManager& manager, int ticketType);
  ~CLocalSettingsBox();

  // Sets the box without a check-box event.
  void SetValue(bool value);
  bool GetValue() const;
  // Writes the configuration flag from the box.
  void Save();
  // After the pending changes are dropped: the box from the configuration flag, then the saved
  // local copy merged in, or the server's presets reloaded.
  void Revert();
  // The user toggled the box.
  void OnToggled();

  // The preset key of the kind: a pending change of the preset ticket.
  static const char* PresetKey(int ticketType);
  static bool GetPresetFlag(int ticketType, int ticketId);

 private:
  bool IsWorkflow() const;
  // What Save last wrote: the state the window opened with.
  bool ConfigurationFlag() const;
  // The saved local copy merged (use) or the server's presets reloaded (not use).
  void LoadPreset(bool use);

  CPropertyManager& m_manager;
  const int m_ticketType;
  wxCheckBox* m_checkBox = nullptr;
  std::unique_ptr<CLocalSettingsSubscriber> m_subscriber;
};

#pragma once
// The commands through which a list of workflow presets carries out its menu actions on the
// application model. A command is used once: constructed, given the model, executed, released.
// Without a model it does nothing.
#include <vector>

class IModel;

class IPresetCommand {
 public:
  virtual ~IPresetCommand() = default;
  virtual void SetModel(IModel* model) { m_model = model; }
  virtual void Execute() = 0;
  // Destroys the command.
  virtual void Release() { delete this; }
  // The flag a command that changes the server sets when the model answers that a change did
  // not get through; it is never cleared. It must stay valid until the command has run.
  void SetRefusalFlag(bool* refused) { m_refused = refused; }

 protected:
  IModel* GetModel() const { return m_model; }
  void NoteRefused() {
    if (m_refused) *m_refused = true;
  }

 private:
  IModel* m_model = nullptr;
  bool* m_refused = nullptr;
};

// A command on a list of workflow presets.
class CPresetCommand : public IPresetCommand {
 public:
  CPresetCommand() = default;
  explicit CPresetCommand(const std::vector<int>& ids) : m_ids(ids) {}

  void Execute() override;

 protected:
  virtual void ExecuteCommand(IModel* model) = 0;
  const std::vector<int>& GetIds() const { return m_ids; }

 private:
  std::vector<int> m_ids;
};

#pragma once
// Media-preset operations as command objects: a list builds one, hands it to its command
// handler, which gives it the model, runs it and disposes of it, and reads the result from
// the list's own variables the command was given.
#include <vector>

#include <wx/string.h>

class IModel;

class IMediaPresetCommand {
 public:
  virtual ~IMediaPresetCommand() = default;
  virtual void SetModel(IModel* model) { m_model = model; }
  virtual void Execute() = 0;
  virtual void Release() { delete this; }
  // The flag a command that changes the server sets when the model answers that a change did
  // not get through; it is never cleared. It must stay valid until the command has run.
  void SetRefusalFlag(bool* refused) { m_refused = refused; }

 protected:
  void NoteRefused() {
    if (m_refused) *m_refused = true;
  }

  IModel* m_model = nullptr;

 private:
  bool* m_refused = nullptr;
};

// A command on a list of media presets; without a model it does nothing.
class CMediaPresetCommand : public IMediaPresetCommand {
 public:
  explicit CMediaPresetCommand(const std::vector<int>& ids) : m_ids(ids) {}
  void Execute() override;
  virtual void ExecuteCommand(IModel* model) = 0;

 protected:
  const std::vector<int> m_ids;
};

// Copies every listed preset to the target device.
class Copy2PrinterMediaPresetCommand : public CMediaPresetCommand {
 public:
  Copy2PrinterMediaPresetCommand(const wxString& text, const std::vector<int>& ids, int targetDeviceId)
      : CMediaPresetCommand(ids), m_targetDeviceId(targetDeviceId), m_text(text) {}
  void ExecuteCommand(IModel* model) override;

 private:
  const int m_targetDeviceId;
  const wxString m_text;
};

class CDuplicateMediaPresetCommand : public CMediaPresetCommand {
 public:
  explicit CDuplicateMediaPresetCommand(const std::vector<int>& ids) : CMediaPresetCommand(ids) {}
  void ExecuteCommand(IModel* model) override;
};

// The preset becomes the device's default media preset.
class CSetAsDefaultMediaPresetCommand : public CMediaPresetCommand {
 public:
  CSetAsDefaultMediaPresetCommand(int deviceId, int presetId)
      : CMediaPresetCommand({presetId}), m_deviceId(deviceId) {}
  void ExecuteCommand(IModel* model) override;

 private:
  const int m_deviceId;
};

class CGetMediaPresetNameCommand : public CMediaPresetCommand {
 public:
  CGetMediaPresetNameCommand(int presetId, wxString* name)
      : CMediaPresetCommand({presetId}), m_presetId(presetId), m_name(name) {}
  void ExecuteCommand(IModel* model) override;

 private:
  const int m_presetId;
  wxString* const m_name;
};

// The first preset takes the name, the i-th the name followed by i.
class CRenameMediaPresetCommand : public CMediaPresetCommand {
 public:
  CRenameMediaPresetCommand(const std::vector<int>& ids, const wxString& name)
      : CMediaPresetCommand(ids), m_name(name) {}
  void ExecuteCommand(IModel* model) override;

 private:
  const wxString m_name;
};

// The device's parent printer id; untouched without a model.
class CFetchModelCommand : public IMediaPresetCommand {
 public:
  CFetchModelCommand(int deviceId, int* printerId) : m_deviceId(deviceId), m_printerId(printerId) {}
  void Execute() override;

 private:
  const int m_deviceId;
  int* const m_printerId;
};

// Whether a workflow of the device uses one of the presets; false without a model.
class CIsMediaPresetReferencedCommand : public IMediaPresetCommand {
 public:
  CIsMediaPresetReferencedCommand(int deviceId, const std::vector<int>& ids, bool* referenced)
      : m_referenced(referenced), m_ids(ids), m_deviceId(deviceId) {}
  void Execute() override;

 private:
  bool* const m_referenced;
  const std::vector<int> m_ids;
  const int m_deviceId;
};

// Whether one of the presets is a default media preset; false without a model.
class CMediaPresetListHasDefaultCommand : public IMediaPresetCommand {
 public:
  CMediaPresetListHasDefaultCommand(const std::vector<int>& ids, bool* hasDefault)
      : m_hasDefault(hasDefault), m_ids(ids) {}
  void Execute() override;

 private:
  bool* const m_hasDefault;
  const std::vector<int> m_ids;
};

// Appends the current user's devices of the printer and their names; untouched without a model.
class CModelBasedDeviceListCommand : public IMediaPresetCommand {
 public:
  CModelBasedDeviceListCommand(int printerId, std::vector<int>* ids, std::vector<wxString>* names)
      : m_ids(ids), m_names(names), m_printerId(printerId) {}
  void Execute() override;

 private:
  std::vector<int>* const m_ids;
  std::vector<wxString>* const m_names;
  const int m_printerId;
};

// What a list is given to run its commands.
class IMediaPresetCommandHandler {
 public:
  virtual ~IMediaPresetCommandHandler() = default;
  // Runs the command before it returns and disposes of it; a null command does nothing.
  virtual void HandleCommand(IMediaPresetCommand* command) = 0;
};

// Runs every command against one model.
class CModelMediaPresetCommandHandler : public IMediaPresetCommandHandler {
 public:
  explicit CModelMediaPresetCommandHandler(IModel* model) : m_model(model) {}
  void HandleCommand(IMediaPresetCommand* command) override;

 private:
  IModel* const m_model;
};

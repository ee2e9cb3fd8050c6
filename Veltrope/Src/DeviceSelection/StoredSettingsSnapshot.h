#pragma once
// A printer's stored driver settings as they were when the selector opened: its configuration
// file and its custom ticket files ("CUSTOM_*"), byte for byte. When the selector ends any way
// but OK they go back to these bytes, so that nothing saved from inside it stays.
#include <map>
#include <string>

class ISettara;

class StoredSettingsSnapshot {
 public:
  // Writes the store's pending values first, so that its file holds what the store holds.
  StoredSettingsSnapshot(ISettara& config, std::string configFile);

  // The files as they were, the custom ticket files made since removed, the store read again.
  // False when a file could not be put back (the others are).
  bool Restore();

 private:
  struct StoredFile {
    std::string bytes;
    unsigned mode = 0;
  };

  void Take(const std::string& path);
  bool PutBack(const std::string& path) const;

  ISettara& m_config;
  std::string m_configFile;
  std::string m_folder;
  // Every file the snapshot knows of: the configuration file (when there was one) and the
  // custom ticket files of the folder.
  std::map<std::string, StoredFile> m_files;
};

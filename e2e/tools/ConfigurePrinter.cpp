// veltrope-configure-printer: writes what the settings dialog and the installation leave for an
// installed printer, from the example server's seed: the installation's key pair for the stored
// password (made on first use and named in the data folder's Config.ini), the printer's configuration (server, user, encrypted
// password, device, workflow, media) and a customised workflow ticket; a CUPS queue of the printer
// that the print path stopped for its set-up starts again.
//   veltrope-configure-printer PRINTER EXAMPLES [SERVER]
// The machine root is VELTROPE_PLATFORM_ROOT's.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>
#include <pugixml.hpp>

#include "PasswordProtector.h"
#include "Stallord/PrinterUniqueId.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "platform/ini.h"
#include "platform/text.h"
#include "queue_start.h"
#include "settara/ISettara.h"

namespace {

namespace fs = std::filesystem;

struct SeedTicket {
  int id = -1;
  std::string uniqueId;
  std::string name;
};

// "<type>_<id>.xml" of the seed with the value at `key` ("Workflow/UniqueID") and its name at
// `nameKey`; of several, the one with the lowest id, whatever order the folder lists them in.
SeedTicket ReadSeed(const fs::path& seed, int type, const std::string& key, const std::string& nameKey) {
  SeedTicket found;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(seed, ec)) {
    const std::string name = entry.path().filename().string();
    const std::string prefix = std::to_string(type) + "_";
    if (name.rfind(prefix, 0) != 0 || entry.path().extension() != ".xml") continue;
    pugi::xml_document doc;
    if (!doc.load_file(entry.path().c_str())) continue;
    const pugi::xml_node node = doc.child("ticket").first_element_by_path(key.c_str(), '/');
    if (!node) continue;
    const int id = std::stoi(name.substr(prefix.size()));
    if (found.id >= 0 && found.id < id) continue;
    found.id = id;
    found.uniqueId = node.text().get();
    found.name = doc.child("ticket").first_element_by_path(nameKey.c_str(), '/').text().get();
  }
  return found;
}

bool ReadUser(const fs::path& users, std::string& name, std::string& password) {
  std::ifstream in(users);
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    if (fields >> name >> password) return true;
  }
  return false;
}

bool WritePem(const std::string& path, EVP_PKEY* key, bool isPrivate) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  BIO* bio = BIO_new_fd(fd, BIO_CLOSE);
  if (bio == nullptr) {
    ::close(fd);
    return false;
  }
  const int ok = isPrivate ? PEM_write_bio_PKCS8PrivateKey(bio, key, nullptr, nullptr, 0, nullptr, nullptr)
                           : PEM_write_bio_PUBKEY(bio, key);
  const bool flushed = BIO_flush(bio) == 1 && ::fsync(fd) == 0;
  BIO_free(bio);
  return ok == 1 && flushed;
}

std::string InDataFolder(const std::string& dataFolder, const std::string& name) {
  if (name.empty() || name[0] == '/') return name;
  return dataFolder + name;
}

// The installation's key pair for the stored password. Every printer's password is encrypted
// with it, so an existing pair is kept; a new one is written to temporary files first and
// takes its place only once the printer's configuration is saved (Commit).
class KeyPair {
 public:
  explicit KeyPair(std::string dataFolder) : m_dataFolder(std::move(dataFolder)) {}
  ~KeyPair() { Discard(); }
  KeyPair(const KeyPair&) = delete;
  KeyPair& operator=(const KeyPair&) = delete;

  bool Prepare() {
    const std::string ini = m_dataFolder + "Config.ini";
    m_files = {InDataFolder(m_dataFolder, plat::readIniString(ini, "Login", "PasswordPublicKeyFile", "", 1024)),
               InDataFolder(m_dataFolder, plat::readIniString(ini, "Login", "PasswordPrivateKeyFile", "", 1024))};
    std::error_code ec;
    if (!m_files.publicKeyFile.empty() && !m_files.privateKeyFile.empty() && fs::is_regular_file(m_files.publicKeyFile, ec) &&
        fs::is_regular_file(m_files.privateKeyFile, ec)) {
      return true;
    }
    fs::create_directories(m_dataFolder + "Keys", ec);
    fs::permissions(m_dataFolder + "Keys", fs::perms::owner_all, ec);
    m_files = {m_dataFolder + "Keys/password_public.pem", m_dataFolder + "Keys/password_private.pem"};
    m_fresh = {m_files.publicKeyFile + ".new", m_files.privateKeyFile + ".new"};
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_RSA_gen(2048), EVP_PKEY_free);
    return key && WritePem(m_fresh.publicKeyFile, key.get(), false) && WritePem(m_fresh.privateKeyFile, key.get(), true);
  }

  // The files to encrypt with now.
  PasswordKeyFiles Current() const { return m_fresh.publicKeyFile.empty() ? m_files : m_fresh; }

  // Puts a new pair in place and names it in Config.ini.
  bool Commit() {
    if (m_fresh.publicKeyFile.empty()) return true;
    if (std::rename(m_fresh.privateKeyFile.c_str(), m_files.privateKeyFile.c_str()) != 0 ||
        std::rename(m_fresh.publicKeyFile.c_str(), m_files.publicKeyFile.c_str()) != 0) {
      return false;
    }
    m_fresh = {};
    return SetInstallationValues({{"Login", "PasswordPublicKeyFile", m_files.publicKeyFile},
                                  {"Login", "PasswordPrivateKeyFile", m_files.privateKeyFile}});
  }

  // Config.ini keeps what the installation wrote; the values are set in it.
  bool SetInstallationValues(const std::vector<plat::IniEntry>& values) const {
    const std::string ini = m_dataFolder + "Config.ini";
    std::ifstream in(ini, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), {});
    for (const auto& v : values) text = plat::setIniValue(text, v.section, v.key, v.value);
    return plat::replaceFileContents(ini, text, 0600);
  }

 private:
  void Discard() {
    if (m_fresh.publicKeyFile.empty()) return;
    std::remove(m_fresh.publicKeyFile.c_str());
    std::remove(m_fresh.privateKeyFile.c_str());
    m_fresh = {};
  }

  std::string m_dataFolder;
  PasswordKeyFiles m_files;
  PasswordKeyFiles m_fresh;
};

int Fail(const std::string& message) {
  std::fprintf(stderr, "veltrope-configure-printer: %s\n", message.c_str());
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  // Files below the machine root hold jobs, logs and settings: never world-readable.
  ::umask(027);
  if (argc != 3 && argc != 4) {
    std::fprintf(stderr, "usage: veltrope-configure-printer PRINTER EXAMPLES [SERVER]\n");
    return 2;
  }
  const std::wstring printer = plat::utf8ToWideLenient(argv[1]);
  const fs::path examples = argv[2];
  const std::string server = argc == 4 ? argv[3] : "127.0.0.1";
  const std::string uniqueId = plat::wideToUtf8(stallord::ReadUniqueID(printer));
  if (uniqueId.empty()) {
    std::fprintf(stderr, "veltrope-configure-printer: \"%s\" has no unique id; is it installed?\n", argv[1]);
    return 1;
  }
  const fs::path seed = examples / "server-seed";
  const SeedTicket device = ReadSeed(seed, 7, "Output/Prn/Config/UniqueID", "Output/Prn/Name");
  const SeedTicket workflow = ReadSeed(seed, 2, "Workflow/UniqueID", "Workflow/Name");
  const SeedTicket media = ReadSeed(seed, 17, "MediaPreset/UniqueID", "MediaPreset/Name");
  std::string user, password;
  if (device.id < 0 || workflow.id < 0 || media.id < 0 || !ReadUser(seed / "users.txt", user, password)) {
    std::fprintf(stderr, "veltrope-configure-printer: the seed in %s lacks a device, workflow, media or user\n",
                 seed.c_str());
    return 1;
  }

  const std::string dataFolder = plat::commonAppData() + "/Zantrel/Zantrel Tarvo Vururazir Driver/";
  const std::string printerFolder = dataFolder + uniqueId + "/";
  KeyPair keys(dataFolder);
  if (!keys.Prepare()) return Fail("cannot write the key pair below " + dataFolder);
  std::string cipher;
  MakePasswordProtector(keys.Current())->Encrypt(cipher, password);
  if (cipher.empty()) return Fail("cannot encrypt the password with " + keys.Current().publicKeyFile);

  std::error_code ec;
  fs::create_directories(printerFolder, ec);
  ISettara* config = GetSettara();
  if (!config->Initialize(printerFolder + "Veltrope_Config.xml")) {
    config->Release();
    return Fail("cannot open the configuration of " + std::string(argv[1]));
  }
  config->SetLoginServer(server);
  config->SetLoginUser(user);
  config->SetLoginPassword(cipher);
  config->SetOutputDeviceId(device.id);
  config->SetOutputDeviceUniqueId(device.uniqueId);
  config->SetWorkflowId(workflow.id);
  config->SetWorkflowUniqueId(workflow.uniqueId);
  config->SetMediaId(media.id);
  config->SetMediaUniqueId(media.uniqueId);
  config->SetUseLocalSettings(true, true);
  config->SetLogLevel(5);
  const bool saved = config->Save(true);
  config->Release();
  if (!saved) return Fail("cannot save the configuration of " + std::string(argv[1]) + " (is the disk full?)");
  if (!keys.Commit() || !keys.SetInstallationValues({{"Veltrope", "JobStatusTimeoutSeconds", "30"}}))
    return Fail("cannot name the key pair in " + dataFolder + "Config.ini");
  // The customised workflow the configuration names.
  const std::string workflowFile = printerFolder + "CUSTOM_WRK_" + workflow.uniqueId + ".xml";
  std::ifstream workflowSource(examples / "custom-workflow.xml", std::ios::binary);
  const std::string workflowText((std::istreambuf_iterator<char>(workflowSource)), {});
  if (!workflowSource.is_open() || !plat::replaceFileContents(workflowFile, workflowText, 0600))
    return Fail("cannot write the customised workflow " + workflowFile);

  // A queue the print path stopped for the printer's set-up prints again, as its message said.
  const int started = cupsbackend::startQueuesStoppedForSetUp(argv[1]);

  // The first lines are for a person; the last names the files, for the logs.
  std::printf("printer \"%s\" sends to %s as user %s\n", argv[1], server.c_str(), user.c_str());
  std::printf("  device %d \"%s\" (unique id %s)\n", device.id, device.name.c_str(), device.uniqueId.c_str());
  std::printf("  workflow %d \"%s\" (unique id %s)\n", workflow.id, workflow.name.c_str(), workflow.uniqueId.c_str());
  std::printf("  media %d \"%s\" (unique id %s)\n", media.id, media.name.c_str(), media.uniqueId.c_str());
  if (started > 0) std::printf("  its CUPS queue, stopped for the set-up, prints again\n");
  std::printf("printer unique id %s; configuration %sVeltrope_Config.xml; password stored encrypted with %s\n",
              uniqueId.c_str(), printerFolder.c_str(), keys.Current().publicKeyFile.c_str());
  return 0;
}

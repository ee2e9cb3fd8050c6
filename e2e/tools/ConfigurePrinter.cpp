// veltrope-configure-printer: writes what the settings dialog and the installation leave for an
// installed printer, from the example server's seed: a fresh key pair for the stored password
// (named in the data folder's Config.ini), the printer's configuration (server, user, encrypted
// password, device, workflow, media) and a customised workflow ticket.
//   veltrope-configure-printer PRINTER EXAMPLES [SERVER]
// The machine root is VELTROPE_PLATFORM_ROOT's.
#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>
#include <pugixml.hpp>

#include "PasswordProtector.h"
#include "Stallord/PrinterUniqueId.h"
#include "platform/folders.h"
#include "platform/text.h"
#include "settara/ISettara.h"

namespace {

namespace fs = std::filesystem;

struct SeedTicket {
  int id = -1;
  std::string uniqueId;
};

// "<type>_<id>.xml" of the seed with the value at `key` ("Workflow/UniqueID").
SeedTicket ReadSeed(const fs::path& seed, int type, const std::string& key) {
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
    found.id = std::stoi(name.substr(prefix.size()));
    found.uniqueId = node.text().get();
    return found;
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
  BIO* bio = BIO_new_file(path.c_str(), "w");
  if (bio == nullptr) return false;
  ::chmod(path.c_str(), 0600);
  const int ok = isPrivate ? PEM_write_bio_PKCS8PrivateKey(bio, key, nullptr, nullptr, 0, nullptr, nullptr)
                           : PEM_write_bio_PUBKEY(bio, key);
  BIO_free(bio);
  return ok == 1;
}

// A fresh pair in "<data folder>/Keys", named in the data folder's Config.ini (kept as the
// installation wrote it, the key names added).
bool InstallKeyPair(const std::string& dataFolder, PasswordKeyFiles& files) {
  std::error_code ec;
  fs::create_directories(dataFolder + "Keys", ec);
  fs::permissions(dataFolder + "Keys", fs::perms::owner_all, ec);
  std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_RSA_gen(2048), EVP_PKEY_free);
  files = {dataFolder + "Keys/password_public.pem", dataFolder + "Keys/password_private.pem"};
  if (!key || !WritePem(files.publicKeyFile, key.get(), false) || !WritePem(files.privateKeyFile, key.get(), true))
    return false;
  std::ofstream ini(dataFolder + "Config.ini", std::ios::app);
  ini << "[Login]\r\nPasswordPublicKeyFile=" << files.publicKeyFile << "\r\nPasswordPrivateKeyFile="
      << files.privateKeyFile << "\r\n[Veltrope]\r\nJobStatusTimeoutSeconds=30\r\n";
  return static_cast<bool>(ini);
}

}  // namespace

int main(int argc, char** argv) {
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
  const SeedTicket device = ReadSeed(seed, 7, "Output/Prn/Config/UniqueID");
  const SeedTicket workflow = ReadSeed(seed, 2, "Workflow/UniqueID");
  const SeedTicket media = ReadSeed(seed, 17, "MediaPreset/UniqueID");
  std::string user, password;
  if (device.id < 0 || workflow.id < 0 || media.id < 0 || !ReadUser(seed / "users.txt", user, password)) {
    std::fprintf(stderr, "veltrope-configure-printer: the seed in %s lacks a device, workflow, media or user\n",
                 seed.c_str());
    return 1;
  }

  const std::string dataFolder = plat::commonAppData() + "/Zantrel/Zantrel Tarvo Vururazir Driver/";
  const std::string printerFolder = dataFolder + uniqueId + "/";
  PasswordKeyFiles keys;
  if (!InstallKeyPair(dataFolder, keys)) {
    std::fprintf(stderr, "veltrope-configure-printer: cannot write the key pair below %s\n", dataFolder.c_str());
    return 1;
  }
  std::string cipher;
  MakePasswordProtector(keys)->Encrypt(cipher, password);
  std::error_code ec;
  fs::create_directories(printerFolder, ec);
  ISettara* config = GetSettara();
  if (cipher.empty() || !config->Initialize(printerFolder + "Veltrope_Config.xml")) {
    std::fprintf(stderr, "veltrope-configure-printer: cannot write the configuration of %s\n", argv[1]);
    return 1;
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
  config->Release();
  fs::copy_file(examples / "custom-workflow.xml", printerFolder + "CUSTOM_WRK_" + workflow.uniqueId + ".xml",
                fs::copy_options::overwrite_existing, ec);
  if (ec) {
    std::fprintf(stderr, "veltrope-configure-printer: cannot copy the customised workflow: %s\n", ec.message().c_str());
    return 1;
  }
  std::printf("printer \"%s\" (unique id %s): server %s, user %s, device %d (%s), workflow %d (%s), media %d (%s)\n",
              argv[1], uniqueId.c_str(), server.c_str(), user.c_str(), device.id, device.uniqueId.c_str(), workflow.id,
              workflow.uniqueId.c_str(), media.id, media.uniqueId.c_str());
  std::printf("configuration: %sVeltrope_Config.xml (password stored encrypted with %s)\n", printerFolder.c_str(),
              keys.publicKeyFile.c_str());
  return 0;
}

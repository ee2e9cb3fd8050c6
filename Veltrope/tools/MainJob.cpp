// The README's main job, driver side: sets up one printer as the installer and the settings
// dialog would (a key pair for the stored password, the printer's configuration, a customised
// workflow), then prints a PostScript job through libVeltrope.so's exports.
//   veltrope-main-job <machine root> <examples folder>
// The simulated server must listen on the port DRAVIX_PORT_OVERRIDE names.
#include <dlfcn.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>

#include "PasswordProtector.h"
#include "VeltropeApi.h"
#include "platform/process.h"
#include "settara/ISettara.h"

namespace {

namespace fs = std::filesystem;

// Names the printer's folder and is also the id given to Veltrope_SendJob, so both uses must stay
// equal.
constexpr const char* kPrinterUniqueId = "PRN-EXAMPLE-0001";
constexpr const char* kQueueName = "Example roll printer";

bool WritePem(const std::string& path, EVP_PKEY* key, bool isPrivate) {
  // Creates or empties the file; its mode is narrowed to the owner before the key is written.
  BIO* bio = BIO_new_file(path.c_str(), "w");
  if (bio == nullptr) return false;
  ::chmod(path.c_str(), 0600);
  // The private key is written as PKCS#8 with no cipher, so reading it takes no passphrase.
  const int ok = isPrivate ? PEM_write_bio_PKCS8PrivateKey(bio, key, nullptr, nullptr, 0, nullptr, nullptr)
                           : PEM_write_bio_PUBKEY(bio, key);
  BIO_free(bio);
  return ok == 1;
}

// What the installer does: a fresh key pair and the settings file that names it.
bool InstallKeyPair(const std::string& driverFolder, PasswordKeyFiles& files) {
  std::error_code ec;
  // The folder's error code is not looked at; if the folder is missing, WritePem() fails on
  // opening its file.
  fs::create_directories(driverFolder + "Keys", ec);
  fs::permissions(driverFolder + "Keys", fs::perms::owner_all, ec);
  // Null when the generation fails, which the test before the first WritePem() catches. The
  // unique_ptr frees the key on every return.
  std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_RSA_gen(2048), EVP_PKEY_free);
  // These are full paths, while Config.ini below names the same files relative to the driver
  // folder; rename them in both places.
  files = {driverFolder + "Keys/password_public.pem", driverFolder + "Keys/password_private.pem"};
  if (!key || !WritePem(files.publicKeyFile, key.get(), false) || !WritePem(files.privateKeyFile, key.get(), true))
    return false;
  FILE* ini = std::fopen((driverFolder + "Config.ini").c_str(), "w");
  if (ini == nullptr) return false;
  std::fprintf(ini,
               "[Login]\nPasswordPublicKeyFile=Keys/password_public.pem\n"
               "PasswordPrivateKeyFile=Keys/password_private.pem\n"
               "[Veltrope]\nJobStatusTimeoutSeconds=30\n");
  // Buffered text may reach the disk only on closing, so a full disk can show up here.
  return std::fclose(ini) == 0;
}

// What the settings dialog leaves behind: the printer's configuration and a customised workflow.
bool ConfigurePrinter(const std::string& printerFolder, const std::string& examples, const PasswordKeyFiles& keys) {
  std::error_code ec;
  fs::create_directories(printerFolder, ec);
  ISettara* config = GetSettara();
  if (!config->Initialize(printerFolder + "Veltrope_Config.xml")) return false;
  config->SetLoginServer("127.0.0.1");
  config->SetLoginUser("operator");
  std::string cipher;
  // The outcome is judged by cipher: if it is still empty, the return at the end reports failure.
  MakePasswordProtector(keys)->Encrypt(cipher, "s3cret-pw");
  config->SetLoginPassword(cipher);
  config->SetOutputDeviceId(7);
  config->SetOutputDeviceUniqueId("DEV-UID-0007");
  config->SetWorkflowId(3);
  config->SetWorkflowUniqueId("WF-UID-0003");
  config->SetMediaId(5);
  config->SetMediaUniqueId("MP-UID-0005");
  config->SetUseLocalSettings(true, true);
  config->Release();
  // The file name carries the workflow's unique id set above, WF-UID-0003; change the two
  // together.
  fs::copy_file(examples + "/custom-workflow.xml", printerFolder + "CUSTOM_WRK_WF-UID-0003.xml",
                fs::copy_options::overwrite_existing, ec);
  // copy_file() has replaced the error of create_directories(), so ec now tells about the copy,
  // which also fails if the folder is missing.
  return !ec && !cipher.empty();
}

// Widens char by char without decoding, so the text must be plain ASCII.
std::wstring Wide(const std::string& text) { return std::wstring(text.begin(), text.end()); }

}  // namespace

// Exits with 2 on wrong usage, 1 when a step fails and 0 when the library returns VR_SUCCESS.
int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: veltrope-main-job <machine root> <examples folder>\n");
    return 2;
  }
  // Made absolute because it goes into the environment and into every path below; the variable is
  // set before the settings code and the library run.
  const std::string root = fs::absolute(argv[1]).string();
  const std::string examples = argv[2];
  ::setenv("VELTROPE_PLATFORM_ROOT", root.c_str(), 1);
  // Both folders end in a slash, since the helpers append file names directly.
  const std::string driverFolder = root + "/ProgramData/Zantrel/Zantrel Tarvo Vururazir Driver/";
  const std::string printerFolder = driverFolder + kPrinterUniqueId + "/";
  PasswordKeyFiles keys;
  // The order matters: ConfigurePrinter() encrypts with the key files that InstallKeyPair() has
  // just written, and is skipped when that failed.
  if (!InstallKeyPair(driverFolder, keys) || !ConfigurePrinter(printerFolder, examples, keys)) {
    std::fprintf(stderr, "veltrope-main-job: cannot set up the printer below %s\n", root.c_str());
    return 1;
  }
  const std::string job = root + "/spool/example-job.ps";
  std::error_code ec;
  fs::create_directories(root + "/spool", ec);
  fs::copy_file(examples + "/job.ps", job, fs::copy_options::overwrite_existing, ec);
  if (ec) {
    std::fprintf(stderr, "veltrope-main-job: cannot copy the example job: %s\n", ec.message().c_str());
    return 1;
  }

  const std::string self = plat::selfPath();
  // Looks beside this program: /opt/v/tool gives /opt/v/libVeltrope.so. Without a slash, npos + 1
  // wraps to 0 and the bare library name remains.
  const std::string library = self.substr(0, self.rfind('/') + 1) + "libVeltrope.so";
  // RTLD_NOW resolves the functions at load time, so an unresolved one is reported here and not in
  // the middle of the job.
  void* handle = ::dlopen(library.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) {
    std::fprintf(stderr, "veltrope-main-job: %s\n", ::dlerror());
    return 1;
  }
  auto initialize = reinterpret_cast<PFN_Veltrope_Initialize>(::dlsym(handle, "Veltrope_Initialize"));
  auto sendJob = reinterpret_cast<PFN_Veltrope_SendJob>(::dlsym(handle, "Veltrope_SendJob"));
  auto cleanup = reinterpret_cast<PFN_Veltrope_Cleanup>(::dlsym(handle, "Veltrope_Cleanup"));
  if (initialize == nullptr || sendJob == nullptr || cleanup == nullptr) {
    std::fprintf(stderr, "veltrope-main-job: the library lacks its exports\n");
    return 1;
  }
  initialize(nullptr);
  // Named variables keep the buffers behind the c_str() pointers alive during the call.
  const std::wstring uid = Wide(kPrinterUniqueId), file = Wide(job), queue = Wide(kQueueName);
  const int result = sendJob(nullptr, uid.c_str(), file.c_str(), 0, 0, queue.c_str());
  // Cleanup comes before dlclose(), after which the three function pointers are no longer valid.
  cleanup(nullptr);
  ::dlclose(handle);
  std::printf("Veltrope_SendJob(%s, %s) = %d (%s)\n", kPrinterUniqueId, job.c_str(), result,
              result == VR_SUCCESS ? "sent and taken by the server" : "failed");
  std::printf("driver log folder: %sLog\n", driverFolder.c_str());
  return result == VR_SUCCESS ? 0 : 1;
}

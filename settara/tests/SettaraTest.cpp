// The configuration store, loaded the way a caller loads it.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <mutex>
#include <thread>

#include "Quillet/Quillet.h"
#include "TempFolder.h"
#include "TicketTestUtil.h"
#include "settara/ISettara.h"

namespace {

// The log callback appends under the mutex, and both searches take the same mutex, so lines may
// arrive while a test is looking.
struct CapturedLines {
  std::mutex mutex;
  std::vector<std::pair<int, std::string>> lines;
  // Matches only the end of a line, so anything the logger puts in front of the message is
  // ignored, but the level must be equal. The size test comes first because the subtraction is
  // unsigned: a 4-character message in a 10-character line is compared from position 6, while a
  // longer message would wrap around.
  bool Has(int level, const std::string& message) {
    std::lock_guard<std::mutex> lock(mutex);
    for (const auto& [l, text] : lines)
      if (l == level && text.size() >= message.size() && text.compare(text.size() - message.size(), message.size(), message) == 0)
        return true;
    return false;
  }
  // Looks at every level and any position, which makes it the right check for text that must not
  // appear at all.
  bool Contains(const std::string& fragment) {
    std::lock_guard<std::mutex> lock(mutex);
    for (const auto& line : lines)
      if (line.second.find(fragment) != std::string::npos) return true;
    return false;
  }
};

// Loads the library once for the whole suite. Each test then fetches the store, works on a config
// path in its own temporary folder, and gives the store back in TearDown.
class SettaraLibrary : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    const std::string folder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    // Takes the library from the folder of the running test program, whatever the working
    // directory is. RTLD_NOW makes a missing symbol fail here and not in the middle of a test.
    library = dlopen((folder + "/libSettara.so").c_str(), RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(library, nullptr) << dlerror();
    getSettara = reinterpret_cast<GetSettaraFunction>(dlsym(library, "GetSettara"));
    ASSERT_NE(getSettara, nullptr);
  }
  void SetUp() override {
    Quillet::InitParams params;
    // The callback holds a pointer to this fixture, so it must be unbound before the fixture goes
    // away; TearDown does that.
    params.log = [this](int level, const char* text) {
      std::lock_guard<std::mutex> lock(captured.mutex);
      captured.lines.emplace_back(level, text);
    };
    params.isEnabled = [](int) { return true; };
    // Maps each level to itself, so the numbers given to Has, such as 6 and 1, are the levels the
    // store logged with.
    for (int i = 0; i < Quillet::kLevelCount; ++i) params.levelMap[i] = i;
    Quillet::ILogger::getInstance()->init(params);
    store = getSettara();
    ASSERT_NE(store, nullptr);
  }
  void TearDown() override {
    // Released before the logger is unbound, so lines written while the store closes are still
    // captured. A test that has already released the store sets the pointer to null to skip this.
    if (store) store->Release();
    Quillet::ILogger::getInstance()->unbind();
  }
  // What the file holds, read with a ticket of the test's own.
  T FileTicket() {
    // The returned T only borrows the ticket. It is valid until the next call of FileTicket or a
    // reset of fileTicket.
    fileTicket.reset(CreateTicket(path.c_str()));
    return T{fileTicket.get()};
  }

  static inline void* library = nullptr;
  static inline GetSettaraFunction getSettara = nullptr;
  CapturedLines captured;
  ISettara* store = nullptr;
  TempFolder dir;
  // Must stay declared after dir, because members are initialized in order of declaration and this
  // one calls dir.File.
  const std::string path = dir.File("Veltrope_Config.xml");
  TicketPtr fileTicket;
};

// There are two sets of defaults: mostly -1 before Initialize, and values such as log level 3 and
// log mode 1 once a file name is known, even if the file does not exist.
TEST_F(SettaraLibrary, DefaultsBeforeAndAfterInitializeOnAMissingFile) {
  EXPECT_EQ(store->GetLogLevel(), -1);
  EXPECT_EQ(store->GetLogMode(), -1);
  EXPECT_EQ(store->GetMeasure(), -1);
  EXPECT_EQ(store->GetMeasureUnitName(), "Millimeters");
  EXPECT_FALSE(store->GetTesmarin());
  EXPECT_EQ(store->GetScreenproofId(), -1);
  EXPECT_EQ(store->GetProductVersion(), -1.0);
  // Four different start values show which outputs are touched. Without a file x and y keep 11 and
  // 12 while w and h become 0; after Initialize all four are 0.
  int x = 11, y = 12, w = 13, h = 14;
  store->GetMarquillWindowRect(x, y, w, h);
  EXPECT_EQ(std::vector<int>({x, y, w, h}), std::vector<int>({11, 12, 0, 0}));
  store->SetLoginServer("ignored");  // no file: nothing happens, no line
  EXPECT_FALSE(captured.Contains("Login Server is set to"));

  EXPECT_TRUE(store->Initialize(path));
  EXPECT_TRUE(captured.Has(6, "Config File name for Qorvik Marquill is " + path));
  EXPECT_FALSE(store->ConfigFileExists());
  EXPECT_EQ(store->GetLogLevel(), 3);
  EXPECT_EQ(store->GetLogMode(), 1);
  // The measure stays -1 even after Initialize, and the unit name falls back to Millimeters for
  // it.
  EXPECT_EQ(store->GetMeasure(), -1);
  EXPECT_EQ(store->GetMeasureUnitName(), "Millimeters");
  EXPECT_TRUE(store->GetTesmarin());
  EXPECT_EQ(store->GetScreenproofId(), 0);
  EXPECT_EQ(store->GetProductVersion(), 0.0);
  EXPECT_EQ(store->GetLoginUser(), "");
  EXPECT_EQ(store->GetLaunchMode(), 0);
  EXPECT_FALSE(store->GetLaunchDunmere());
  store->GetMarquillWindowRect(x, y, w, h);
  EXPECT_EQ(std::vector<int>({x, y, w, h}), std::vector<int>({0, 0, 0, 0}));
}

TEST_F(SettaraLibrary, SettersWriteTheirKeysAndLogLines) {
  ASSERT_TRUE(store->Initialize(path));
  store->SetLoginServer("rip.example");
  store->SetOutputDeviceId(42);
  store->SetProductVersion(7.5);
  // The first argument picks the key and the second is the value. With false the flag lands under
  // Veltrope/Media, and the Workflow key stays absent, as the file check below confirms.
  store->SetUseLocalSettings(false, true);
  store->SetScreenproof("/profiles/a.icc");
  EXPECT_EQ(store->GetScreenproofId(), 0);  // a text does not read as an int
  store->SetScreenproofId(5);                 // the same key, now an int
  EXPECT_EQ(store->GetScreenproof(), "");
  EXPECT_EQ(store->GetScreenproofId(), 5);
  store->SetLogLevel(4);
  // The negative width of -5 reads back as 0, while the other three numbers come back unchanged.
  store->SetQorvikWindowRect(1, 2, -5, 7);
  int x = 0, y = 0, w = 0, h = 0;
  store->GetQorvikWindowRect(x, y, w, h);
  EXPECT_EQ(std::vector<int>({x, y, w, h}), std::vector<int>({1, 2, 0, 7}));
  EXPECT_TRUE(store->GetUseLocalSettings(false));
  EXPECT_FALSE(store->GetUseLocalSettings(true));
  EXPECT_TRUE(captured.Has(6, "Login Server is set to rip.example"));
  EXPECT_TRUE(captured.Has(6, "Veltrope output Device ID is set to 42"));
  EXPECT_TRUE(captured.Has(6, "Zantrel Tarvo Product version is set to 7.500000"));
  EXPECT_TRUE(captured.Has(6, "Veltrope is configured to use local Media settings"));
  EXPECT_TRUE(captured.Has(6, "Screen Proof ID is set to 5"));
  EXPECT_TRUE(store->Save(false));

  T file = FileTicket();
  EXPECT_EQ(file.Int("Veltrope/OutputDevice/ID"), 42);
  EXPECT_EQ(file.Int("Veltrope/Media/UseLocalSettings"), 1);
  // Asking with STICKET_TYPE_NONE and no output only tests whether the key is there.
  EXPECT_FALSE(file.Get("Veltrope/Workflow/UseLocalSettings", STICKET_TYPE_NONE, nullptr));
  EXPECT_EQ(file.Int("Log/Level"), 4);
  std::string server;
  EXPECT_TRUE(file.a->GetString("Login/Server", server));
  EXPECT_EQ(server, "rip.example");

  // Option/Tesmarin written as 0 reads false; any other value true.
  file.SetInt("Option/Tesmarin", 0);
  // The test's ticket has to be gone before the store opens the file again, so that the 0 is on
  // disk by then. The release that follows must not put the store's older copy over it.
  fileTicket.reset();
  store->Release();
  store = getSettara();
  ASSERT_TRUE(store->Initialize(path));
  EXPECT_FALSE(store->GetTesmarin());
}

TEST_F(SettaraLibrary, MeasureUnits) {
  ASSERT_TRUE(store->Initialize(path));
  struct Unit {
    int value;
    const char* name;
  };
  // The values 0 to 4 have names. 5 and -1 have none and give Millimeters, yet GetMeasure still
  // returns the number exactly as it was set.
  for (const Unit& u : {Unit{0, "Millimeters"}, Unit{1, "Centimeters"}, Unit{2, "Inches"}, Unit{3, "Meters"},
                        Unit{4, "Feet"}, Unit{5, "Millimeters"}, Unit{-1, "Millimeters"}}) {
    store->SetMeasure(u.value);
    EXPECT_EQ(store->GetMeasure(), u.value);
    EXPECT_EQ(store->GetMeasureUnitName(), u.name) << u.value;
  }
  store->SetMeasure(2);
  // The name setter only stores its text under Locale/MeasureUnit. The getter goes by the number,
  // so with measure 2 it still answers Inches, although the file says Feet.
  store->SetMeasureUnitName("Feet");
  EXPECT_EQ(store->GetMeasureUnitName(), "Inches");
  EXPECT_TRUE(captured.Has(6, "Zantrel Tarvo Local measurement unit is set to 2"));
  EXPECT_TRUE(captured.Has(6, "Zantrel Tarvo current Measurement unit is set to Feet"));
  ASSERT_TRUE(store->Save(false));
  T file = FileTicket();
  std::string text;
  EXPECT_TRUE(file.a->GetString("Locale/Measure_Values", text));
  EXPECT_EQ(text, "Possible Values are :-0 for mm,1 for cm,2 for Inches,3 for Meter,4 for Foot");
  EXPECT_TRUE(file.a->GetString("Locale/MeasureUnit", text));
  EXPECT_EQ(text, "Feet");
}

TEST_F(SettaraLibrary, SetDefaults) {
  ASSERT_TRUE(store->Initialize(path));
  // Set to true first, so the false read after SetDefaults shows that the defaults overwrite a
  // value and do not just fill gaps.
  store->SetTraceErrorRequired(true);
  store->SetDefaults(3);
  EXPECT_EQ(store->GetLanguageId(), 3);
  EXPECT_EQ(store->GetProductName(), "Varnock_Zantrel_Tarvo");
  EXPECT_EQ(store->GetProductVersion(), 7.0);
  EXPECT_FALSE(store->GetTraceErrorRequired());
  EXPECT_TRUE(captured.Has(6, "Zantrel Tarvo language is set to 3"));
  EXPECT_TRUE(captured.Has(6, "Product name is set to Varnock_Zantrel_Tarvo"));
  // There is no Save call before this: Uninitialize writes the file itself.
  ASSERT_TRUE(store->Uninitialize());
  T file = FileTicket();
  EXPECT_EQ(file.Int("Product/TraceErrorRequired"), 0);
}

TEST_F(SettaraLibrary, InitializeKeepsTheFirstFileAndLogsAnEmptyPath) {
  const std::string other = dir.File("Other.xml");
  ASSERT_TRUE(store->Initialize(path));
  // An empty path on an open store is not a failure. The call returns true, leaves a line at level
  // 1 and keeps the current file.
  EXPECT_TRUE(store->Initialize(""));
  EXPECT_TRUE(captured.Has(1, "Config File name for Qorvik Marquill is  is empty"));
  // Accepted, but the open store stays with its first file: the user set next ends up in path, and
  // Other.xml is not created. The new name counts only after Uninitialize.
  EXPECT_TRUE(store->Initialize(other));
  store->SetLoginUser("anna");
  EXPECT_TRUE(captured.Has(6, "Login user name is set to anna"));
  EXPECT_TRUE(store->Uninitialize());
  EXPECT_TRUE(Exists(path));
  EXPECT_FALSE(Exists(other));
  // After Uninitialize the store opens the last path it was given.
  EXPECT_TRUE(store->Initialize(""));
  // The store now reads Other.xml, which does not exist, so the user saved in the first file is
  // not found.
  EXPECT_EQ(store->GetLoginUser(), "");
}

TEST_F(SettaraLibrary, OnlyTheRectangleSettersLeaveTheStoreClean) {
  ASSERT_TRUE(store->Initialize(path));
  store->SetMarquillWindowRect(1, 2, 3, 4);
  store->SetQorvikWindowRect(1, 2, 3, 4);
  // Returns true although nothing is written: with false, a save that has no recorded change
  // counts as done.
  EXPECT_TRUE(store->Save(false));
  EXPECT_FALSE(Exists(path));  // nothing asked the ticket to save
  EXPECT_TRUE(store->Uninitialize());
  EXPECT_TRUE(Exists(path));  // the forced save writes them

  ASSERT_TRUE(store->Initialize(path));
  store->SetMediaWhitePoint(true);  // every other setter marks the store changed
  EXPECT_TRUE(store->Save(false));
  EXPECT_EQ(FileTicket().Int("Option/MediaWhitePoint"), 1);
}

TEST_F(SettaraLibrary, PasswordBytesRoundTripAndNeverReachALine) {
  // Nine bytes, with the length given because the second one is zero. The literal is split after
  // \x01 and \xFF, as a hex escape would otherwise swallow the c and the e that follow.
  const std::string secret("s\0e\x01" "cr\xFF" "et", 9);
  ASSERT_TRUE(store->Initialize(path));
  store->SetLoginPassword(secret);
  EXPECT_EQ(store->GetLoginPassword(), secret);
  // Ends the object and fetches a new one, so the second read of the password must come from the
  // file and not from memory.
  store->Release();
  store = getSettara();
  ASSERT_TRUE(store->Initialize(path));
  EXPECT_EQ(store->GetLoginPassword(), secret);
  struct stat st {};
  ASSERT_EQ(::stat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);  // readable by its owner only
  EXPECT_FALSE(captured.Contains("cr\xFF"));
  EXPECT_FALSE(captured.Contains("Password"));
  store->SetLoginPassword("");
  EXPECT_EQ(store->GetLoginPassword(), "");
}

TEST_F(SettaraLibrary, ReleaseGivesAFreshObjectAndSavesTheFile) {
  ASSERT_TRUE(store->Initialize(path));
  store->SetPrinterName("Printer A");
  // A registered client does not keep the object alive: the single Release below still saves and
  // ends it.
  store->RegisterClient(this);
  store->Release();
  EXPECT_NE(ReadFile(path).find("Printer A"), std::string::npos);
  store = getSettara();
  EXPECT_EQ(store->GetPrinterName(), "");  // nothing carried over
  EXPECT_EQ(store->GetLogLevel(), -1);
  ASSERT_TRUE(store->Initialize(dir.File("second.xml")));
  EXPECT_EQ(store->GetPrinterName(), "");
}

// An id whose number element holds text reads as 0; a save keeps the text, never that 0, until
// an id is set.
TEST_F(SettaraLibrary, AnIdThatIsNoNumberKeepsItsTextThroughASave) {
  // Writes the file by hand, since SetMediaId cannot put text into an element marked as int. The
  // Workflow ID is the control, a proper number that must keep its type.
  std::ofstream(path, std::ios::binary)
      << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<ticket>\r\n\t<Veltrope>\r\n"
         "\t\t<Media>\r\n\t\t\t<ID type=\"int\">seven</ID>\r\n\t\t</Media>\r\n"
         "\t\t<Workflow>\r\n\t\t\t<ID type=\"int\">4</ID>\r\n\t\t</Workflow>\r\n"
         "\t</Veltrope>\r\n</ticket>\r\n";
  ASSERT_TRUE(store->Initialize(path));
  store->SetPrinterName("Printer A");
  ASSERT_TRUE(store->Save(true));
  const std::string saved = ReadFile(path);
  // The saved type changes from int to string, so that it agrees with the text that is kept.
  EXPECT_NE(saved.find("<ID type=\"string\">seven</ID>"), std::string::npos) << saved;
  EXPECT_NE(saved.find("<ID type=\"int\">4</ID>"), std::string::npos) << saved;
  // Setting an id replaces the kept text, and Release writes the element as an int again.
  store->SetMediaId(2);
  store->Release();
  store = nullptr;
  EXPECT_NE(ReadFile(path).find("<ID type=\"int\">2</ID>"), std::string::npos) << ReadFile(path);
}

TEST_F(SettaraLibrary, GetSettaraFromTwoThreadsGivesOneObject) {
  // The store from SetUp has to go first, or both threads would simply find the existing object
  // and creation would not be put to the test.
  store->Release();
  store = nullptr;
  // Each thread writes only its own slot, and both are read after the joins, so no lock is needed.
  ISettara* seen[2] = {};
  std::thread a([&] { seen[0] = getSettara(); });
  std::thread b([&] { seen[1] = getSettara(); });
  a.join();
  b.join();
  EXPECT_NE(seen[0], nullptr);
  EXPECT_EQ(seen[0], seen[1]);
  // Hands the object to TearDown, which releases it once although it was fetched twice.
  store = seen[0];
}

TEST_F(SettaraLibrary, SaveReportsAFailedWrite) {
  ASSERT_TRUE(store->Initialize(path));
  store->SetLoginUser("anna");
  // A folder occupies the temporary name that a save writes to, so the file cannot be created
  // there. Unlike removed write permission, this also stops a test run as root.
  ASSERT_EQ(::mkdir((path + ".tmp").c_str(), 0700), 0);
  EXPECT_FALSE(store->Save(false));
  // The forced save meets the same obstacle, and its failure comes back as the result of
  // Uninitialize.
  EXPECT_FALSE(store->Uninitialize());
  EXPECT_TRUE(captured.Contains("STICKET_FILE cannot create"));
  ::rmdir((path + ".tmp").c_str());
}

}  // namespace

// A store of its own reads and writes its file without rebinding the process-wide one.
TEST(SettaraOwnStore, CreateSettaraGivesAStoreApartFromTheProcessWideOne) {
  const std::string folder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
  void* library = dlopen((folder + "/libSettara.so").c_str(), RTLD_NOW | RTLD_LOCAL);
  ASSERT_NE(library, nullptr) << dlerror();
  const auto get = reinterpret_cast<GetSettaraFunction>(dlsym(library, "GetSettara"));
  const auto create = reinterpret_cast<ISettara* (*)()>(dlsym(library, "CreateSettara"));
  ASSERT_NE(get, nullptr);
  ASSERT_NE(create, nullptr);
  TempFolder dir;
  ISettara* shared = get();
  ASSERT_TRUE(shared->Initialize(dir.File("a.xml")));
  shared->SetLoginUser("anna");
  // The caller owns what CreateSettara returns and has to release it. Two calls give two separate
  // objects, so releasing one leaves the other usable.
  ISettara* own = create();
  ASSERT_NE(own, nullptr);
  EXPECT_NE(own, shared);
  ISettara* another = create();
  ASSERT_NE(another, nullptr);
  EXPECT_NE(another, own);
  another->Release();
  // The path b.xml must reach this store alone. If it rebound the shared one, the user read from
  // that below would no longer be anna.
  ASSERT_TRUE(own->Initialize(dir.File("b.xml")));
  own->SetLoginUser("bert");
  EXPECT_EQ(shared->GetLoginUser(), "anna");
  EXPECT_EQ(own->GetLoginUser(), "bert");
  own->Release();
  EXPECT_EQ(get(), shared) << "releasing the own store leaves the shared one";
  EXPECT_EQ(shared->GetLoginUser(), "anna");
  shared->Release();
}

// Output file names of the simulated server's jobs: naming patterns, token values, extensions by
// printer model and the job-folder models' server writes.
#include <cstdlib>
#include <ctime>
#include <stdexcept>
#include <string>
#include <vector>

#include "Adapter/TicketTypes.h"
#include "HelperClass/FileNameGenerator.h"
#include "HelperClass/TextHelpers.h"
#include "SeededServerFixture.h"

namespace {

// The seed's devices: 1 on a network port, 2 on a port of type 512; both serve printer 4401.
constexpr int kNetworkDevice = 1;
// Jobs on this device ignore the caller's pattern and take the fixed one.
constexpr int kPort512Device = 2;
// The job that SetUp creates for each test, on the network device and with the file name
// Poster.pdf.
constexpr int kPoster = 1234;
// Local time is UTC+3:30 here, so a date taken in UTC shows.
const char kZone[] = "<+0330>-3:30";
// 12600 seconds. The sign in the zone text is the opposite of the usual one: POSIX counts hours
// west of Greenwich, so -3:30 there lies east and is added here.
constexpr std::time_t kZoneOffset = 3 * 3600 + 30 * 60;

// Gives each test a fixed time zone, a standard job and helpers that put jobs and devices on the
// simulated server. One generator is reused and pointed at a different job by For.
class FileNames : public SeededServerFixture {
 protected:
  void SetUp() override {
    SeededServerFixture::SetUp();
    const char* zone = std::getenv("TZ");
    // Copied at once, because the setenv below may invalidate the pointer from getenv.
    m_OldZone = zone ? zone : "";
    // Kept apart from the text, since an empty TZ and an unset one mean different things and
    // TearDown has to restore the right one.
    m_HadZone = zone != nullptr;
    setenv("TZ", kZone, 1);
    tzset();
    Job(kPoster, kNetworkDevice, "Poster.pdf");
  }
  void TearDown() override {
    if (m_HadZone)
      setenv("TZ", m_OldZone.c_str(), 1);
    else
      unsetenv("TZ");
    // The C library keeps the zone it last read, so a change to the variable is followed by tzset
    // here as in SetUp.
    tzset();
    SeededServerFixture::TearDown();
  }

  void Job(int id, int device, const std::string& fileName) {
    SetText(TT_JOB, id, "Input/Filename", fileName);
    SetInt(TT_JOB, id, "Workflow/ConnectedPrinter/ID", device);
    // -1 marks a job of its own. Tests that need a child overwrite this with the parent's id.
    SetInt(TT_JOB, id, "General/ParentID", -1);
  }
  // A device whose only printer entry is a printer-information ticket of the model.
  void Device(int id, int portType, int model) {
    SetInt(TT_OUTPUTDEVICE, id, "Port/Type", portType);
    // The device lists itself as its only child, so the model is looked up in the
    // printer-information ticket with the same id.
    SetNumbers<int>(TT_OUTPUTDEVICE, id, "Output/Prn/Info/Child/IDs", {id});
    SetInt(TT_PRINTERINFO, id, "Output/Prn/Info/Manufacturer/PrnID", model);
  }

  // Logs in and points the generator at the job.
  CFileNameGenerator& For(int jobId) {
    // The login waits until the first use, so a test can put its tickets on the server before
    // that.
    if (!m_App) LogIn();
    m_Generator.SetTicket(m_App->GetContainer(), TT_JOB, jobId);
    // It is the same object for each call: a reference kept from an earlier For follows the job of
    // the latest one.
    return m_Generator;
  }

  CFileNameGenerator m_Generator;

 private:
  std::string m_OldZone;
  bool m_HadZone = false;
};

std::string Utf8(const wxString& text) { return text.utf8_string(); }

// The 14-digit local date of a time in the fixed zone.
std::string ZoneDate(std::time_t t) {
  // Shifting the time and then converting it as UTC gives local digits without reading TZ, so the
  // expected date does not depend on the setting under test.
  const std::time_t shifted = t + kZoneOffset;
  std::tm tm{};
  gmtime_r(&shifted, &tm);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d%H%M%S", &tm);
  return text;
}

// ---- names

TEST_F(FileNames, EmptyPatternExpandsTheDefaultOneInLocalTime) {
  CFileNameGenerator& generator = For(kPoster);
  // The clock may move on while the name is built, so its date is checked against a time taken
  // before and one taken after.
  const std::string before = ZoneDate(std::time(nullptr));
  const std::string name = Utf8(generator.GenerateOutputFileName(""));
  const std::string after = ZoneDate(std::time(nullptr));
  // The page stays a literal %s, to be filled in by whoever prints the pages.
  const std::string head = "001_Poster_1234_T1_P%s_";
  // 14 is the length of year, month, day, hour, minute and second written without separators.
  ASSERT_EQ(name.size(), head.size() + 14) << name;
  EXPECT_EQ(name.substr(0, head.size()), head);
  const std::string date = name.substr(head.size());
  // Comparing as text works because both have the same number of digits, with the largest unit
  // first.
  EXPECT_GE(date, before);
  EXPECT_LE(date, after);
}

// The given "%work" and "%jobid" are ignored for these jobs. On the network device, in contrast,
// GetDefaultPattern returns a pattern that is not empty unchanged.
TEST_F(FileNames, JobOnPort512OrWithoutDeviceTakesTheFixedPattern) {
  Job(1235, kPort512Device, "Poster.pdf");
  SetInt(TT_JOB, 1235, "System/PrintProcessCounter", 4);
  Job(1236, -1, "Poster.pdf");
  // Order 001, job Poster, page %s, tile 1, job id 1235 and the counter 4, in the order of the
  // fixed pattern.
  EXPECT_EQ(For(1235).GenerateOutputFileName("%work"), "001_Poster_P%s_T1_1235_4");
  EXPECT_EQ(For(1235).GetDefaultPattern(""), "%order_%job_%p_%t_%jobid_%count");
  EXPECT_EQ(For(1236).GenerateOutputFileName("%jobid"), "001_Poster_P%s_T1_1236_0") << "no device";
  EXPECT_EQ(For(kPoster).GetDefaultPattern("%cm"), "%cm");
}

// The name usually comes from the file name without folder and last extension. File type 4096
// takes the title instead, extension included, and falls back on the whole file name. The
// internal-name flag takes the title without its extension, and the special job type takes the
// tile's file name.
TEST_F(FileNames, JobNames) {
  struct Case {
    std::string fileName, title;
    int fileType, internalName, special;
    std::string tileFileName, expected;
  } const cases[] = {
      {"100%.tif", "", 1, 0, 0, "", "100%%"},
      {"50%%.tif", "", 1, 0, 0, "", "50%%"},
      {".hidden.ps", "", 1, 0, 0, "", "hidden"},
      {"C:\\jobs\\Poster.pdf", "", 1, 0, 0, "", "Poster"},
      {"/spool/a.b.ps", "", 1, 0, 0, "", "a.b"},
      {"Nest.ps", "Sheet.v2.pdf", 4096, 0, 0, "", "Sheet.v2.pdf"},
      {"Nest.ps", "", 4096, 0, 0, "", "Nest.ps"},
      {"file.ps", "Report.pdf", 1, 1, 0, "", "Report"},
      {"file.ps", "Report.pdf", 1, 0, 0, "", "file"},
      {"file.ps", "", 1, 0, 1, "tiles/Part 2.ps", "Part 2"},
      {"x%t.ps", "", 1, 0, 0, "", "x%%t"},
      {"Nest.ps", "..\\..\\x", 4096, 0, 0, "", "...x"},
      {"Nest.ps", "a:b*c?d", 4096, 0, 0, "", "abcd"},
  };
  // Ids run in step with the table: the first loop stores all jobs, and the second starts again at
  // 2000 and reads them in the same order.
  int id = 2000;
  for (const Case& c : cases) {
    Job(id, kNetworkDevice, c.fileName);
    if (!c.title.empty()) SetText(TT_JOB, id, "Input/Title", c.title);
    SetInt(TT_JOB, id, "Input/FileType", c.fileType);
    if (c.internalName) SetInt(TT_JOB, id, "Output/File/InternalName", c.internalName);
    if (c.special) SetInt(TT_JOB, id, "Input/SpecialJobType", c.special);
    if (!c.tileFileName.empty()) SetText(TT_JOB, id, "Input/TileFilename", c.tileFileName);
    ++id;
  }
  id = 2000;
  for (const Case& c : cases) {
    EXPECT_EQ(Utf8(For(id).GenerateOutputFileName("%job")), c.expected) << c.fileName << " / " << c.title;
    ++id;
  }
}

// A value put in for a token must not act as a format or as a folder: its percent sign is doubled
// and its backslash removed. A backslash in the pattern itself stays.
TEST_F(FileNames, InsertedValuesAreNeitherFormatsNorPaths) {
  SetText(TT_JOB, kPoster, "Workflow/Name", "50% off\\proofs");
  CFileNameGenerator& generator = For(kPoster);
  EXPECT_EQ(generator.GetJobName(), "Poster");
  EXPECT_EQ(generator.GenerateOutputFileName("%work"), "50%% offproofs");
  EXPECT_EQ(generator.GenerateOutputFileName("sub\\%job_%p"), "sub\\Poster_P%s") << "the pattern's own";
  // The longer token has to win where two begin alike, since taking %job first would leave "id" in
  // the text.
  EXPECT_EQ(generator.GenerateOutputFileName("%job%jobid%job"), "Poster1234Poster");
}

TEST_F(FileNames, InvalidCharactersAreStripped) {
  // The backslash survives because a pattern may name subfolders; the other reserved characters
  // go, and the text closes up around them.
  EXPECT_EQ(For(kPoster).GenerateOutputFileName("a\"b/c:d*e?f<g>h|i\\j_%jobid"), "abcdefghi\\j_1234");
  wxString text = "\"/:*?<>|";
  StripInvalidFileNameCharacters(text);
  EXPECT_EQ(text, "");
  // Both kinds of slash separate folders, and the last one of either kind decides.
  EXPECT_EQ(FileNamePart("a/b\\c"), "c");
  EXPECT_EQ(FileNamePart("plain"), "plain");
  EXPECT_EQ(FileNamePart(""), "");
}

// Without a container there is no device either, so the fixed pattern replaces "%job". Order gives
// 001 and job id 1, while job, page, tile and count are empty, which leaves the four underscores
// in a row.
TEST_F(FileNames, WithoutTicketTheJobIdIsOne) {
  EXPECT_EQ(m_Generator.GetJobId(), "1");
  EXPECT_EQ(m_Generator.GenerateOutputFileName("%job"), "001____1_") << "no container: no values";
  // With a container but no such job, page, tile and count have their defaults again, and only the
  // job name is empty.
  EXPECT_EQ(For(-1).GenerateOutputFileName(""), "001__P%s_T1_1_0");
}

// Job 5000 has the pattern "%job" of its own, but its first child's "%order_%jobid" is used. The
// values still come from the parent, hence 5000 and not 5001.
TEST_F(FileNames, StepRepeatJobTakesItsFirstChildsPattern) {
  SetText(TT_JOB, kPoster, "Output/FileOutputNaming", "%jobid_%job");
  Job(5000, kNetworkDevice, "Steps.ps");
  SetInt(TT_JOB, 5000, "Input/FileType", 4096);
  SetInt(TT_JOB, 5000, "StepRepeat/Active", 1);
  SetNumbers<int>(TT_JOB, 5000, "General/ChildIDs", {5001, 5002});
  SetText(TT_JOB, 5000, "Output/FileOutputNaming", "%job");
  Job(5001, kNetworkDevice, "child.ps");
  SetInt(TT_JOB, 5001, "General/ParentID", 5000);
  SetText(TT_JOB, 5001, "Output/FileOutputNaming", "%order_%jobid");
  EXPECT_EQ(For(kPoster).GetJobOutputFileName(), "1234_Poster");
  EXPECT_EQ(For(5000).GetJobOutputFileName(), "001_5000");
}

// ---- values

TEST_F(FileNames, ColourModes) {
  const std::pair<int, const char*> cases[] = {
      {6, "6C"},   {121, "6C"}, {127, "6C"}, {7, "8C"},   {15, "8C"},  {122, "8C"}, {128, "8C"},
      {124, "5C"}, {139, "5C"}, {125, "7C"}, {138, "7C"}, {0, "4C"},   {4, "4C"},   {123, "4C"},
  };
  // Each code gets its own job, numbered from 3000 in table order, so the second loop can find
  // them by counting again.
  int id = 3000;
  for (const auto& [code, mode] : cases) {
    Job(id, kNetworkDevice, "a.ps");
    SetInt(TT_JOB, id++, "Output/Prn/Printer/OutputColorMode", code);
  }
  id = 3000;
  for (const auto& [code, mode] : cases) EXPECT_EQ(For(id++).GetColorMode(), mode) << code;
  // A job without the key falls into the same group as the codes 0, 4 and 123.
  EXPECT_EQ(For(kPoster).GetColorMode(), "4C") << "missing";
}

// Padding to three digits needs both conditions. Device 61 has port 512 and model 1850 and gives
// 007; 62 has the model but another port, and 63 the port but another model.
TEST_F(FileNames, CountIsPaddedOnlyForRasterPrintersOnPort512) {
  Device(61, 512, 1850);
  Device(62, 2, 1850);
  Device(63, 512, 2001);
  const std::pair<int, const char*> cases[] = {{61, "007"}, {62, "7"}, {63, "7"}, {kPort512Device, "7"}};
  for (const auto& [device, count] : cases) {
    // Ten times the device id gives a separate job for each device, such as 610 for device 61.
    Job(device * 10, device, "a.ps");
    SetInt(TT_JOB, device * 10, "System/PrintProcessCounter", 7);
  }
  for (const auto& [device, count] : cases) EXPECT_EQ(For(device * 10).GetCount(), count) << device;
  // This job has no counter, which reads as 0.
  EXPECT_EQ(For(kPoster).GetCount(), "0");
}

// Resolutions are rounded and not cut, so 719.6 and 720.4 both become 720. Job 640 has neither a
// resolution nor a tile number and gives 0x0 and T1.
TEST_F(FileNames, TilePageResolutionWorkflowAndServer) {
  SetDouble(TT_JOB, kPoster, "Process/ResolutionX", 719.6);
  SetDouble(TT_JOB, kPoster, "Process/ResolutionY", 720.4);
  SetInt(TT_JOB, kPoster, "Process/Tiling/Tilenumber", 3);
  SetText(TT_JOB, kPoster, "Workflow/Name", "Proofs");
  Device(64, 2, 1700);
  Job(640, 64, "a.ps");
  EXPECT_EQ(For(kPoster).GenerateOutputFileName("%res_%t_%p_%work_%server"), "720x720_T3_P%s_Proofs_Tarvo-Server.Model");
  EXPECT_EQ(For(640).GenerateOutputFileName("%res_%t_%p"), "0x0_T1_P1") << "printer 1700 prints page 1";
}

// Maker and short name are joined by a dash, which stays when the short name is missing. Without a
// maker the result is empty.
TEST_F(FileNames, OutputDeviceNamesMakerAndShortName) {
  Device(65, 2, 4401);
  SetText(TT_PRINTERINFO, 65, "Output/Prn/Info/Manufacturer/ManufacturerName", "Vantor");
  SetText(TT_PRINTERINFO, 65, "Output/Prn/Info/Manufacturer/PrnShortname", "VX-64");
  Device(66, 2, 4401);
  SetText(TT_PRINTERINFO, 66, "Output/Prn/Info/Manufacturer/ManufacturerName", "Vantor");
  Job(650, 65, "a.ps");
  Job(660, 66, "a.ps");
  EXPECT_EQ(For(650).GetOutputDevice(), "Vantor-VX-64");
  EXPECT_EQ(For(660).GetOutputDevice(), "Vantor-");
  EXPECT_EQ(For(kPoster).GetOutputDevice(), "") << "no maker";
}

// ---- extensions

TEST_F(FileNames, ExtensionsByPrinterModel) {
  // Jobs 4001 and 4002 differ in the compression value only, which for model 1700 on port type 256
  // decides between pdf and ps.
  Job(4001, kNetworkDevice, "a.ps");
  SetInt(TT_JOB, 4001, "Port/Type", 256);
  SetInt(TT_JOB, 4001, "Process/OutputCompression", 2);
  Job(4002, kNetworkDevice, "a.ps");
  SetInt(TT_JOB, 4002, "Port/Type", 256);
  SetInt(TT_JOB, 4002, "Process/OutputCompression", 0);
  // Port type 2 gives model 1700 the general extension, as does the standard job with no port type
  // of its own.
  Job(4003, kNetworkDevice, "a.ps");
  SetInt(TT_JOB, 4003, "Port/Type", 2);
  struct Case {
    int job, model;
    const char* expected;
  } const cases[] = {
      {4001, 1700, "base.pdf"}, {4002, 1700, "base.ps"},  {4003, 1700, "base.bco"}, {kPoster, 1700, "base.bco"},
      {4001, 1900, "base.tif"}, {4001, 1850, "base.rtl"}, {4001, 2000, "base.rtl"}, {4001, 3025, "base.tif"},
      {4001, 9031, "base.tif"}, {4001, 3100, "base.bmp"}, {4001, 9021, "base.jpg"}, {4001, 9022, "base.pdf"},
      {4001, 42, "base.bco"},   {4001, 3003, "base.bco"},
  };
  // The model is passed in and is not the one of the job's device, so one job serves for many
  // models. Numbers without a rule of their own, such as 42 and 3003, get bco.
  for (const Case& c : cases)
    EXPECT_EQ(For(c.job).GetOutputFileNameForPrinter("x", c.model, 2, 3, false, 0, "base"), c.expected)
        << c.job << " " << c.model;
  // The generator points at 4003, which alone would give bco. The pdf shows that port and
  // compression were read from the job id passed in.
  EXPECT_EQ(For(4003).GetOutputFileNameForPrinter("", 1700, 0, 0, true, 4001, "base"), "base.pdf") << "the given job";
}

// ---- job folder

TEST_F(FileNames, JobFolderModelsWriteTheJobsFolder) {
  // The folder begins with a macro, so the value written to the server has to differ from the one
  // stored here.
  SetText(TT_JOB, kPoster, "Output/OutputFilePath", "$(OUTPUT)/files");
  Job(1240, kNetworkDevice, "50%.pdf");
  SetText(TT_JOB, 1240, "Output/OutputFilePath", "D:\\out");
  Job(1241, kNetworkDevice, "child.pdf");
  // A child job with a folder set, so its empty result below comes from having a parent and from
  // nothing else.
  SetInt(TT_JOB, 1241, "General/ParentID", kPoster);
  SetText(TT_JOB, 1241, "Output/OutputFilePath", "D:\\out");
  Job(1242, kNetworkDevice, "nofolder.pdf");
  LogIn();
  // Forgets the writes made so far, so the counts of 0 below speak only for the calls in this
  // test.
  m_Sim.Server().clearRecords();

  // The returned name is relative to the output folder and keeps %s for the page; the base name
  // passed in is not used.
  EXPECT_EQ(For(kPoster).GetOutputFileNameForPrinter("", 2904, 0, 0, false, 0, "base"), "Poster.pdf-1234\\%s.tif");
  const auto folder = ServerTexts(TT_JOB, kPoster, "Job/JobOutputFolder");
  ASSERT_EQ(folder.size(), 1u);
  EXPECT_EQ(folder[0].rfind("$(", 0), std::string::npos) << "macro expanded: " << folder[0];
  // The ending compared is 29 characters long. What comes before it is the server's own path,
  // which the test does not fix.
  EXPECT_EQ(folder[0].substr(folder[0].size() - 29), "/Output/files\\Poster.pdf-1234");
  EXPECT_EQ(ServerTexts(TT_JOB, kPoster, "Job/JobTicketFile"), std::vector<std::string>{folder[0] + "\\job.xml"});

  // The returned name is a format, so the percent sign of the file is doubled in it. The folder
  // written to the server is a plain path and keeps a single one.
  EXPECT_EQ(For(1240).GetOutputFileNameForPrinter("", 2912, 0, 0, false, 0, ""), "50%%.pdf-1240\\%s.tif");
  EXPECT_EQ(ServerTexts(TT_JOB, 1240, "Job/JobOutputFolder"), std::vector<std::string>{"D:\\out\\50%.pdf-1240"});

  EXPECT_EQ(For(1241).GetOutputFileNameForPrinter("", 2907, 0, 0, false, 0, "base"), "") << "a child job";
  EXPECT_EQ(For(1242).GetOutputFileNameForPrinter("", 2905, 0, 0, false, 0, "base"), "") << "no folder";
  // An empty name must also mean that nothing was stored for the job.
  EXPECT_EQ(WritesTo(TT_JOB, 1241), 0u);
  EXPECT_EQ(WritesTo(TT_JOB, 1242), 0u);
  // 2906 lies between the folder models but is not one of them, so it takes the ordinary route
  // with the base name and bco.
  EXPECT_EQ(For(kPoster).GetOutputFileNameForPrinter("", 2906, 0, 0, false, 0, "base"), "base.bco");
}

// ---- derived generators

class NamedGenerator : public CFileNameGenerator {
 public:
  // Overrides one getter, to show that the expansion calls it through the virtual function.
  wxString GetJobName() const override { return "Mine"; }
};

// Throws in the middle of an expansion, to show what is left of the name.
class FailingGenerator : public CFileNameGenerator {
 public:
  wxString GetCount() const override { throw std::runtime_error("no counter"); }
};

// Expands a pattern with eleven tokens twice, by the plain generator and by one with its own job
// name. The two names may differ in the job name alone.
TEST_F(FileNames, DerivedGettersAreUsed) {
  SetText(TT_JOB, kPoster, "Workflow/Name", "Proofs");
  const wxString pattern = "%order_%job_%jobid_%count_%t_%p_%out_%cm_%res_%work_%server";
  wxString expected = For(kPoster).GenerateOutputFileName(pattern);
  // Replace returns how often it found the text. Exactly 1 shows that the job name appears once,
  // so the expected text differs in that place only.
  ASSERT_EQ(expected.Replace("Poster", "Mine"), 1u) << expected;
  NamedGenerator named;
  named.SetTicket(m_App->GetContainer(), TT_JOB, kPoster);
  EXPECT_EQ(named.GenerateOutputFileName(pattern), expected);

  FailingGenerator failing;
  failing.SetTicket(m_App->GetContainer(), TT_JOB, kPoster);
  // Order and job are filled in before the exception, while %count and the following %t stay as
  // they were. The question mark is gone, so the removal of invalid characters still ran, and no
  // exception reaches the caller.
  EXPECT_EQ(failing.GenerateOutputFileName("%order_%job_%count_%t?"), "001_Poster_%count_%t")
      << "expanded as far as it got, then cleaned";
}

}  // namespace

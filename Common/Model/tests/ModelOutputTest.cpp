// Rotation and scale, placement, advanced processing, file output and remote output of jobs and
// workflows through the model against the seeded server: contract tables over the job and
// workflow twins, then the rules that need a ticket set up of their own.
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "Adapter/AdvanceSettingAdapter.h"
#include "Adapter/TicketTypes.h"
#include "DiscardRecorder.h"
#include "TwinContract.h"

namespace {

constexpr int kSeeded = 1;  // job 1 and workflow 1 get the samples
constexpr int kBare = 3;    // job 3 and workflow 3 lose the keys
// Tickets the tests write for themselves.
constexpr int kDevice = 50, kPrinter = 50, kJob = 50, kWorkflow = 50;

// Keys that SetUp gives a dictionary text. The model hands out and matches translated texts, so a
// key used through T, Ts or W in an expectation has to be listed here as well. The order has no
// meaning; "Scale job numerically" is a key like the rest, only without the k prefix.
const char* const kKeys[] = {
    "kMINIMIZE_PAPER_USE", "kROTATE_0",        "kROTATE_90",         "kROTATE_180",        "kROTATE_270",
    "kFIT_NONE",           "kFIT_TOPAGE",      "kFIT_TOWIDTH",       "kFIT_TOHEIGHT",      "kFIT_PERCENTAGE",
    "Scale job numerically", "kMergeSeparation", "kColoredSeparation", "kGreySeparation", "kNone",
    "kZIP",                "kJPEG_LOW",        "kJPEG_NORMAL",       "kJPEG_HIGH",
};
// The test dictionary's text of a key.
std::string T(const std::string& key) { return key + " (de)"; }
// The translated text as a wxString, the form in which the mode, separation and compression
// setters expect their choice. Passing the bare key instead is how the tests below provoke a text
// that matches nothing.
wxString W(const std::string& key) { return wxString::FromUTF8(T(key)); }

// Default stream formatting drops trailing zeros and keeps six significant digits, so 300.0 gives
// "300", 420.25 stays "420.25" and a bool gives "1" or "0". That lets one string column of a
// contract table hold ints, doubles and flags alike. An expected value with more than six digits
// would come out rounded or in exponent form.
std::string Num(double v) {
  std::ostringstream out;
  out << v;
  return out.str();
}
std::string Text(const wxString& v) { return v.utf8_string(); }
std::vector<std::string> Texts(const wxArrayString& a) {
  std::vector<std::string> out;
  for (const auto& s : a) out.push_back(Text(s));
  return out;
}
// Builds an expected list in the order given. The comparisons are on whole vectors, so they check
// the order of the choices as well as their presence.
std::vector<std::string> Ts(std::initializer_list<const char*> keys) {
  std::vector<std::string> out;
  for (const char* k : keys) out.push_back(T(k));
  return out;
}

// Fixture shared by all tests here. Keys are seeded with SetInt, SetDouble, SetText and the like
// before the model starts, while PendingInt and the adapter change values on the client side
// afterwards.
class ModelOutput : public TwinContractFixture {
 protected:
  void SetUp() override {
    TwinContractFixture::SetUp();
    // Runs after the base SetUp and before a test body can start the model, so the dictionary is
    // complete by the time the model first asks for a text.
    for (const char* key : kKeys) Translate(key, T(key));
  }
  // A pending number of the ticket, as the page would read it; "<none>" when none.
  static std::string PendingNumber(int type, int id, const char* key) {
    const double v = BasePropertyAdapter().GetDoubleValue(type, id, key, -12345);
    return v == -12345 ? "<none>" : Num(v);
  }
  // A device on its own printer.
  void Device(int device, int printer) {
    // Two links are needed: the device names its printer through the parent ID, and the printer
    // ticket gets a name of its own. Giving each device a separate printer keeps the port, type
    // and child settings of one case out of the next.
    SetInt(TT_OUTPUTDEVICE, device, "Output/Prn/Info/Parent/ID", printer);
    SetText(TT_PRINTER, printer, "Output/Prn/Info/Manufacturer/PrnName", "Printer " + std::to_string(printer));
  }
  // Jobs and workflows use the same key for their device, so one helper serves both twins. A
  // device of -1 stands for a ticket that is connected to nothing.
  void Connect(int type, int id, int device) { SetInt(type, id, "Workflow/ConnectedPrinter/ID", device); }
};

// ---- contract tables over the twins

TEST_F(ModelOutput, ContractRotationAndScale) {
  using M = IModel;
  // Built outside the table because the scale mode row joins the number and its text into one
  // string. An absent mode is expected to read as 0 with the text of kFIT_NONE.
  const std::string none = T("kFIT_NONE");
  // Each row runs: key, getter, result without the key, seeded number, seeded text, result with
  // the seed, setter, result after it, and the value the server then holds. Rows with a null
  // setter check reading only. For ScaleFactorY the absent key reads -1, the seed 90 reads 90, and
  // setting -3 is stored as 100, because a factor that is not positive falls back to full size.
  CheckContract({
      {"Edit/ScaleMode",
       [](M& m, int t, int id) { return Num(m.GetScaleMode(t, id)) + "|" + Text(m.GetScaleModeText(t, id)); },
       "0|" + none, 5, nullptr, "5|" + T("Scale job numerically"),
       [](M& m, int t, int id) { m.SetScaleMode(W("kFIT_TOHEIGHT"), t, id); }, "3|" + T("kFIT_TOHEIGHT"), "3"},
      {"Edit/ScaleWidth", [](M& m, int t, int id) { return Num(m.GetScaleWidth(t, id)); }, "0", 210.5, nullptr,
       "210.5", [](M& m, int t, int id) { m.SetScaleWidth(t, id, 300); }, "300", "300"},
      {"Edit/ScaleHeight", [](M& m, int t, int id) { return Num(m.GetScaleHeight(t, id)); }, "0", 297, nullptr, "297",
       [](M& m, int t, int id) { m.SetScaleHeight(t, id, 420.25); }, "420.25", "420.25"},
      {"Edit/ScaleKeepingProportion", [](M& m, int t, int id) { return Num(m.GetScaleKeepingProportion(t, id)); },
       "1", 0, nullptr, "0", [](M& m, int t, int id) { m.SetScaleKeepingProportion(t, id, 2); }, "2", "2"},
      {"Edit/ScaleFactorX", [](M& m, int t, int id) { return Num(m.GetScaleFactorX(t, id)); }, "-1", 80, nullptr,
       "80", [](M& m, int t, int id) { m.SetScaleFactorX(t, id, 150); }, "150", "150"},
      {"Edit/ScaleFactorY", [](M& m, int t, int id) { return Num(m.GetScaleFactorY(t, id)); }, "-1", 90, nullptr,
       "90", [](M& m, int t, int id) { m.SetScaleFactorY(t, id, -3); }, "100", "100"},
      {"Workflow/Tiling/Active", [](M& m, int t, int id) { return Num(m.GetTilingActive(id, t)); }, "0", 1, nullptr,
       "1", nullptr, "", ""},
      // Last: a quarter turn would swap the factor rows' keys.
      {"Edit/RotationMode", [](M& m, int t, int id) { return Text(m.GetRotationMode(t, id)); }, T("kROTATE_0"), 2,
       nullptr, T("kROTATE_180"), [](M& m, int t, int id) { m.SetRotationMode(W("kROTATE_270"), t, id); },
       T("kROTATE_270"), "3"},
  }, kSeeded, kBare);
}

// Placement rows mix plain numbers with packed codes. Mirror packs two flags, so 3 reads as "11"
// and setting 2 leaves only the vertical one, "01". Flags also differ in how they read a 2: the
// margin link takes it as off, step and repeat takes it as on.
TEST_F(ModelOutput, ContractPlacementMarginsAndNesting) {
  using M = IModel;
  // Shows both halves of a packed alignment in one string, so a setter for one half is also
  // checked for leaving the other alone. Edit/Alignment 11 reads "3|2"; setting the horizontal
  // part to 1 gives "1|2", which is stored as code 5.
  auto parts = [](int h, int v) { return Num(h) + "|" + Num(v); };
  CheckContract({
      {"Edit/Mirror",
       [](M& m, int t, int id) { return Num(m.GetMirrorHorizontal(t, id)) + Num(m.GetMirrorVertical(t, id)); }, "00",
       3, nullptr, "11", [](M& m, int t, int id) { m.SetMirror(2, t, id); }, "01", "2"},
      {"Edit/JobTopMargin", [](M& m, int t, int id) { return Num(m.GetTopMargin(t, id)); }, "0", 12.5, nullptr, "12.5",
       [](M& m, int t, int id) { m.SetTopMargin(3, t, id); }, "3", "3"},
      {"Edit/JobBottomMargin", [](M& m, int t, int id) { return Num(m.GetBottomMargin(t, id)); }, "0", 4, nullptr, "4",
       [](M& m, int t, int id) { m.SetBottomMargin(5, t, id); }, "5", "5"},
      {"Edit/JobLeftMargin", [](M& m, int t, int id) { return Num(m.GetLeftMargin(t, id)); }, "0", 6, nullptr, "6",
       [](M& m, int t, int id) { m.SetLeftMargin(7.5, t, id); }, "7.5", "7.5"},
      {"Edit/JobRightMargin", [](M& m, int t, int id) { return Num(m.GetRightMargin(t, id)); }, "0", 8, nullptr, "8",
       [](M& m, int t, int id) { m.SetRightMargin(9, t, id); }, "9", "9"},
      {"Edit/LinkEnabled", [](M& m, int t, int id) { return Num(m.GetMarginLinkEnabled(t, id)); }, "0", 2, nullptr,
       "0", [](M& m, int t, int id) { m.SetMarginLinkEnabled(true, t, id); }, "1", "1"},
      {"Workflow/AutomaticNesting", [](M& m, int t, int id) { return Num(m.GetAutomaticNesting(t, id)); }, "0", 1,
       nullptr, "1", nullptr, "", ""},
      {"Workflow/StepRepeat/Active", [](M& m, int t, int id) { return Num(m.GetStepRepeatActive(t, id)); }, "0", 2,
       nullptr, "1", nullptr, "", ""},
      {"Edit/Alignment",
       [=](M& m, int t, int id) { return parts(m.GetAlignmentHorizontal(t, id), m.GetAlignmentVertical(t, id)); },
       "0|0", 11, nullptr, "3|2", [](M& m, int t, int id) { m.SetAlignmentHorizontal(1, t, id); }, "1|2", "5"},
      {"Input/Nesting/Alignment",
       [=](M& m, int t, int id) {
         // The nesting alignment uses the same code table as the page alignment: 9 unpacks to 3
         // and 3, and setting the vertical part to 1 gives 3 and 1, which is code 12.
         return parts(m.GetNestingAlignmentHorizontal(t, id), m.GetNestingAlignmentVertical(t, id));
       },
       "0|0", 9, nullptr, "3|3", [](M& m, int t, int id) { m.SetNestingAlignmentVertical(1, t, id); }, "3|1", "12"},
      {"Edit/HorizontalOffset", [](M& m, int t, int id) { return Num(m.GetHorizontalOffset(t, id)); }, "0", 4.5,
       nullptr, "4.5", [](M& m, int t, int id) { m.SetHorizontalOffset(6, t, id); }, "6", "6"},
      {"Edit/VerticalOffset", [](M& m, int t, int id) { return Num(m.GetVerticalOffset(t, id)); }, "0", 0, nullptr,
       "0", [](M& m, int t, int id) { m.SetVerticalOffset(-2, t, id); }, "-2", "-2"},
  }, kSeeded, kBare);
}

TEST_F(ModelOutput, ContractAdvancedProcessing) {
  using M = IModel;
  // The ticket type argument is ignored: a wrong one still names the job or workflow.
  constexpr int kIgnored = TT_SYSTEM;
  // These methods have separate names for jobs and workflows, so Twin pairs a lambda for each
  // where the earlier tables could pass the ticket type through. The noise and smoothing rows end
  // on 0 after a seed that is not 0, which shows that a zero is sent to the server as a value and
  // not treated as nothing to write.
  CheckContract({
      {"Process/MissingDots",
       Twin([](M& m, int id) { return Num(m.GetJobMissingDots(id, kIgnored)); },
            [](M& m, int id) { return Num(m.GetWorkflowMissingDots(id, kIgnored)); }),
       "0", 3, nullptr, "3",
       Twin([](M& m, int id) { m.SetJobMissingDots(id, kIgnored, 5); },
            [](M& m, int id) { m.SetWorkflowMissingDots(id, kIgnored, 5); }),
       "5", "5"},
      {"Process/FirstPrintableDot",
       Twin([](M& m, int id) { return Num(m.GetJobFirstPrintableDot(id, kIgnored)); },
            [](M& m, int id) { return Num(m.GetWorkflowFirstPrintableDot(id, kIgnored)); }),
       "0", 12, nullptr, "12",
       Twin([](M& m, int id) { m.SetJobFirstPrintableDot(id, kIgnored, 14); },
            [](M& m, int id) { m.SetWorkflowFirstPrintableDot(id, kIgnored, 14); }),
       "14", "14"},
      {"Process/Noise",
       Twin([](M& m, int id) { return Num(m.GetJobNoise(id, kIgnored)); },
            [](M& m, int id) { return Num(m.GetWorkflowNoise(id, kIgnored)); }),
       "0", 2, nullptr, "2",
       Twin([](M& m, int id) { m.SetJobNoise(id, kIgnored, 0); }, [](M& m, int id) { m.SetWorkflowNoise(id, kIgnored, 0); }),
       "0", "0"},
      {"Process/DynamicSmoothing",
       Twin([](M& m, int id) { return Num(m.GetJobDynamicSmoothing(id, kIgnored)); },
            [](M& m, int id) { return Num(m.GetWorkflowDynamicSmoothing(id, kIgnored)); }),
       "0", 1, nullptr, "1",
       Twin([](M& m, int id) { m.SetJobDynamicSmoothing(id, kIgnored, false); },
            [](M& m, int id) { m.SetWorkflowDynamicSmoothing(id, kIgnored, false); }),
       "0", "0"},
  }, kSeeded, kBare);
}

TEST_F(ModelOutput, ContractRemoteOutput) {
  using M = IModel;
  CheckContract({
      {"Workflow/Remote/SendLabCorrectionProfile",
       Twin([](M& m, int id) { return Num(m.GetJobRemoteSendLabCorrectionProfile(id)); },
            [](M& m, int id) { return Num(m.GetWorkflowRemoteSendLabCorrectionProfile(id)); }),
       "0", 1, nullptr, "1",
       Twin([](M& m, int id) { m.SetJobRemoteSendLabCorrectionProfile(false, id); },
            [](M& m, int id) { m.SetWorkflowRemoteSendLabCorrectionProfile(false, id); }),
       "0", "0"},
      {"Workflow/Remote/CreateBeforeProcessing",
       Twin([](M& m, int id) { return Num(m.GetJobRemoteCreateBeforeProcessing(id)); },
            [](M& m, int id) { return Num(m.GetWorkflowRemoteCreateBeforeProcessing(id)); }),
       "0", 0, nullptr, "0",
       Twin([](M& m, int id) { m.SetJobRemoteCreateBeforeProcessing(true, id); },
            [](M& m, int id) { m.SetWorkflowRemoteCreateBeforeProcessing(true, id); }),
       "1", "1"},
      {"Workflow/Remote/CompressionType",
       Twin([](M& m, int id) { return Text(m.GetJobRemoteCompressionType(id)); },
            [](M& m, int id) { return Text(m.GetWorkflowRemoteCompressionType(id)); }),
       T("kNone"), 3, nullptr, T("kJPEG_NORMAL"),
       Twin([](M& m, int id) { m.SetJobRemoteCompressionType(W("kZIP"), id); },
            [](M& m, int id) { m.SetWorkflowRemoteCompressionType(W("kZIP"), id); }),
       T("kZIP"), "32946"},
      {"Workflow/RemoteOutFolder",
       Twin([](M& m, int id) { return Text(m.GetJobRemoteOutFolder(id)); },
            [](M& m, int id) { return Text(m.GetWorkflowRemoteOutFolder(id)); }),
       "", std::nullopt, "D:\\Remote\\Out", "D:\\Remote\\Out",
       Twin([](M& m, int id) { m.SetJobRemoteOutFolder(id, "/srv/Remote Out"); },
            [](M& m, int id) { m.SetWorkflowRemoteOutFolder(id, "/srv/Remote Out"); }),
       "/srv/Remote Out", "'/srv/Remote Out'"},
      {"Workflow/Remote/Active",
       Twin([](M& m, int id) { return Num(m.GetJobRemoteActive(id)); },
            [](M& m, int id) { return Num(m.GetWorkflowRemoteActive(id)); }),
       "0", 1, nullptr, "1",
       Twin([](M& m, int id) { m.SetJobRemoteActive(id, 5); }, [](M& m, int id) { m.SetWorkflowRemoteActive(id, 5); }),
       "1", "5"},
      {"Workflow/Remote/AutoUpload",
       Twin([](M& m, int id) { return Num(m.GetJobRemoteAutoUpload(id)); },
            [](M& m, int id) { return Num(m.GetWorkflowRemoteAutoUpload(id)); }),
       "0", -1, nullptr, "0",
       Twin([](M& m, int id) { m.SetJobRemoteAutoUpload(id, 1); }, [](M& m, int id) { m.SetWorkflowRemoteAutoUpload(id, 1); }),
       "1", "1"},
      {"Job/Identification/Ripped", [](M&, int t, int id) { return PendingNumber(t, id, "Job/Identification/Ripped"); },
       "<none>", 1, nullptr, "1",
       Twin([](M& m, int id) { m.ResetJobRippedFlag(id); }, [](M& m, int id) { m.ResetPresetRippedFlag(id); }), "0", "0"},
  }, kSeeded, kBare);
}

// ---- rotation and scale

TEST_F(ModelOutput, ChoicesFollowTheServersFeaturesAndThePrinterClass) {
  // Feature 4 puts kMINIMIZE_PAPER_USE in front of the rotations. Feature 5 adds the three fit
  // modes between kFIT_NONE and kFIT_PERCENTAGE, with printer class 8 as well as 5. The last row,
  // feature 3 with class 1, gets the fit modes without feature 5 being there.
  const struct {
    std::vector<int> features;
    int printerClass;
    std::vector<std::string> rotations, scales;
  } cases[] = {
      {{1, 2}, 8, Ts({"kROTATE_0", "kROTATE_90", "kROTATE_180", "kROTATE_270"}),
       Ts({"kFIT_NONE", "kFIT_PERCENTAGE", "Scale job numerically"})},
      {{4}, 8, Ts({"kMINIMIZE_PAPER_USE", "kROTATE_0", "kROTATE_90", "kROTATE_180", "kROTATE_270"}),
       Ts({"kFIT_NONE", "kFIT_PERCENTAGE", "Scale job numerically"})},
      {{4, 5}, 8, Ts({"kMINIMIZE_PAPER_USE", "kROTATE_0", "kROTATE_90", "kROTATE_180", "kROTATE_270"}),
       Ts({"kFIT_NONE", "kFIT_TOPAGE", "kFIT_TOWIDTH", "kFIT_TOHEIGHT", "kFIT_PERCENTAGE", "Scale job numerically"})},
      {{5}, 5, Ts({"kROTATE_0", "kROTATE_90", "kROTATE_180", "kROTATE_270"}),
       Ts({"kFIT_NONE", "kFIT_TOPAGE", "kFIT_TOWIDTH", "kFIT_TOHEIGHT", "kFIT_PERCENTAGE", "Scale job numerically"})},
      {{3}, 1, Ts({"kROTATE_0", "kROTATE_90", "kROTATE_180", "kROTATE_270"}),
       Ts({"kFIT_NONE", "kFIT_TOPAGE", "kFIT_TOWIDTH", "kFIT_TOHEIGHT", "kFIT_PERCENTAGE", "Scale job numerically"})},
  };
  // The workflow and the job hang on the same device, so a single change of its printer class
  // reaches both twins.
  Device(kDevice, kPrinter);
  Connect(TT_WORKFLOW, kWorkflow, kDevice);
  Connect(TT_JOB, kJob, kDevice);
  StartModel();
  for (const auto& c : cases) {
    SCOPED_TRACE("class " + std::to_string(c.printerClass) + ", " + std::to_string(c.features.size()) + " features");
    // Features and class are replaced while the model is running, so the lists have to be worked
    // out at each call and not once at the start. Both values are overwritten in each round, which
    // is why no discard is needed between the cases.
    BasePropertyAdapter().SetIntVector(TT_SUPPORTEDFEATURE, 2, "Feature/ID", {c.features.begin(), c.features.end()});
    PendingInt(TT_OUTPUTDEVICE, kDevice, "Output/Prn/Printer/Class", c.printerClass);
    for (const int type : {TT_WORKFLOW, TT_JOB}) {
      wxArrayString names;
      // The entry put in beforehand must be gone from the result: these two methods clear the list
      // before filling it, unlike the separation names further down, which are appended.
      names.Add("stale");
      // One ID serves both ticket types because kJob and kWorkflow have the same value. Changing
      // only one of the two constants would break this loop.
      m_Model->GetRotationModeNames(names, type, kWorkflow);
      EXPECT_EQ(Texts(names), c.rotations);
      m_Model->GetScaleModeNames(names, type, kWorkflow);
      EXPECT_EQ(Texts(names), c.scales);
    }
  }
}

TEST_F(ModelOutput, ModeTextsOutsideTheTablesAndUnmatchedTexts) {
  // 7 and 9 lie outside the rotation and scale tables, while 16 is a valid rotation although it
  // does not follow on from 0 to 3. The unknown modes read as the text of mode 0, but GetScaleMode
  // still hands out the raw 9, so number and text can disagree.
  SetInt(TT_JOB, kSeeded, "Edit/RotationMode", 7);
  SetInt(TT_JOB, kSeeded, "Edit/ScaleMode", 9);
  SetInt(TT_JOB, kBare, "Edit/RotationMode", 16);
  StartModel();
  EXPECT_EQ(Text(m_Model->GetRotationMode(TT_JOB, kSeeded)), T("kROTATE_0"));
  EXPECT_EQ(Text(m_Model->GetScaleModeText(TT_JOB, kSeeded)), T("kFIT_NONE"));
  EXPECT_EQ(m_Model->GetScaleMode(TT_JOB, kSeeded), 9);
  EXPECT_EQ(Text(m_Model->GetRotationMode(TT_JOB, kBare)), T("kMINIMIZE_PAPER_USE"));
  // The untranslated keys match nothing; another case neither.
  m_Model->SetRotationMode("kROTATE_90", TT_JOB, kBare);
  // Upper case turns the translated text into one that differs only in case, which shows that the
  // comparison is exact.
  m_Model->SetScaleMode(wxString(W("kFIT_TOPAGE")).Upper(), TT_JOB, kBare);
  // An unmatched text is not ignored: it stores mode 0, so the rotation of 16 seeded above is
  // lost. The separation setters behave differently and write nothing in that case.
  EXPECT_EQ(PendingNumber(TT_JOB, kBare, "Edit/RotationMode"), "0");
  EXPECT_EQ(PendingNumber(TT_JOB, kBare, "Edit/ScaleMode"), "0");
  // Matching texts on the same ticket now store their codes, 2 for the width fit and 16 for
  // minimal paper use, so the zeros above came from the texts and not from the ticket.
  m_Model->SetScaleMode(W("kFIT_TOWIDTH"), TT_JOB, kBare);
  m_Model->SetRotationMode(W("kMINIMIZE_PAPER_USE"), TT_JOB, kBare);
  EXPECT_EQ(PendingNumber(TT_JOB, kBare, "Edit/ScaleMode"), "2");
  EXPECT_EQ(PendingNumber(TT_JOB, kBare, "Edit/RotationMode"), "16");
}

// With the job turned by a quarter, rotation 1 or 3, the factor setters write to the other axis.
// Other rotations, including the unknown 7 and the 16 for minimal paper use, leave the axes as
// they are.
TEST_F(ModelOutput, ScaleFactorsFollowTheJobAsRotated) {
  SetInt(TT_JOB, kSeeded, "Edit/ScaleFactorX", 80);
  StartModel();
  const struct {
    int rotation;
    bool swapped;
  } cases[] = {{0, false}, {1, true}, {2, false}, {3, true}, {7, false}, {16, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE("rotation " + std::to_string(c.rotation));
    // Brings ScaleFactorX back to the seeded 80 and clears the previous case's factors. Without it
    // an earlier 150 could satisfy the next expectation.
    BasePropertyAdapter().DiscardAllChanges();
    PendingInt(TT_JOB, kSeeded, "Edit/RotationMode", c.rotation);
    // With rotation 1 the 150 lands in ScaleFactorY, and GetScaleFactorX goes on reading the X key
    // and returns 80. With rotation 0 it lands in ScaleFactorX and is read back as 150. A caller
    // that sets and then reads the same axis therefore gets another number on a turned job.
    m_Model->SetScaleFactorX(TT_JOB, kSeeded, 150);
    EXPECT_EQ(PendingNumber(TT_JOB, kSeeded, c.swapped ? "Edit/ScaleFactorY" : "Edit/ScaleFactorX"), "150");
    EXPECT_EQ(Num(m_Model->GetScaleFactorX(TT_JOB, kSeeded)), c.swapped ? "80" : "150") << "the getter never swaps";
    // A factor of 0 becomes 100, as the -3 in the contract table does, and the swap applies to the
    // replaced value too: with rotation 3 the 100 goes to ScaleFactorX.
    m_Model->SetScaleFactorY(TT_JOB, kSeeded, 0);
    EXPECT_EQ(PendingNumber(TT_JOB, kSeeded, c.swapped ? "Edit/ScaleFactorX" : "Edit/ScaleFactorY"), "100");
  }
}

// ---- checks on the printer behind a ticket's device

TEST_F(ModelOutput, DeviceChecksOfJobsAndWorkflows) {
  // The expectations come from two tickets. The port type is read from the device and is -1 when
  // the device has none, while the file port answer does not need that key: the third case has no
  // device port and still expects true. In the last case the printer lists 0x2 and 0x200 together
  // and the answer is false.
  const struct {
    int prnType;
    std::optional<int> printerPorts;  // "Output/Prn/Info/Port/Type" of the printer
    std::optional<int> devicePort;    // "Port/Type" of the device
    bool withoutSeparations, filePort;
  } cases[] = {
      {5, 0x40, 64, true, true},
      {8, 0x80 | 0x2, 128, true, true},
      {15, 0x100, std::nullopt, true, true},
      {1, std::nullopt, 2, false, false},
      {0, 0x2 | 0x200, 512, false, false},
  };
  for (int i = 0; i < static_cast<int>(std::size(cases)); ++i) {
    const auto& c = cases[i];
    // Each case gets its own printer, device, job and workflow at the same offset, 50 to 54, so
    // all five can be seeded before the single start of the model.
    Device(kDevice + i, kPrinter + i);
    SetInt(TT_PRINTER, kPrinter + i, "Output/Prn/Info/Manufacturer/PrnType", c.prnType);
    // The port type is stored as a list of numbers, with the combined port value in front. An
    // absent optional leaves the key out altogether, which is not the same as storing 0.
    if (c.printerPorts) SetNumbers<int>(TT_PRINTER, kPrinter + i, "Output/Prn/Info/Port/Type", {*c.printerPorts, 1});
    if (c.devicePort) SetInt(TT_OUTPUTDEVICE, kDevice + i, "Port/Type", *c.devicePort);
    Connect(TT_JOB, kJob + i, kDevice + i);
    Connect(TT_WORKFLOW, kWorkflow + i, kDevice + i);
  }
  StartModel();
  for (int i = 0; i < static_cast<int>(std::size(cases)); ++i) {
    const auto& c = cases[i];
    SCOPED_TRACE("printer type " + std::to_string(c.prnType));
    int job = kJob + i;
    // The one ID names a job and a workflow in turn, since both were connected to the same device
    // above. The port type must come out alike by either route.
    for (const int type : {TT_JOB, TT_WORKFLOW}) {
      EXPECT_EQ(m_Model->IsPrinterTypeWithoutSeparationChoice(job, type), c.withoutSeparations) << type;
      EXPECT_EQ(m_Model->GetPortTypeOfTicket(job, type), c.devicePort.value_or(-1)) << type;
    }
    // For ticket types other than job and workflow the port type is 0, not the -1 that stands for
    // a device without a port. Callers can't treat the two values as the same answer.
    for (const int other : {TT_MEDIAPRESET, TT_OUTPUTDEVICE}) {
      EXPECT_FALSE(m_Model->IsPrinterTypeWithoutSeparationChoice(job, other));
      EXPECT_EQ(m_Model->GetPortTypeOfTicket(job, other), 0);
    }
    EXPECT_EQ(m_Model->IsJobDeviceOnFilePort(job), c.filePort);
    EXPECT_EQ(m_Model->GetJobDevicePrinterType(job), c.prnType);
  }
}

// ---- placement

TEST_F(ModelOutput, EveryAlignmentCodeUnpacks) {
  StartModel();
  // Indexed by the stored code, with the horizontal part first: code 7 is {2, 1} and code 12 is
  // {3, 1}. Code 15 unpacks to {0, 0} just like code 0, so unpacking a code and packing it again
  // need not give the same number.
  const int parts[][2] = {{0, 0}, {1, 0}, {2, 0}, {2, 2}, {0, 2}, {1, 2}, {0, 1}, {2, 1}, {1, 1},
                          {3, 3}, {3, 0}, {3, 2}, {3, 1}, {0, 3}, {2, 3}, {0, 0}, {1, 3}};
  // Starts one below and ends one above the table, as -1 and 17 must both read as 0 and 0.
  for (int code = -1; code <= 17; ++code) {
    SCOPED_TRACE("code " + std::to_string(code));
    // Guards the table access as well as choosing the expectation: without it the loop would index
    // the array with -1 and 17.
    const bool known = code >= 0 && code <= 16;
    const int h = known ? parts[code][0] : 0, v = known ? parts[code][1] : 0;
    // Each key is checked on one twin only, the page alignment on a workflow and the nesting
    // alignment on a job.
    PendingInt(TT_WORKFLOW, kSeeded, "Edit/Alignment", code);
    PendingInt(TT_JOB, kSeeded, "Input/Nesting/Alignment", code);
    EXPECT_EQ(m_Model->GetAlignmentHorizontal(TT_WORKFLOW, kSeeded), h);
    EXPECT_EQ(m_Model->GetAlignmentVertical(TT_WORKFLOW, kSeeded), v);
    EXPECT_EQ(m_Model->GetNestingAlignmentHorizontal(TT_JOB, kSeeded), h);
    EXPECT_EQ(m_Model->GetNestingAlignmentVertical(TT_JOB, kSeeded), v);
  }
}

TEST_F(ModelOutput, AlignmentSettersKeepTheOtherPart) {
  using Setter = void (IModel::*)(int, int, int);
  // Member pointers let the same cases run over the page and the nesting setters, so the two pairs
  // are held to identical packing.
  const struct {
    const char* key;
    Setter horizontal, vertical;
  } twins[] = {
      {"Edit/Alignment", &IModel::SetAlignmentHorizontal, &IModel::SetAlignmentVertical},
      {"Input/Nesting/Alignment", &IModel::SetNestingAlignmentHorizontal, &IModel::SetNestingAlignmentVertical},
  };
  // From 11, which is {3, 2}, a horizontal 1 gives {1, 2}, code 5, and a vertical 1 gives {3, 1},
  // code 12. An absent key counts as {0, 0}, so vertical 2 gives code 4. Parts out of range do not
  // all end alike: vertical 4 on code 8, {1, 1}, keeps the horizontal 1 and gives code 1, while
  // vertical 4 or horizontal 4 on code 11 gives 0.
  const struct {
    std::optional<int> stored;
    bool horizontal;
    int part;
    int code;
  } cases[] = {
      {std::nullopt, false, 2, 4}, {std::nullopt, true, 3, 10}, {11, true, 1, 5}, {11, false, 1, 12},
      {15, true, 2, 2},            {11, true, 4, 0},            {8, false, 4, 1},  {11, false, 4, 0},
      {6, false, 4, 0},            {11, true, -1, 0},
  };
  StartModel();
  for (const auto& twin : twins) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(twin.key) + " from " + (c.stored ? std::to_string(*c.stored) : "absent") +
                   (c.horizontal ? " horizontal " : " vertical ") + std::to_string(c.part));
      // The discard comes first so that a case marked absent really starts without the key. kBare
      // is used because its ticket has no stored alignment that would show through after the
      // discard.
      BasePropertyAdapter().DiscardAllChanges();
      if (c.stored) PendingInt(TT_JOB, kBare, twin.key, *c.stored);
      (m_Model.get()->*(c.horizontal ? twin.horizontal : twin.vertical))(c.part, TT_JOB, kBare);
      EXPECT_EQ(PendingNumber(TT_JOB, kBare, twin.key), std::to_string(c.code));
    }
  }
}

// An offset that is not stored falls back to the device's media margins, left for horizontal and
// top for vertical. The job stores a horizontal 0, which has to win over the margin of 5, so the
// fallback depends on the key being there and not on its value.
TEST_F(ModelOutput, OffsetsDefaultToTheDevicesMarginsAndMirrorModes) {
  Device(kDevice, kPrinter);
  SetDouble(TT_OUTPUTDEVICE, kDevice, "Output/Prn/Media/Margin/Left", 5);
  SetDouble(TT_OUTPUTDEVICE, kDevice, "Output/Prn/Media/Margin/Top", 7.5);
  Connect(TT_WORKFLOW, kWorkflow, kDevice);
  Connect(TT_JOB, kJob, kDevice);
  SetDouble(TT_JOB, kJob, "Edit/HorizontalOffset", 0);
  // The second workflow has no device but stores its own vertical offset, which separates the two
  // sources: the horizontal offset ends at 0, the vertical one at its own 3.
  Connect(TT_WORKFLOW, kWorkflow + 1, -1);
  SetDouble(TT_WORKFLOW, kWorkflow + 1, "Edit/VerticalOffset", 3);
  StartModel();
  // Starting values that no case expects, so an output argument left unwritten would show.
  double left = -1, top = -1;
  EXPECT_EQ(m_Model->GetHorizontalOffset(TT_WORKFLOW, kWorkflow), 5);
  EXPECT_EQ(m_Model->GetVerticalOffset(TT_WORKFLOW, kWorkflow), 7.5);
  m_Model->GetPrinterMediaMargins(left, top, TT_WORKFLOW, kWorkflow);
  EXPECT_EQ(left, 5);
  EXPECT_EQ(top, 7.5);
  EXPECT_EQ(m_Model->GetHorizontalOffset(TT_JOB, kJob), 0) << "a stored 0 stays 0";
  EXPECT_EQ(m_Model->GetVerticalOffset(TT_JOB, kJob), 7.5);
  EXPECT_EQ(m_Model->GetHorizontalOffset(TT_WORKFLOW, kWorkflow + 1), 0) << "no device";
  EXPECT_EQ(m_Model->GetVerticalOffset(TT_WORKFLOW, kWorkflow + 1), 3);
  // The variables still hold 5 and 7.5 from the first call. Expecting 0 here shows that both
  // outputs are written even when the ticket has no device.
  m_Model->GetPrinterMediaMargins(left, top, TT_WORKFLOW, kWorkflow + 1);
  EXPECT_EQ(left, 0);
  EXPECT_EQ(top, 0);
  // Mirror 1 is horizontal, 2 vertical and 3 both, while 4 reads as neither.
  const struct {
    int mirror;
    bool horizontal, vertical;
  } mirrors[] = {{0, false, false}, {1, true, false}, {2, false, true}, {3, true, true}, {4, false, false}};
  for (const auto& m : mirrors) {
    m_Model->SetMirror(m.mirror, TT_WORKFLOW, kWorkflow);
    EXPECT_EQ(m_Model->GetMirrorHorizontal(TT_WORKFLOW, kWorkflow), m.horizontal) << m.mirror;
    EXPECT_EQ(m_Model->GetMirrorVertical(TT_WORKFLOW, kWorkflow), m.vertical) << m.mirror;
  }
}

// A job reads the media source from its own key, a workflow from the media preset it names. The 8
// on the workflow itself must lose to the 9 of preset 51, and the second job, which names the same
// preset, must still answer -1 because a job does not look there.
TEST_F(ModelOutput, MediaSourceOfAJobAndOfAWorkflowsPreset) {
  SetInt(TT_JOB, kJob, "Output/Prn/Specific/MediaSource", 4);
  SetInt(TT_WORKFLOW, kWorkflow, "Workflow/MediaPresetId", 51);
  SetInt(TT_WORKFLOW, kWorkflow, "Output/Prn/Specific/MediaSource", 8);  // not the workflow's own
  SetInt(TT_MEDIAPRESET, 51, "Output/Prn/Specific/MediaSource", 9);
  SetInt(TT_JOB, kJob + 1, "Workflow/MediaPresetId", 51);
  // Only this job has a medium height. It makes tray 3 count as a roll at the end of the test,
  // although the same tray is no roll for the first job.
  SetDouble(TT_JOB, kJob + 1, "Output/Prn/Media/Size/Height", 5000);
  StartModel();
  EXPECT_EQ(m_Model->GetMediaSource(TT_JOB, kJob), 4);
  EXPECT_EQ(m_Model->GetMediaSource(TT_JOB, kJob + 1), -1) << "a job's own key only";
  EXPECT_EQ(m_Model->GetMediaSource(TT_WORKFLOW, kWorkflow), 9);
  EXPECT_EQ(m_Model->GetMediaSource(TT_WORKFLOW, kWorkflow + 1), -1);
  // Tray 9 is a roll; a printer that knows nothing of tray 3 and of the medium has none.
  EXPECT_TRUE(m_Model->IsRollPaperSelected(9, TT_JOB, kJob));
  EXPECT_FALSE(m_Model->IsRollPaperSelected(3, TT_JOB, kJob));
  EXPECT_TRUE(m_Model->IsRollPaperSelected(3, TT_JOB, kJob + 1)) << "a sheet longer than a roll counts as one";
}

// ---- advanced processing and file output

TEST_F(ModelOutput, SeparationModes) {
  // The mode is spread over two flags, and SeparationsBlack counts only while PrintSeparations is
  // set. Neither flag gives merged, the first alone coloured, both together grey. The workflow
  // with black set and printing off must therefore still read as merged.
  SetInt(TT_JOB, kJob + 1, "Workflow/PrintSeparations", 1);
  SetInt(TT_JOB, kJob + 2, "Workflow/PrintSeparations", 1);
  SetInt(TT_JOB, kJob + 2, "Workflow/SeparationsBlack", 1);
  SetInt(TT_WORKFLOW, kWorkflow, "Workflow/PrintSeparations", 0);
  SetInt(TT_WORKFLOW, kWorkflow, "Workflow/SeparationsBlack", 1);
  StartModel();
  EXPECT_EQ(Text(m_Model->GetJobPrintSeparations(kJob, TT_JOB)), T("kMergeSeparation"));
  EXPECT_EQ(Text(m_Model->GetJobPrintSeparations(kJob + 1, TT_JOB)), T("kColoredSeparation"));
  EXPECT_EQ(Text(m_Model->GetJobPrintSeparations(kJob + 2, TT_JOB)), T("kGreySeparation"));
  EXPECT_EQ(Text(m_Model->GetWorkflowPrintSeparations(kWorkflow, TT_WORKFLOW)), T("kMergeSeparation"));

  wxArrayString names;
  // The entry survives and the second call adds its three names behind those of the first, seven
  // in all. A caller that reuses a list has to empty it first.
  names.Add("kept");
  m_Model->GetJobPrintSeparationNames(kJob, TT_JOB, names);
  m_Model->GetWorkflowPrintSeparationNames(kWorkflow, TT_WORKFLOW, names);
  const std::vector<std::string> three = Ts({"kMergeSeparation", "kColoredSeparation", "kGreySeparation"});
  std::vector<std::string> expected{"kept"};
  expected.insert(expected.end(), three.begin(), three.end());
  expected.insert(expected.end(), three.begin(), three.end());
  EXPECT_EQ(Texts(names), expected) << "appended";

  // Choosing grey sets both flags. The coloured choice below has to write the black flag too,
  // because the workflow was seeded with a 1 there and would otherwise turn grey.
  m_Model->SetJobPrintSeparations(kJob, TT_JOB, W("kGreySeparation"));
  EXPECT_EQ(PendingNumber(TT_JOB, kJob, "Workflow/PrintSeparations"), "1");
  EXPECT_EQ(PendingNumber(TT_JOB, kJob, "Workflow/SeparationsBlack"), "1");
  m_Model->SetWorkflowPrintSeparations(kWorkflow, TT_WORKFLOW, W("kColoredSeparation"));
  EXPECT_EQ(PendingNumber(TT_WORKFLOW, kWorkflow, "Workflow/SeparationsBlack"), "0");
  // The bare key and the text in upper case both fail to match. Job and workflow are checked with
  // the ID next to the seeded ones, where nothing is pending yet, so a single written key would
  // show.
  for (const wxString& other : {wxString("kMergeSeparation"), wxString(W("kMergeSeparation")).Upper()}) {
    m_Model->SetJobPrintSeparations(kJob + 1, TT_JOB, other);
    m_Model->SetWorkflowPrintSeparations(kWorkflow + 1, TT_WORKFLOW, other);
  }
  EXPECT_FALSE(Pending(TT_JOB, kJob + 1)) << "an unmatched text writes nothing";
  EXPECT_FALSE(Pending(TT_WORKFLOW, kWorkflow + 1));

  // The job adapter says whether it wrote; the workflow one answers true regardless.
  EXPECT_FALSE(CMarquillAdvanceSettingAdapter(kJob + 1).SetSeparationModeText("kGreySeparation"));
  EXPECT_TRUE(CQorvikAdvanceSettingAdapter(kWorkflow + 1).SetPrintSeparations("kGreySeparation"));
  EXPECT_TRUE(CMarquillAdvanceSettingAdapter(kJob + 1).SetSeparationModeText(W("kMergeSeparation")));
  // Merged is stored as an explicit 0, replacing the 1 this job was seeded with. The workflow next
  // to it stays without changes although its adapter answered true, so that result can't be used
  // to tell whether something was written.
  EXPECT_EQ(PendingNumber(TT_JOB, kJob + 1, "Workflow/PrintSeparations"), "0");
  EXPECT_FALSE(Pending(TT_WORKFLOW, kWorkflow + 1));
}

TEST_F(ModelOutput, FileOutputPathsAndNaming) {
  SetText(TT_SYSTEM, 0, "System/Folders/Export", "D:\\Remote\\OUT");
  SetText(TT_SYSTEM, 0, "System/Folders/RemoteOut", "E:\\Sites\\Remote");
  SetText(TT_JOB, kJob, "Output/OutputFilePath", "/srv/Out");
  SetText(TT_JOB, kJob, "Output/FileOutputNaming", "%job");
  // The workflow the test writes: the server takes writes only into tickets it holds.
  SetText(TT_WORKFLOW, kWorkflow, "Workflow/Description", "output");
  // Without a pattern the maker of the job's printer entry decides.
  for (const int maker : {19, 7}) {
    // The maker is found over several tickets: the job names its device, the device lists child
    // IDs, and the printer entry with that ID holds the manufacturer. One number, 69 for maker 19
    // and 57 for maker 7, is used for all of them, which works because each ticket type has its
    // own IDs.
    const int job = kJob + maker;
    Device(job, job);
    SetNumbers<int>(TT_OUTPUTDEVICE, job, "Output/Prn/Info/Child/IDs", {job});
    SetInt(TT_PRINTERINFO, job, "Output/Prn/Info/Manufacturer/ManufacturerID", maker);
    Connect(TT_JOB, job, job);
  }
  StartModel();
  // Slashes for backslashes; the case stays, as another case names another folder here.
  EXPECT_EQ(m_Model->GetExportFolder(), "D:/Remote/OUT");
  EXPECT_EQ(m_Model->GetExportFolder2(), "D:/Remote/OUT");
  EXPECT_EQ(m_Model->GetRemoteOutputFolder(), "E:/Sites/Remote");
  EXPECT_EQ(m_Model->GetRemoteOutputFolder2(), "E:/Sites/Remote");
  EXPECT_EQ(m_Model->GetJobOutputFilePath(kJob), "/srv/Out");
  EXPECT_EQ(m_Model->GetJobFileOutputNaming(kJob), "%job");
  // Maker 19 has a default pattern of its own. Maker 7 and a job without a printer entry share the
  // general one, so an unknown maker and an absent entry lead to the same name.
  EXPECT_EQ(m_Model->GetJobFileOutputNaming(kJob + 19), "%order_%count_%job_%jobid_%t_%p_%out_%cm");
  EXPECT_EQ(m_Model->GetJobFileOutputNaming(kJob + 7), "%order_%job_%jobid_%t_%p_%date");
  EXPECT_EQ(m_Model->GetJobFileOutputNaming(kBare), "%order_%job_%jobid_%t_%p_%date") << "no printer entry";

  const std::vector<std::string> patterns{"%count_%jobid_%job_%t_%p_%out_%cm_%res_%work_%date",
                                          "%order_%job_%jobid_%t_%p_%date",
                                          "%order_%count_%job_%jobid_%t_%p_%out_%cm"};
  // The patterns come back both as the return value and in the list passed in. The list is cleared
  // first: the stale entry disappears, and the workflow call below can reuse the filled list
  // without doubling it.
  wxArrayString list;
  list.Add("stale");
  EXPECT_EQ(Texts(m_Model->GetJobFileNamingPatterns(list, kJob)), patterns);
  EXPECT_EQ(Texts(list), patterns);
  EXPECT_EQ(Texts(m_Model->GetWorkflowFileNamingPatterns(list, kWorkflow)), patterns);

  // The ticket type argument has no effect on these four setters: TT_SYSTEM is passed and the
  // paths and patterns still end up in the job and the workflow. For the job with maker 7 the
  // stored pattern then replaces the maker's default.
  m_Model->SetJobOutputFilePath(kJob, TT_SYSTEM, "/srv/New");
  m_Model->SetJobFileOutputNaming(kJob + 7, TT_SYSTEM, "%date");
  m_Model->SetWorkflowOutputFilePath(kWorkflow, TT_SYSTEM, "/srv/Flow");
  m_Model->SetWorkflowFileOutputNaming(kWorkflow, TT_SYSTEM, "%work");
  EXPECT_EQ(m_Model->GetJobOutputFilePath(kJob), "/srv/New");
  EXPECT_EQ(m_Model->GetJobFileOutputNaming(kJob + 7), "%date");
  // The job values above are read back while still pending. The workflow values are checked on the
  // server, so they have to be sent first, and 0 means that the sending succeeded.
  EXPECT_EQ(m_Model->FlushServerInfoChanges(), 0u);
  EXPECT_EQ(Accepted(TT_WORKFLOW, kWorkflow, "Output/OutputFilePath"), "'/srv/Flow'");
  EXPECT_EQ(Accepted(TT_WORKFLOW, kWorkflow, "Output/FileOutputNaming"), "'%work'");
  EXPECT_FALSE(m_Model->ReservedJobOption());
  EXPECT_FALSE(m_Model->ReservedWorkflowOption());
}

TEST_F(ModelOutput, ReferenceProfilesOfTheJobsPrinter) {
  // One profile for each colour space, named after it, so the resulting names show which lists
  // were taken. The order here is not the order of the result, which begins with CMYK, RGB, GRAY
  // and LAB.
  const std::vector<std::string> lists[] = {{"LAB"}, {"CMYK"}, {"RGB"}, {"GRAY"}, {"CLR5"}, {"CLR6"}, {"CLR7"},
                                            {"CLR8"}, {"CLR9"}, {"CLRA"}, {"CLRB"}, {"CLRC"}};
  for (const auto& list : lists)
    SetTexts(TT_SYSTEM, 1, "System/ReferenceProfile/" + list[0], {"$(REFPROFILES)/" + list[0] + ".icc"});
  // Replaces the single CMYK entry with two, one under the folder variable and one a bare file
  // name. Names lose the folder part, and the space code is repeated for each profile: A.icc and
  // B.icc both give 1.
  SetTexts(TT_SYSTEM, 1, "System/ReferenceProfile/CMYK", {"$(REFPROFILES)/A.icc", "B.icc"});
  // The child IDs decide which spaces are offered. 9001 alone gives CMYK, RGB and GRAY; with 9032
  // and 9033 beside it only LAB is left; 9033 with 9020 gives only CMYK; 9001 with 9020 gives the
  // full list. A printer whose own ID is 9020 also gets the full list without having children.
  const struct {
    int printer;
    std::vector<int> children;
    std::vector<std::string> names;
    std::vector<int> spaces;
  } cases[] = {
      {51, {9001, 9032, 9033}, {"LAB.icc"}, {3}},
      {52, {9033, 9020}, {"A.icc", "B.icc"}, {1, 1}},
      {53, {9001, 9020}, {"A.icc", "B.icc", "RGB.icc", "GRAY.icc", "LAB.icc", "CLR5.icc", "CLR6.icc", "CLR7.icc",
                          "CLR8.icc", "CLR9.icc", "CLRA.icc", "CLRB.icc", "CLRC.icc"},
       {1, 1, 2, 4, 3, 9, 16, 17, 18, 19, 20, 21, 22}},
      {9020, {}, {"A.icc", "B.icc", "RGB.icc", "GRAY.icc", "LAB.icc", "CLR5.icc", "CLR6.icc", "CLR7.icc", "CLR8.icc",
                  "CLR9.icc", "CLRA.icc", "CLRB.icc", "CLRC.icc"},
       {1, 1, 2, 4, 3, 9, 16, 17, 18, 19, 20, 21, 22}},
      {54, {9001}, {"A.icc", "B.icc", "RGB.icc", "GRAY.icc"}, {1, 1, 2, 4}},
  };
  for (int i = 0; i < static_cast<int>(std::size(cases)); ++i) {
    Device(kDevice + i, cases[i].printer);
    if (!cases[i].children.empty())
      SetNumbers(TT_PRINTER, cases[i].printer, "Output/Prn/Info/Child/IDs", cases[i].children);
    Connect(TT_JOB, kJob + i, kDevice + i);
  }
  StartModel();
  for (int i = 0; i < static_cast<int>(std::size(cases)); ++i) {
    SCOPED_TRACE("printer " + std::to_string(cases[i].printer));
    int job = kJob + i;
    wxArrayString names, paths;
    // All three outputs start with one entry of their own, so the test sees that the model appends
    // and that names, spaces and paths stay in step by index.
    std::vector<int> spaces{-7};
    names.Add("kept");
    paths.Add("kept");
    m_Model->GetJobDeviceReferenceProfiles(job, names, spaces, paths);
    std::vector<std::string> expected{"kept"};
    expected.insert(expected.end(), cases[i].names.begin(), cases[i].names.end());
    EXPECT_EQ(Texts(names), expected);
    std::vector<int> expectedSpaces{-7};
    expectedSpaces.insert(expectedSpaces.end(), cases[i].spaces.begin(), cases[i].spaces.end());
    EXPECT_EQ(spaces, expectedSpaces);
    // Has to stop the test on a mismatch, because the loop below uses one index for both lists. It
    // starts at 1 to pass over the entry added beforehand.
    ASSERT_EQ(paths.size(), names.size());
    for (size_t p = 1; p < paths.size(); ++p) EXPECT_TRUE(paths[p].EndsWith(names[p])) << paths[p];
  }
}

// ---- remote output

TEST_F(ModelOutput, CompressionNamesAndTextsThatNameNoKind) {
  // Both 1 and 0 are expected to read as kNone, so the absence of compression has more than one
  // stored form. Setting the text kNone writes the 1.
  SetInt(TT_WORKFLOW, kWorkflow, "Workflow/Remote/CompressionType", 1);
  SetInt(TT_JOB, kJob, "Workflow/Remote/CompressionType", 0);
  StartModel();
  const std::vector<std::string> order = Ts({"kNone", "kZIP", "kJPEG_LOW", "kJPEG_NORMAL", "kJPEG_HIGH"});
  wxArrayString list;
  list.Add("stale");
  EXPECT_EQ(Texts(m_Model->GetJobRemoteCompressionTypeNames(list, kJob)), order);
  EXPECT_EQ(Texts(list), order);
  EXPECT_EQ(Texts(m_Model->GetWorkflowRemoteCompressionTypeNames(list, kWorkflow)), order);

  EXPECT_EQ(Text(m_Model->GetJobRemoteCompressionType(kJob)), T("kNone"));
  EXPECT_EQ(Text(m_Model->GetWorkflowRemoteCompressionType(kWorkflow)), T("kNone"));
  // An unmatched text stores -1 here, where a rotation or scale mode would store 0 and a
  // separation mode nothing. The bare key and the lower case text both count as unmatched.
  const struct {
    wxString text;
    int code;
  } cases[] = {{W("kJPEG_HIGH"), 4}, {W("kNone"), 1}, {"kZIP", -1}, {wxString(W("kZIP")).Lower(), -1}};
  for (const auto& c : cases) {
    // These setters have shorter names than the SetJobRemoteCompressionType pair in the contract
    // table, but write to the same key.
    m_Model->SetJobRemoteCompression(c.text, kJob);
    m_Model->SetWorkflowRemoteCompression(c.text, kWorkflow);
    EXPECT_EQ(PendingNumber(TT_JOB, kJob, "Workflow/Remote/CompressionType"), std::to_string(c.code)) << c.text;
    EXPECT_EQ(PendingNumber(TT_WORKFLOW, kWorkflow, "Workflow/Remote/CompressionType"), std::to_string(c.code));
  }
  EXPECT_EQ(Text(m_Model->GetJobRemoteCompressionType(kJob)), T("kNone")) << "-1 reads as none";
}

// Without the permission the answer is no, whatever else is set. With it, files can be created by
// hand when remote output is off or when automatic upload is on. Otherwise the status decides: 33,
// 49 and 208 to 210 allow it, 193 only together with CreateBeforeProcessing, and 0, 50 and 211 do
// not.
TEST_F(ModelOutput, ManualRemoteFilesRule) {
  const struct {
    int allowed, active, autoUpload, status, before;
    bool expected;
  } cases[] = {
      {0, 1, 0, 33, 0, false}, {0, 0, 1, 49, 1, false}, {1, 0, 0, 0, 0, true},   {1, 1, 1, 0, 0, true},
      {1, 1, 0, 33, 0, true},  {1, 1, 0, 49, 0, true},  {1, 1, 0, 208, 0, true}, {1, 1, 0, 209, 0, true},
      {1, 1, 0, 210, 0, true}, {1, 1, 0, 193, 0, false}, {1, 1, 0, 193, 1, true}, {1, 1, 0, 0, 1, false},
      {1, 1, 0, 50, 0, false}, {1, 1, 0, 211, 1, false},
  };
  StartModel();
  for (const auto& c : cases) {
    SCOPED_TRACE("allowed " + std::to_string(c.allowed) + " active " + std::to_string(c.active) + " auto " +
                 std::to_string(c.autoUpload) + " status " + std::to_string(c.status) + " before " +
                 std::to_string(c.before));
    // Job and workflow get the same five values under the same ID, the job status key included, so
    // one expectation covers both methods. Since all five are overwritten in each case, nothing
    // carries over from the one before.
    for (const int type : {TT_JOB, TT_WORKFLOW}) {
      PendingInt(type, kJob, "Remote/CanCreateRPF", c.allowed);
      PendingInt(type, kJob, "Workflow/Remote/Active", c.active);
      PendingInt(type, kJob, "Workflow/Remote/AutoUpload", c.autoUpload);
      PendingInt(type, kJob, "Job/Identification/Status", c.status);
      PendingInt(type, kJob, "Workflow/Remote/CreateBeforeProcessing", c.before);
    }
    EXPECT_EQ(m_Model->JobOutputMedia_CanCreateRPFilesManually(kJob), c.expected);
    EXPECT_EQ(m_Model->PresetOutputMedia_CanCreateRPFilesManually(kJob), c.expected);
    // Looks at the permission alone: in the case with status 50 it is true while both methods
    // above answer false.
    EXPECT_EQ(m_Model->IsJobRPFAllowed(kJob), c.allowed == 1);
  }
}

TEST_F(ModelOutput, ManualRemoteFilesCommand) {
  SetInt(TT_JOB, kJob, "Remote/CanCreateRPF", 1);
  SetInt(TT_JOB, kJob + 1, "Remote/CanCreateRPF", 0);
  StartModel();
  // The second job is not permitted, yet its command is sent like the first and it is the reply
  // that refuses. That is why two commands are expected below.
  EXPECT_TRUE(m_Model->JobOutputMedia_OnCreateRPFilesManually(kJob, 7));
  EXPECT_FALSE(m_Model->JobOutputMedia_OnCreateRPFilesManually(kJob + 1, 7));
  const auto sent = Commands("remote.upload.wcc.files");
  ASSERT_EQ(sent.size(), 2u);
  // The request carries the job, then the second argument, 7, then 0 and -1. The answer is in word
  // 5 of the reply, where 0 becomes true and -1 becomes false.
  EXPECT_EQ(WordAt(sent[0].request, 2), kJob);
  EXPECT_EQ(WordAt(sent[0].request, 3), 7);
  EXPECT_EQ(WordAt(sent[0].request, 4), 0);
  EXPECT_EQ(WordAt(sent[0].request, 5), -1);
  EXPECT_EQ(WordAt(sent[0].reply, 5), 0);
  EXPECT_EQ(WordAt(sent[1].reply, 5), -1);
  EXPECT_TRUE(ModelErrorLines().empty()) << "a refusal is an answer, not a failure";

  // A failed command gives the same false as a refusal, and only the error line tells the two
  // apart.
  Server().failCommand("remote.upload.wcc.files", 5);
  EXPECT_FALSE(m_Model->JobOutputMedia_OnCreateRPFilesManually(kJob, 7));
  EXPECT_EQ(ModelErrorLines(), std::vector<std::string>{
                                   "COrvanAppModel::JobOutputMedia_OnCreateRPFilesManually(), Upload files for WCC failed!!"});
}

// ---- pending changes of any ticket

TEST_F(ModelOutput, CheckAndDiscardOneTicketsChanges) {
  StartModel();
  int type = TT_JOB, id = kSeeded;
  // Serves as the baseline: a ticket with stored values but no pending ones does not count as
  // changed.
  EXPECT_FALSE(m_Model->CheckIfChanged(type, id));
  PendingInt(TT_JOB, kSeeded, "Process/Noise", 4);
  PendingInt(TT_JOB, kBare, "Process/Noise", 5);
  EXPECT_TRUE(m_Model->CheckIfChanged(type, id));
  EXPECT_FALSE(m_Model->CheckIfChanged(TT_WORKFLOW, kSeeded)) << "the twin of the same id";
  // Removing a key leaves no new value behind, so this checks that a deletion is tracked as a
  // change of its own.
  BasePropertyAdapter().RemoveValue(TT_WORKFLOW, kSeeded, "Workflow/Name", -1, true);
  EXPECT_TRUE(m_Model->CheckIfChanged(TT_WORKFLOW, kSeeded)) << "a removed key counts";

  // Collects the pairs of ticket type and ID that a discard announces. Collect hands out what came
  // in since the last call, so the empty result at the end belongs to the second discard alone.
  DiscardRecorder views;
  m_Model->DiscardChanges(type, id);
  EXPECT_FALSE(m_Model->CheckIfChanged(type, id));
  EXPECT_TRUE(m_Model->CheckIfChanged(TT_JOB, kBare)) << "another ticket keeps its changes";
  EXPECT_EQ(views.Collect(), (std::vector<std::pair<int, int>>{{TT_JOB, kSeeded}}));
  m_Model->DiscardChanges(type, id);
  EXPECT_TRUE(views.Collect().empty()) << "nothing pending tells no one";
}

// The ID and type passed in do not limit what is sent: accepting job 1 also stores the pending
// change of workflow 3. A caller can't use this to save one ticket and hold back another.
TEST_F(ModelOutput, AcceptingOneTicketAcceptsAll) {
  StartModel();
  EXPECT_FALSE(m_Model->AcceptTicketChanges(kSeeded, TT_JOB)) << "nothing pending";
  PendingInt(TT_JOB, kSeeded, "Process/Noise", 4);
  PendingInt(TT_WORKFLOW, kBare, "Process/Noise", 6);
  // Not a ticket change but a status value kept under type 1000. It has to be pending before the
  // accept, which is expected to drop it and not leave it behind.
  PendingInt(1000, 0, "FileUpload/Status", 3);
  EXPECT_TRUE(m_Model->AcceptTicketChanges(kSeeded, TT_JOB));
  EXPECT_EQ(Accepted(TT_JOB, kSeeded, "Process/Noise"), "4");
  EXPECT_EQ(Accepted(TT_WORKFLOW, kBare, "Process/Noise"), "6") << "another ticket's change goes too";
  EXPECT_EQ(GetIntValueOf("FileUpload/Status"), -12345) << "the status values are dropped";
  EXPECT_FALSE(m_Model->CheckIfChanged(TT_WORKFLOW, kBare));
  // The first accept left nothing pending, so the same call now answers false. False therefore
  // does not by itself mean that the server refused.
  EXPECT_FALSE(m_Model->AcceptTicketChanges(kSeeded, TT_JOB));
}

// Without a login the writing calls answer false, and the getters fall back to the values they
// give for absent keys: 1 for keeping the proportion and -1 for a port type that is not known.
TEST_F(ModelOutput, WithoutASessionNothingIsAccepted) {
  StartModelLoggedOut();
  EXPECT_FALSE(m_Model->AcceptTicketChanges(kSeeded, TT_JOB));
  EXPECT_FALSE(m_Model->JobOutputMedia_OnCreateRPFilesManually(kJob, 7));
  EXPECT_EQ(m_Model->GetScaleKeepingProportion(TT_JOB, kSeeded), 1);
  EXPECT_EQ(m_Model->GetPortTypeOfTicket(kSeeded, TT_JOB), -1);
}

}  // namespace

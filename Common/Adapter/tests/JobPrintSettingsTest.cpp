// A job's print settings and file output and a workflow's general page against the seeded
// simulated server: job 1 prints on device 1, whose printer info is 19_1; job 3 is a child of 2.
#include <Localization/TranslationDictionary.h>

#include <string>
#include <vector>

#include "Adapter/MarquillFileOutputAdapter.h"
#include "Adapter/MarquillGeneralWorkflowAdapter.h"
#include "Adapter/MarquillOutputPrintSettingsAdapter.h"
#include "Adapter/TicketTypes.h"
#include "SeededServerFixture.h"
#include "SeedJobs.h"

namespace {

using Numbers = std::vector<double>;

constexpr int kChild = 3;
constexpr int kPrinterInfo = 1;

class JobPrintSettings : public SeededServerFixture {
 protected:
  // Each call points the one shared adapter at another ticket and returns that same object. A
  // reference kept from an earlier call therefore follows the last id asked for, which is why
  // tests that switch jobs call Job() anew for each access.
  MarquillOutputPrintSettingsAdapter& Job(int id) {
    m_Print.SetTicket(TT_JOB, id);
    return m_Print;
  }
  // A written key as the driver sees it, pending changes first; -99 when it is missing.
  static int Written(int type, int id, const char* key) { return BasePropertyAdapter().GetIntValue(type, id, key, -99); }
  // The fallback text makes a missing key distinguishable from one that holds an empty text.
  static wxString WrittenText(int type, int id, const char* key) {
    return BasePropertyAdapter().GetStringValue(type, id, key, "<none>");
  }
  MarquillOutputPrintSettingsAdapter m_Print;
};

TEST_F(JobPrintSettings, DefaultsOfAJobWithoutPrintKeys) {
  LogIn();
  auto& job = Job(kPlain);
  EXPECT_EQ(job.GetCopyCount(), 0);
  EXPECT_FALSE(job.GetSortCopies());
  EXPECT_FALSE(job.GetReverseOrder()) << "the default 1 is not reverse";
  // A job that has no print keys counts as using a page selection and as printing beyond the
  // printable area; both have to be switched off explicitly.
  EXPECT_TRUE(job.IsPageSelectionUsed());
  EXPECT_TRUE(job.GetPrintPagesUsed());
  EXPECT_TRUE(job.GetPrintChoice().empty());
  EXPECT_TRUE(job.GetPrintPagesRange().empty());
  EXPECT_TRUE(job.GetPrintBeyondPrintableArea());
}

TEST_F(JobPrintSettings, CopyCountOfAChildGoesToItsParent) {
  LogIn();
  EXPECT_TRUE(Job(kChild).SetCopyCount(1));
  // Read back through the child although the value sits on the nesting, so the getter has to
  // follow the parent just as the setter does.
  EXPECT_EQ(Job(kChild).GetCopyCount(), 1) << "pending";
  // A 0 and not the fallback -99: the activation key is really written, and on the child itself,
  // while the count goes to the nesting.
  EXPECT_EQ(Written(TT_JOB, kChild, "Output/ActivateCopyCount"), 0);
  EXPECT_EQ(Written(TT_JOB, kNesting, "Output/CopyCount"), 1);
  EXPECT_TRUE(Pending(TT_JOB, kNesting));
  // The server still has no count, so the 1 read above came from the pending changes.
  EXPECT_TRUE(ServerNumbers(TT_JOB, kChild, "Output/CopyCount").empty()) << "nothing sent yet";

  EXPECT_TRUE(Job(kPlain).SetCopyCount(3));
  EXPECT_EQ(Written(TT_JOB, kPlain, "Output/CopyCount"), 3);
  EXPECT_EQ(Written(TT_JOB, kPlain, "Output/ActivateCopyCount"), 1);
  // A job without a parent reports the parent id -1. This makes sure that the setter does not take
  // that -1 for a ticket to write to.
  EXPECT_FALSE(Pending(TT_JOB, -1)) << "no parent, nothing else written";
}

TEST_F(JobPrintSettings, WrittenSettingsReadBack) {
  // Among the values tried, 0 is the one that means reverse order. The default 1 and the -1 set
  // below both read as not reversed.
  SetInt(TT_JOB, kPlain, "Output/InverseOrder", 0);
  LogIn();
  auto& job = Job(kPlain);
  EXPECT_TRUE(job.GetReverseOrder());
  EXPECT_TRUE(job.SetPrintBeyondPrintableArea(false));
  EXPECT_FALSE(job.GetPrintBeyondPrintableArea());
  EXPECT_TRUE(job.SetPrintBeyondPrintableArea(true));
  EXPECT_TRUE(job.GetPrintBeyondPrintableArea());
  EXPECT_TRUE(job.SetInverseOrder(-1));
  EXPECT_FALSE(job.GetReverseOrder());
  // Other numbers than 1 are accepted: 2 also reads back as true.
  EXPECT_TRUE(job.SetSortCopies(2));
  EXPECT_TRUE(job.GetSortCopies());
  EXPECT_TRUE(job.EnablePrintAllPages(1));
  // The getter has the opposite sense of the setter: printing all pages switched on means that no
  // page selection is used.
  EXPECT_FALSE(job.IsPageSelectionUsed());
  EXPECT_TRUE(job.SetPrintPagesUsed(1));
  // Inverted as well: passing 1 makes the getter answer false.
  EXPECT_FALSE(job.GetPrintPagesUsed());
  EXPECT_TRUE(job.SetPrintPagesRange("2-5"));
  EXPECT_TRUE(job.SetPrintPages("2,3,4,5"));
  EXPECT_TRUE(job.SetPrintChoice("Odd"));
  // This key has the opposite sense of printing beyond the printable area, whose last call above
  // passed true, hence the 0.
  EXPECT_EQ(Written(TT_JOB, kPlain, "Workflow/Processing/StopOnCrop"), 0);
  EXPECT_EQ(Written(TT_JOB, kPlain, "Output/InverseOrder"), -1) << "stored unchanged";
  EXPECT_EQ(job.GetPrintPagesRange(), "2-5");
  EXPECT_EQ(WrittenText(TT_JOB, kPlain, "Output/PrintPages"), "2,3,4,5");
  EXPECT_EQ(job.GetPrintChoice(), "Odd");
}

TEST_F(JobPrintSettings, PrintChoiceNamesAreTranslated) {
  *GetTranslationDictionary() = TranslationDictionary{};
  // The prefix tells a translated text from a key handed back untranslated.
  for (const char* key : {"All", "k_Client_EvenPages", "k_Client_OddPages"})
    GetTranslationDictionary()->current[key] = std::string("T:") + key;
  wxArrayString names;
  MarquillOutputPrintSettingsAdapter::GetPrintChoiceNames(names);
  *GetTranslationDictionary() = TranslationDictionary{};
  // The shared dictionary has been emptied again before this assertion, so a failure that ends the
  // test here cannot leave the prefixed texts to later tests.
  ASSERT_EQ(names.size(), 3u);
  EXPECT_EQ(names[0], "T:All");
  EXPECT_EQ(names[1], "T:k_Client_EvenPages");
  EXPECT_EQ(names[2], "T:k_Client_OddPages");
}

TEST_F(JobPrintSettings, FileNamingDefaultFollowsThePrinterMaker) {
  const std::string counting = "%order_%count_%job_%jobid_%t_%p_%out_%cm";
  const std::string dated = "%order_%job_%jobid_%t_%p_%date";
  // Maker 19 on the printer info of device 1 selects the counting pattern for job 1. A maker of 7,
  // or a job whose printer cannot be found, gives the dated one.
  SetInt(TT_PRINTERINFO, kPrinterInfo, "Output/Prn/Info/Manufacturer/ManufacturerID", 19);
  SetInt(TT_JOB, 20, "Workflow/ConnectedPrinter/ID", 99);  // no printer info to be found
  SetText(TT_JOB, 21, "Output/FileOutputNaming", "%job");
  SetText(TT_JOB, 21, "Output/OutputFilePath", "/out/21");
  LogIn();
  CMarquillFileOutputAdapter output;
  output.SetJob(kPlain);
  EXPECT_EQ(output.GetFileOutputNaming(), counting);
  EXPECT_TRUE(output.GetOutputFilePath().empty());
  output.SetJob(20);
  EXPECT_EQ(output.GetFileOutputNaming(), dated);
  output.SetJob(21);
  EXPECT_EQ(output.GetFileOutputNaming(), "%job") << "a stored pattern stands";
  EXPECT_EQ(output.GetOutputFilePath(), "/out/21");

  // Changes the maker only as a pending value. The naming default must pick it up without anything
  // being sent to the server.
  BasePropertyAdapter().SetIntValue(TT_PRINTERINFO, kPrinterInfo, "Output/Prn/Info/Manufacturer/ManufacturerID", 7, -1);
  output.SetJob(kPlain);
  EXPECT_EQ(output.GetFileOutputNaming(), dated) << "another maker";
}

TEST_F(JobPrintSettings, GeneralPageOfAWorkflow) {
  SetText(TT_WORKFLOW, 1, "Workflow/Description", "Banners");
  SetText(TT_WORKFLOW, 1, "Workflow/Creator", "operator");
  SetText(TT_WORKFLOW, 1, "Workflow/CreationDate", "2026-12-01");
  SetInt(TT_WORKFLOW, 1, "Workflow/DeleteSourceFilesInHotfolders", 1);
  LogIn();
  MarquillGeneralWorkflowAdapter page;
  // Before a ticket is set the page already stands on the workflow type but with id -1; texts then
  // read as empty and options as -1.
  EXPECT_EQ(page.GetTicketType(), TT_WORKFLOW);
  EXPECT_EQ(page.GetTicketId(), -1);
  EXPECT_TRUE(page.GetName().empty());
  EXPECT_EQ(page.GetDeleteInputFiles(), -1);
  page.SetTicket(TT_WORKFLOW, 1);
  // The name comes from the seed, so it is compared with the server's own copy and not with a
  // literal.
  EXPECT_EQ(page.GetName(), wxString::FromUTF8(ServerTexts(TT_WORKFLOW, 1, "Workflow/Name").at(0)));
  EXPECT_EQ(page.GetDescription(), "Banners");
  EXPECT_EQ(page.GetCreator(), "operator");
  EXPECT_EQ(page.GetCreationDate(), "2026-12-01");
  EXPECT_TRUE(page.IsDeleteSourceFilesInHotfolders());
  // The ticket exists now, but this option was never written, so it still reads -1. That keeps
  // "not set" apart from the 0 stored further down.
  EXPECT_EQ(page.GetDeleteOutputFiles(), -1);
  EXPECT_TRUE(page.SetDescription("Posters"));
  EXPECT_TRUE(page.SetDeleteInputFiles(2));
  EXPECT_TRUE(page.SetDeleteOutputFiles(0));
  EXPECT_TRUE(page.SetDeleteSourceFilesInHotfolders(false));
  EXPECT_EQ(page.GetDescription(), "Posters");
  EXPECT_EQ(page.GetDeleteInputFiles(), 2);
  EXPECT_EQ(page.GetDeleteOutputFiles(), 0);
  EXPECT_FALSE(page.IsDeleteSourceFilesInHotfolders());
  // The getters above answer with the new values while the server keeps the old text, because
  // nothing has been sent.
  EXPECT_EQ(ServerTexts(TT_WORKFLOW, 1, "Workflow/Description"), std::vector<std::string>{"Banners"}) << "pending";
}

}  // namespace

// Footer and logos of the production adapter: children of a nesting read their parent's keys,
// the plain and nesting variants, the logo catalogue, its preview files and the deletion.
#include <filesystem>
#include <fstream>

#include "FinishingFixture.h"

namespace {

namespace fs = std::filesystem;

// The tests rely on the fixture's two kinds of nesting job: children of kNesting read their
// parent's footer keys, while the child of kRepeated reads its own.
class Footer : public FinishingFixture {};

TEST_F(Footer, AChildOfANestingReadsItsParentsItemsWithTheParentDefaults) {
  // Only the nesting variant of the key is set on the parent, so a child's read shows both which
  // ticket and which variant was used.
  SetInt(TT_JOB, kNesting, "Footer/Nesting/Show/JobID", 1);
  LogIn();
  ProductionAdapter a;
  using Getter = int (ProductionAdapter::*)(bool);
  // "own" is expected for the stand-alone job and for the child of the step-and-repeat nesting,
  // "fromParent" for a child of the plain nesting. "item" only labels a failure.
  struct Case {
    const char* item;
    Getter get;
    int own;
    int fromParent;
  };
  // None of these items is seeded, so both columns are defaults. Filename and DateAndTime show
  // that a read through the parent also changes the default, from 1 to 0.
  const std::vector<Case> cases{{"Filename", &ProductionAdapter::GetFooterShowFilename, 1, 0},
                                {"DateAndTime", &ProductionAdapter::GetFooterShowDateAndTime, 1, 0},
                                {"Colorant", &ProductionAdapter::GetFooterShowColorant, 1, 1},
                                {"Substrate", &ProductionAdapter::GetFooterShowSubstrate, 1, 1},
                                {"BCT", &ProductionAdapter::GetFooterShowBCT, 0, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ((On(a, TT_JOB, kJob).*c.get)(true), c.own) << c.item;
    // With step and repeat active on the parent, the child is treated like a stand-alone job and
    // does not read through it.
    EXPECT_EQ((On(a, TT_JOB, kRepeatedChild).*c.get)(true), c.own) << c.item;
    EXPECT_EQ((On(a, TT_JOB, kChild).*c.get)(true), c.fromParent) << c.item;
  }

  // The child's setter writes the child; its getter keeps reading the parent.
  On(a, TT_JOB, kChild);
  EXPECT_EQ(a.GetFooterShowJobID(false), 1);
  EXPECT_EQ(a.GetFooterShowJobID(true), 0);
  a.SetFooterShowJobID(1, true);
  a.SetFooterShowFilename(0, false);
  // The last argument of the setters selects the key: true writes under "Footer/", false under
  // "Footer/Nesting/".
  EXPECT_TRUE(KeyPending(TT_JOB, kChild, "Footer/Show/JobID"));
  EXPECT_TRUE(KeyPending(TT_JOB, kChild, "Footer/Nesting/Show/Filename"));
  EXPECT_FALSE(Pending(TT_JOB, kNesting));
  EXPECT_EQ(a.GetFooterShowJobID(true), 0);
}

TEST_F(Footer, UseFooterCommentAndPresetKeys) {
  // The parent holds only the plain key and the child only the nesting key. The four reads below
  // can therefore tell a getter that goes to the parent from one that stays on the selected
  // ticket.
  SetInt(TT_JOB, kNesting, "Footer/UseFooter", 1);
  SetInt(TT_JOB, kChild, "Footer/Nesting/UseFooter", 1);
  SetText(TT_JOBTICKETPRESET, 1, "Footer/UserDefComment", "plain");
  SetText(TT_JOBTICKETPRESET, 1, "Footer/Nesting/UserDefComment", "sheet");
  SetText(TT_JOB, kJob, "Footer/UserDefComment", "plain");
  SetText(TT_JOB, kJob, "Footer/Nesting/UserDefComment", "sheet");
  SetDouble(TT_JOB, kJob, "Footer/State", 1.6);
  LogIn();
  ProductionAdapter a;
  On(a, TT_JOB, kChild);
  EXPECT_EQ(a.GetUseFooter(true), 1);   // the parent's
  EXPECT_EQ(a.GetUseFooter(false), 0);
  EXPECT_EQ(a.IsFooterUsed(true), 1);   // own nesting key
  EXPECT_EQ(a.IsFooterUsed(false), 0);
  // A job ticket preset answers with the plain comment even when the nesting one is asked for and
  // filled; the job in the next line honours the argument.
  EXPECT_EQ(On(a, TT_JOBTICKETPRESET, 1).GetFooterUserDefComment(false), "plain");
  EXPECT_EQ(On(a, TT_JOB, kJob).GetFooterUserDefComment(false), "sheet");
  EXPECT_EQ(a.GetFooterUserDefComment(true), "plain");
  // The stored 1.6 is cut to 1.
  EXPECT_EQ(a.GetFooterState(), 1);
  // This moves the adapter to kChild2, and the rest of the test reads and writes there.
  EXPECT_EQ(On(a, TT_JOB, kChild2).GetFooterState(), -1);
  // None of these label values is seeded, so the defaults show. The font size default depends on
  // the variant: 6 for the plain key, 12 for the nesting one.
  EXPECT_EQ(a.GetFooterFontSize(true), 6);
  EXPECT_EQ(a.GetFooterFontSize(false), 12);
  EXPECT_DOUBLE_EQ(a.GetFooterJobDistance(true), 5);
  EXPECT_DOUBLE_EQ(a.GetFooterTicketWidth(false), 250);
  EXPECT_DOUBLE_EQ(a.GetFooterTicketHeight(true), 100);

  // With false the preset goes to the nesting keys only, so the plain variant still reads as an
  // empty name and -1.
  a.SetJobTicketPreset("Label", 3, false);
  wxString name;
  int id = 0;
  a.GetJobTicketPreset(name, id, true);
  EXPECT_EQ(name, "");
  EXPECT_EQ(id, -1);
  a.GetJobTicketPreset(name, id, false);
  EXPECT_EQ(name, "Label");
  EXPECT_EQ(id, 3);
  EXPECT_TRUE(KeyPending(TT_JOB, kChild2, "Nesting/JobTicket/PresetId"));
}

TEST_F(Footer, LinesAndPlacementSelectors) {
  SetInt(TT_JOB, kJob, "Footer/Placement", 1);
  SetInt(TT_JOB, kJob, "Footer/Nesting/Placement", 0);
  LogIn();
  ProductionAdapter a;
  On(a, TT_JOB, kJob);
  // Selector 1 reads the nesting key, seeded with 0. Selectors 0 and 2 both give the plain key's
  // 1.
  EXPECT_EQ(a.GetFooterPlacement(1), 0);
  EXPECT_EQ(a.GetFooterPlacement(0), 1);
  EXPECT_EQ(a.GetFooterPlacement(2), 1);
  a.SetFooterPlacement(1, 1);
  EXPECT_EQ(a.GetFooterPlacement(1), 1);

  // Line numbers run from 0 to 6. The setter returns false for 7 and -1, and no "Line7" key is
  // left pending.
  EXPECT_FALSE(a.SetFooterLine(7, 1, true));
  EXPECT_FALSE(a.SetFooterLine(-1, 1, true));
  EXPECT_TRUE(a.SetFooterLine(0, 1, false));
  EXPECT_TRUE(a.SetFooterLine(6, 0, true));
  EXPECT_EQ(a.GetIntValue("Footer/Nesting/ImageLine", -1), 1);
  EXPECT_EQ(a.GetIntValue("Footer/Line6", -1), 0);
  EXPECT_EQ(a.GetIntValue("Footer/ImageLine", -1), -1);
  EXPECT_FALSE(KeyPending(TT_JOB, kJob, "Footer/Line7"));
  EXPECT_EQ(a.GetFooterLine(), 1);
}

TEST_F(Footer, LabelBoxSettersOnAParentWriteTheChildrenToo) {
  LogIn();
  ProductionAdapter a;
  On(a, TT_JOB, kNesting);
  // A change on the nesting job is written to both children as well as to the job itself; one
  // setter is tried with the plain key and one with the nesting key.
  a.SetFooterTicketWidth(300, true);
  a.SetFooterFontSize(9, false);
  for (const int job : {kChild, kChild2, kNesting}) {
    // This overload names the ticket, so each job's own key is read whatever ticket the adapter is
    // on and without the detour through the parent.
    EXPECT_DOUBLE_EQ(a.GetDoubleValue(TT_JOB, job, "Footer/Ticket/Rect/WidthMM", -1), 300) << job;
    EXPECT_EQ(a.GetIntValue(TT_JOB, job, "Footer/Nesting/FontSize", -1), 9) << job;
  }
  EXPECT_FALSE(Pending(TT_JOB, kJob));
  // A job without children takes the same setter and simply writes itself.
  On(a, TT_JOB, kJob).SetFooterJobDistance(8, true);
  EXPECT_DOUBLE_EQ(a.GetFooterJobDistance(true), 8);
}

TEST_F(Footer, JobTicketPresetsAndVerificationMethods) {
  // Each preset ticket holds its id and name as arrays with a single element, and the list must
  // gather the entries from both tickets.
  SetNumbers<int>(TT_JOBTICKETPRESET, 1, "Edit/JobTicket/PresetId", {1});
  SetTexts(TT_JOBTICKETPRESET, 1, "Edit/JobTicket/PresetName", {"Small label"});
  SetNumbers<int>(TT_JOBTICKETPRESET, 2, "Edit/JobTicket/PresetId", {2});
  SetTexts(TT_JOBTICKETPRESET, 2, "Edit/JobTicket/PresetName", {"Large label"});
  SetInt(TT_JOB, kJob, "Workflow/Verify/ComparisonMethod2", 9);
  SetInt(TT_JOB, kChild, "Workflow/Verify/ComparisonMethod", 7);
  LogIn();
  ProductionAdapter a;
  ItemListArray items;
  a.GetJobTicketPresetList(&items);
  // The map makes the check independent of the order in which the presets are listed.
  std::map<int, wxString> found;
  for (const ItemListEntry* item : items) found[item->id] = item->name;
  // The array holds plain pointers that the caller must delete; the macro deletes them and empties
  // the array. The names were copied into the map before, so the comparison below touches no freed
  // entry.
  WX_CLEAR_ARRAY(items);
  EXPECT_EQ(found, (std::map<int, wxString>{{1, "Small label"}, {2, "Large label"}}));

  // Only kJob has a value in ComparisonMethod2, and it counts only when the first argument is
  // true. kChild has just ComparisonMethod and is not special with true, nor is the id -1.
  EXPECT_TRUE(a.IsSpecialVerificationMethod(true, kJob));
  EXPECT_FALSE(a.IsSpecialVerificationMethod(false, kJob));
  EXPECT_FALSE(a.IsSpecialVerificationMethod(true, kChild));
  EXPECT_FALSE(a.IsSpecialVerificationMethod(true, -1));
}

class Logos : public FinishingFixture {
 protected:
  static constexpr int kBrand = 80;
  static constexpr int kSeal = 81;
  static constexpr int kMark = 82;

  // The ids and names are parallel arrays: the entry at an index of one belongs to the same index
  // of the other, so a logo must be added to both. It runs before LogIn(), like the other seeds.
  void SeedCatalogue() {
    SetNumbers<int>(TT_SYSTEM, 1, "System/Logo/TicketID", {kBrand, kSeal, kMark});
    SetTexts(TT_SYSTEM, 1, "System/Logo/Name", {"Brand.jpg", "Seal.png", "Mark.TIF"});
    // The folder is written with a backslash and the filenames below with slashes, so telling a
    // logo by its folder needs both in one form.
    SetText(TT_SYSTEM, 0, "System/Folders/Logo", "srv\\logos");
    SetText(TT_SYSTEM, 0, "System/Folders/Preview", "previews");
    SetText(TT_JOB, kBrand, "Input/Filename", "srv/logos/Brand.jpg");
    SetText(TT_JOB, kSeal, "Input/Filename", "srv/logos/Seal.png");
    SetText(TT_JOB, kMark, "Input/Filename", "srv/logos/Mark.TIF");
    // Only this logo gets a size. Millimetres and pixels differ so that the two units cannot be
    // confused.
    SetDouble(TT_JOB, kBrand, "Input/InputWidthMM", 40);
    SetDouble(TT_JOB, kBrand, "Input/InputHeightMM", 20);
    SetDouble(TT_JOB, kBrand, "Input/InputWidthPixel", 472);
    SetDouble(TT_JOB, kBrand, "Input/InputHeightPixel", 236);
    // This job lies outside the logo folder and serves as the counterexample.
    SetText(TT_JOB, kJob, "Input/Filename", "jobs/poster.pdf");
  }
};

TEST_F(Logos, TheChoiceIsStoredBehindTheLogoMacroAndAChildReadsItsParents) {
  SetText(TT_JOB, kNesting, "Logo/Nesting/LogoFile", "$(LOGO)/Sheet.jpg");
  SetText(TT_JOB, kChild, "Logo/Nesting/LogoFile", "$(LOGO)/Own.jpg");
  LogIn();
  ProductionAdapter a;
  On(a, TT_JOB, kJob);
  // A bare name gets the macro in front, and a name that already has it, as in the next line, does
  // not get it twice. The getter takes it off again.
  a.SetLogoFile("Brand.jpg", true);
  a.SetLogoFile("$(LOGO)/Seal.jpg", false);
  EXPECT_EQ(a.GetStringValue("Logo/LogoFile", ""), "$(LOGO)/Brand.jpg");
  EXPECT_EQ(a.GetStringValue("Logo/Nesting/LogoFile", ""), "$(LOGO)/Seal.jpg");
  EXPECT_EQ(a.GetLogoFile(true), "Brand.jpg");
  EXPECT_EQ(a.GetLogoFile(false), "Seal.jpg");
  // The child's own "Own.jpg" is ignored in favour of the parent's choice.
  EXPECT_EQ(On(a, TT_JOB, kChild).GetLogoFile(false), "Sheet.jpg");
  // A workflow has the plain key only.
  On(a, TT_WORKFLOW, kWorkflow).SetLogoFile("Flow.jpg", true);
  EXPECT_EQ(a.GetLogoFile(false), "Flow.jpg");
}

TEST_F(Logos, CatalogueNamesIdsAndSizes) {
  SeedCatalogue();
  LogIn();
  ProductionAdapter a;
  wxArrayString names;
  EXPECT_TRUE(a.GetLogoFileNames(names));
  // Seal.png is in the catalogue but is not offered, while Mark.TIF is, so the extension is
  // compared without regard to case.
  EXPECT_EQ(std::vector<wxString>(names.begin(), names.end()), (std::vector<wxString>{"Brand.jpg", "Mark.TIF"}));
  EXPECT_EQ(a.GetLogoTicketID("Mark.TIF"), kMark);
  // Any directory part is dropped before the lookup, but the rest must match exactly: "mark.tif"
  // does not find "Mark.TIF".
  EXPECT_EQ(a.GetLogoTicketID("local/dir/Brand.jpg"), kBrand);
  EXPECT_EQ(a.GetLogoTicketID("mark.tif"), -1);

  double width = 0, height = 0;
  EXPECT_TRUE(a.GetLogoSize("some/where/Brand.jpg", width, height, false));
  EXPECT_DOUBLE_EQ(width, 40);
  EXPECT_DOUBLE_EQ(height, 20);
  // The last argument chooses the unit: true gives pixels, false millimetres.
  EXPECT_TRUE(a.GetLogoSize("Brand.jpg", width, height, true));
  EXPECT_DOUBLE_EQ(width, 472);
  EXPECT_DOUBLE_EQ(height, 236);
  // The odd start value shows that a failed lookup leaves the caller's variables as they were.
  width = height = -7;
  EXPECT_FALSE(a.GetLogoSize("Unknown.jpg", width, height, false));
  EXPECT_FALSE(a.GetLogoSize("brand.jpg", width, height, false));
  EXPECT_DOUBLE_EQ(width, -7);
  EXPECT_DOUBLE_EQ(height, -7);
}

TEST_F(Logos, DeletingMatchesTheBaseNameIgnoringCaseAndExtension) {
  SeedCatalogue();
  LogIn();
  ProductionAdapter a;
  // When no logo matches, the call returns false without sending a command to the server.
  EXPECT_FALSE(a.DeleteLogo("Absent.jpg"));
  EXPECT_EQ(CommandsSent("remote.job.delete"), 0u);
  // "mark.png" finds "Mark.TIF" once directory, extension and case are set aside. This is looser
  // than the id lookup, which needs the exact filename.
  EXPECT_TRUE(a.DeleteLogo("some/dir/mark.png"));
  EXPECT_EQ(CommandsSent("remote.job.delete"), 1u);
  EXPECT_EQ(LastWord("remote.job.delete", 2), kMark);
  EXPECT_FALSE(Server().hasTicket(TT_JOB, kMark));
  EXPECT_TRUE(Server().hasTicket(TT_JOB, kBrand));
  // A refused deletion is no deletion.
  Server().failCommand("remote.job.delete", COMERR_BAD_ARGUMENT);
  EXPECT_FALSE(a.DeleteLogo("Brand"));
  EXPECT_TRUE(Server().hasTicket(TT_JOB, kBrand));
}

TEST_F(Logos, TheLogoFolderDecidesWhichJobsAreLogos) {
  SeedCatalogue();
  LogIn();
  ProductionAdapter a;
  EXPECT_EQ(a.GetLogoFolder(), "srv/logos");
  EXPECT_TRUE(a.IsLogoJob(kBrand));
  EXPECT_FALSE(a.IsLogoJob(kJob));
  // With no folder set, no job may count as a logo. An empty folder compared as a prefix would
  // match every filename, the poster's included.
  a.RemoveValue(TT_SYSTEM, 0, "System/Folders/Logo", -1, true);
  EXPECT_EQ(a.GetLogoFolder(), "");
  EXPECT_FALSE(a.IsLogoJob(kBrand));
  EXPECT_FALSE(a.IsLogoJob(kJob));
}

TEST_F(Logos, ThePreviewIsFetchedByTheLocalBaseName) {
  SeedCatalogue();
  // An output stream does not create directories, so the folder must exist before the file is
  // written.
  fs::create_directories(m_Sim.Root() + "/previews/Logos");
  // The unnamed stream is destroyed at the end of the statement, which flushes and closes the file
  // before anything asks for it.
  std::ofstream(m_Sim.Root() + "/previews/Logos/Brand.jpg") << "preview bytes";
  // Declared before the adapter, so it is destroyed after it.
  const gatekin::test::TempFolder local;
  LogIn();
  ProductionAdapter a;
  // The local extension differs from the server's on purpose: only the base name "Brand" is used,
  // and the file requested is Brand.jpg.
  const std::string target = local.Path() + "/Brand.png";
  a.LoadLogoPreview(target);
  // The file is opened anew on each call, and a file that does not exist yet reads as an empty
  // string, so the check can be repeated until the bytes arrive.
  const auto bytes = [&] {
    std::ifstream in(target);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  };
  EXPECT_TRUE(gatekin::test::Eventually([&] { return bytes() == "preview bytes"; }));
  const auto gets = m_Sim.Records(dravix::SimRecord::Kind::GetFile);
  // This has to stop the test on a mismatch, because the next line would read past the end of an
  // empty list.
  ASSERT_EQ(gets.size(), 1u);
  EXPECT_EQ(gets[0].name, "previews/Logos/Brand.jpg");
}

}  // namespace

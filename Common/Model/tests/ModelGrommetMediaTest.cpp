// Grommet marks of jobs and workflows, the media sizes of printers, custom papers and a few job
// relations, through the model against the seeded server.
#include <sstream>
#include <string>
#include <vector>

#include "Adapter/GrommetAdapter.h"
#include "Adapter/TicketTypes.h"
#include "ServerFamiliesFixture.h"
#include "SampleTickets.h"

namespace {

constexpr int kKeyless = 3;  // job 3 and workflow 3 hold none of the keys

class ModelGrommetMedia : public ServerFamiliesFixture {
 protected:
  // The default stream format drops trailing zeros, so 5.0 prints as "5" and 12.5 as "12.5", which
  // is the form ServerValue is compared in.
  static std::string Num(double v) {
    std::ostringstream out;
    out << v;
    return out.str();
  }
};

// ---- grommet marks

// One key of the job block and its workflow twin.
template <class T>
struct GrommetRow {
  const char* key;
  // Pointers to the interface's methods let one loop run through the job and the workflow variant
  // of each key.
  T (IModel::*jobGet)(int);
  void (IModel::*jobSet)(const T&, int);
  T (IModel::*workflowGet)(int);
  void (IModel::*workflowSet)(const T&, int);
  // What the getters return when the ticket lacks the key: 0 for the distances and the type, 2 for
  // the counts per side.
  T absent;
};

// The name is pasted into four method names, and the key, which must be a string literal, is
// joined to the common prefix. CountTop with "Distribution/Perside/Top" gives the key
// Edit/GrommetMark/Distribution/Perside/Top, the job methods GetJobGrommetCountTop and
// SetJobGrommetCountTop and their two workflow twins.
#define GROMMET_TWINS(name, key, absent)                                                                  \
  {"Edit/GrommetMark/" key, &IModel::GetJobGrommet##name, &IModel::SetJobGrommet##name,                 \
   &IModel::GetWorkflowGrommet##name, &IModel::SetWorkflowGrommet##name, absent}

// The corner distances come in both word orders: LeftTop and TopLeft are separate keys with
// accessors of their own and must not be merged.
const std::vector<GrommetRow<double>> kDistanceRows{
    GROMMET_TWINS(CornerDistanceLeftTop, "Corner/Distance/LeftTop", 0.0),
    GROMMET_TWINS(CornerDistanceRightTop, "Corner/Distance/RightTop", 0.0),
    GROMMET_TWINS(CornerDistanceLeftBottom, "Corner/Distance/LeftBottom", 0.0),
    GROMMET_TWINS(CornerDistanceRightBottom, "Corner/Distance/RightBottom", 0.0),
    GROMMET_TWINS(CornerDistanceTopLeft, "Corner/Distance/TopLeft", 0.0),
    GROMMET_TWINS(CornerDistanceTopRight, "Corner/Distance/TopRight", 0.0),
    GROMMET_TWINS(CornerDistanceBottomLeft, "Corner/Distance/BottomLeft", 0.0),
    GROMMET_TWINS(CornerDistanceBottomRight, "Corner/Distance/BottomRight", 0.0),
    GROMMET_TWINS(FixedDistanceTop, "Distribution/FixedDistance/Top", 0.0),
    GROMMET_TWINS(FixedDistanceBottom, "Distribution/FixedDistance/Bottom", 0.0),
    GROMMET_TWINS(FixedDistanceLeft, "Distribution/FixedDistance/Left", 0.0),
    GROMMET_TWINS(FixedDistanceRight, "Distribution/FixedDistance/Right", 0.0),
};
// Written as ints, read as doubles truncated towards zero.
const std::vector<GrommetRow<int>> kCountRows{
    GROMMET_TWINS(DistributionType, "Distribution/Type", 0),
    GROMMET_TWINS(CountTop, "Distribution/Perside/Top", 2),
    GROMMET_TWINS(CountBottom, "Distribution/Perside/Bottom", 2),
    GROMMET_TWINS(CountLeft, "Distribution/Perside/Left", 2),
    GROMMET_TWINS(CountRight, "Distribution/Perside/Right", 2),
};

#undef GROMMET_TWINS

// The samples of one value type: seeded on the server, as read, written through the model.
template <class T>
struct Samples {
  // A double for the int rows too, so that a fraction can be seeded and its truncation seen in
  // seededRead.
  double seeded;
  T seededRead;
  T written;
};

class ModelGrommets : public ModelGrommetMedia {
 protected:
  // Job and workflow of the same id start with equal values, so a later difference between them
  // shows which of the two a setter wrote to. The keyless tickets lose the key, which brings out
  // the default.
  template <class T>
  void SeedTwins(const std::vector<GrommetRow<T>>& rows, const Samples<T>& s) {
    for (const int type : {TT_JOB, TT_WORKFLOW})
      for (const auto& row : rows) {
        SetDouble(type, kSeeded, row.key, s.seeded);
        RemoveKey(type, kKeyless, row.key);
      }
  }
  // Both passes run on the same ids; the job pass runs first, so the workflow pass finds the
  // job's accepted write on its twin.
  template <class T>
  void CheckTwins(const std::vector<GrommetRow<T>>& rows, const Samples<T>& s) {
    IModel& m = *m_Model;
    for (const int type : {TT_JOB, TT_WORKFLOW}) {
      const bool job = type == TT_JOB;
      for (const auto& row : rows) {
        SCOPED_TRACE(std::string(job ? "job " : "workflow ") + row.key);
        // The pass decides which type is written; twinGet reads the other type under the same id.
        const auto get = job ? row.jobGet : row.workflowGet;
        const auto twinGet = job ? row.workflowGet : row.jobGet;
        EXPECT_EQ((m.*get)(kKeyless), row.absent);
        EXPECT_EQ((m.*get)(kSeeded), s.seededRead);
        (m.*(job ? row.jobSet : row.workflowSet))(s.written, kSeeded);
        EXPECT_EQ((m.*get)(kSeeded), s.written) << "the pending value reads back";
        // A setter only queues its change. The server keeps the seeded value until the flush,
        // while the getter already answers with the new one.
        EXPECT_EQ(ServerValue(type, kSeeded, row.key), Num(s.seeded)) << "pending only";
        // In the job pass the workflow still reads its seed, 12.5 for a distance. In the workflow
        // pass the job already holds 7.25 from the first pass. Swapping the passes would mean
        // swapping this condition as well.
        EXPECT_EQ((m.*twinGet)(kSeeded), job ? s.seededRead : s.written) << "the twin of the same id is untouched";
        EXPECT_EQ(m.FlushServerInfoChanges(), 0u);
        EXPECT_EQ(ServerValue(type, kSeeded, row.key), Num(s.written)) << "accepted";
        // Once the change has left the pending list the getter depends on what the server
        // accepted, and its answer must not change.
        EXPECT_EQ((m.*get)(kSeeded), s.written) << "read back once accepted";
      }
    }
  }
};

// These values are exact in binary, so comparing them with EXPECT_EQ and as printed text does not
// suffer from rounding.
const Samples<double> kDistanceSamples{12.5, 12.5, 7.25};
// 3.9 has to read as 3, where rounding would give 4. The 5 written differs from that and from the
// defaults 0 and 2.
const Samples<int> kCountSamples{3.9, 3, 5};

TEST_F(ModelGrommets, DistancesOfTheJobAndWorkflowTwins) {
  SeedTwins(kDistanceRows, kDistanceSamples);
  StartModel();
  CheckTwins(kDistanceRows, kDistanceSamples);
}

TEST_F(ModelGrommets, CountsAndTypeWrittenAsIntsReadAsDoubles) {
  SeedTwins(kCountRows, kCountSamples);
  StartModel();
  CheckTwins(kCountRows, kCountSamples);
}

TEST_F(ModelGrommets, ReadsTruncateTowardsZero) {
  const char* const type = "Edit/GrommetMark/Distribution/Type";
  const char* const top = "Edit/GrommetMark/Distribution/Perside/Top";
  SetInt(TT_JOB, kSeeded, top, 3);  // as the seed's int values are held
  // Truncating gives -2; rounding down would give -3.
  SetDouble(TT_JOB, kSeeded, type, -2.7);
  SetDouble(TT_WORKFLOW, kSeeded, top, 1e12);  // no int holds it: the default
  StartModel();
  EXPECT_EQ(m_Model->GetJobGrommetCountTop(kSeeded), 3);
  EXPECT_EQ(m_Model->GetJobGrommetDistributionType(kSeeded), -2);
  EXPECT_EQ(m_Model->GetWorkflowGrommetCountTop(kSeeded), 2);
}

TEST_F(ModelGrommets, ApplyToSheetAndTheJobsGapsAreReadOnly) {
  using Gap = double (IModel::*)(int);
  const struct {
    const char* key;
    Gap get;
  } gaps[] = {
      {"Grommets/Sheet/GapTop", &IModel::GetJobGrommetSheetGapTop},
      {"Grommets/Page/GapTop", &IModel::GetJobGrommetPageGapTop},
      {"Grommets/Sheet/GapBottom", &IModel::GetJobGrommetSheetGapBottom},
      {"Grommets/Page/GapBottom", &IModel::GetJobGrommetPageGapBottom},
      {"Grommets/Sheet/GapRight", &IModel::GetJobGrommetSheetGapRight},
      {"Grommets/Page/GapRight", &IModel::GetJobGrommetPageGapRight},
      {"Grommets/Sheet/GapLeft", &IModel::GetJobGrommetSheetGapLeft},
      {"Grommets/Page/GapLeft", &IModel::GetJobGrommetPageGapLeft},
  };
  // The sample rises by one for each gap, from 2.5 for the first to 9.5 for the eighth, so a
  // getter that read another gap's key would fail.
  double sample = 1.5;
  for (const auto& gap : gaps) {
    SetDouble(TT_JOB, kSeeded, gap.key, sample += 1);
    RemoveKey(TT_JOB, kKeyless, gap.key);
  }
  for (const int type : {TT_JOB, TT_WORKFLOW}) RemoveKey(type, kKeyless, "Edit/GrommetMark/ApplyToSheet");
  SetInt(TT_JOB, kSeeded, "Edit/GrommetMark/ApplyToSheet", 1);
  SetInt(TT_WORKFLOW, kSeeded, "Edit/GrommetMark/ApplyToSheet", 4);
  StartModel();
  // Set back so that the reading loop goes through the same 2.5 to 9.5 as the seeding loop; both
  // must run in the same order.
  sample = 1.5;
  for (const auto& gap : gaps) {
    SCOPED_TRACE(gap.key);
    // The increment inside the check is sound because EXPECT_EQ evaluates its arguments once.
    EXPECT_EQ((m_Model.get()->*gap.get)(kSeeded), sample += 1);
    // A missing gap reads as -1, which keeps it apart from a stored gap of 0.
    EXPECT_EQ((m_Model.get()->*gap.get)(kKeyless), -1.0);
  }
  EXPECT_EQ(m_Model->IsJobGrommetApplyToSheet(kSeeded), 1);
  EXPECT_EQ(m_Model->IsWorkflowGrommetApplyToSheet(kSeeded), 4) << "the stored int as it stands";
  EXPECT_EQ(m_Model->IsJobGrommetApplyToSheet(kKeyless), 0);
  EXPECT_EQ(m_Model->IsWorkflowGrommetApplyToSheet(kKeyless), 0);
}

// The model always hands its value over; a page calling the adapter may not.
TEST_F(ModelGrommets, AdapterSettersGivenNoValueWriteNothing) {
  StartModel();
  GrommetAdapter grommets;
  // The setters below have no id argument; they work on the ticket chosen here.
  grommets.SetTicket(TT_WORKFLOW, kSeeded);
  EXPECT_FALSE(grommets.SetCornerDistanceTopLeft(nullptr));
  EXPECT_FALSE(grommets.SetFixedDistanceLeft(nullptr));
  EXPECT_FALSE(grommets.SetPerSideCountLeft(nullptr));
  EXPECT_FALSE(grommets.SetDistributionType(nullptr));
  // This has to stand before the two real writes, which change the same workflow.
  EXPECT_FALSE(Pending(TT_WORKFLOW, kSeeded));
  const double distance = 4.5;
  const int count = 6;
  EXPECT_TRUE(grommets.SetCornerDistanceTopLeft(&distance));
  EXPECT_TRUE(grommets.SetPerSideCountLeft(&count));
  // No flush comes in between, yet the model reads what the adapter has written.
  EXPECT_EQ(m_Model->GetWorkflowGrommetCornerDistanceTopLeft(kSeeded), 4.5);
  EXPECT_EQ(m_Model->GetWorkflowGrommetCountLeft(kSeeded), 6);
}

// ---- media sizes

// Device, printer, preset and printer description of case i all take the id 30 + i.
constexpr int kFirstCase = 30;

struct PrinterMedia {
  const char* label;
  int model;  // 0: no model id
  // An empty list means that the key is not seeded at all, not that an empty list is stored.
  std::vector<double> widths, heights;
  // Form 3 makes a roll printer and form 5 a sheet printer. {3, 5} is therefore both, and {1} is
  // neither.
  std::vector<int> forms;
  double width, height;
  bool roll, sheet;
};

// Width and height are each the largest of their own list: {914.4, 1118, 610} and {50000, 65000}
// give 1118 by 65000. Models 9020, 9022 and 9032 give 5308.6 by 50000 whatever is listed, so
// 9022's 7000 and 70000 are ignored. With no positive value to choose from, the size is 5308.6 by
// 100000. The forms are read from their list for the fixed models too.
const std::vector<PrinterMedia> kMediaCases{
    {"largest of each list", 4401, {914.4, 1118, 610}, {50000, 65000}, {3, 3}, 1118, 65000, true, false},
    {"model 9032 whatever the lists", 9032, {100, 200}, {300}, {5}, 5308.6, 50000, false, true},
    {"model 9020", 9020, {}, {}, {3, 5}, 5308.6, 50000, true, true},
    {"model 9022", 9022, {7000}, {70000}, {}, 5308.6, 50000, false, false},
    {"empty lists", 0, {}, {}, {}, 5308.6, 100000, false, false},
    {"only negative values", 4401, {-1, -5}, {-2}, {1}, 5308.6, 100000, false, false},
    {"sheets only", 4402, {420, 297}, {594, 420}, {5, 5}, 420, 594, false, true},
};

class ModelMediaSizes : public ModelGrommetMedia {
 protected:
  void SeedPrinterMedia(int type, int id, const PrinterMedia& c) {
    if (c.model) SetInt(type, id, "Output/Prn/Info/Manufacturer/PrnID", c.model);
    if (!c.widths.empty()) SetNumbers(type, id, "Output/Prn/Info/Media/Size/Width", c.widths);
    if (!c.heights.empty()) SetNumbers(type, id, "Output/Prn/Info/Media/Size/Height", c.heights);
    if (!c.forms.empty()) {
      SetNumbers(type, id, "Output/Prn/Info/Media/FormType", c.forms);
      // The id list is made as long as the form list, one entry per form.
      std::vector<int> ids(c.forms.size(), 1);
      SetNumbers(type, id, "Output/Prn/Info/Media/ID", ids);
    }
  }
  // The device's printer and the preset's printer description (the device's first child, as
  // the preset names no linearisation) hold the same media.
  void SeedCases() {
    for (size_t i = 0; i < kMediaCases.size(); ++i) {
      const int id = kFirstCase + static_cast<int>(i);
      // Each case is a chain: the device names its printer as parent and its printer description
      // as child, and the preset names the device as its connected printer. All ids are equal
      // here; the next test uses different ones to tell the tickets apart.
      SetInt(TT_OUTPUTDEVICE, id, "Output/Prn/Info/Parent/ID", id);
      SetNumbers<int>(TT_OUTPUTDEVICE, id, "Output/Prn/Info/Child/IDs", {id});
      SetInt(TT_MEDIAPRESET, id, "MediaPreset/ConnectedPrinter/ID", id);
      SetInt(TT_MEDIAPRESET, id, "MediaPreset/Model/GroupID", id);
      // Printer and description get the same media, so one expected row serves the device's
      // readers and the preset's.
      SeedPrinterMedia(TT_PRINTER, id, kMediaCases[i]);
      SeedPrinterMedia(TT_PRINTERINFO, id, kMediaCases[i]);
    }
  }
};

TEST_F(ModelMediaSizes, LargestMediumAndFormsOfADevicesPrinterAndOfAPresetsPrinterInfo) {
  SeedCases();
  StartModel();
  for (size_t i = 0; i < kMediaCases.size(); ++i) {
    const PrinterMedia& c = kMediaCases[i];
    const int id = kFirstCase + static_cast<int>(i);
    SCOPED_TRACE(c.label);
    // No case expects -7, so an output that is left unwritten fails its check.
    double width = -7, height = -7;
    m_Model->GetPrinterMediaSize(id, width, height);
    EXPECT_DOUBLE_EQ(width, c.width) << "device";
    EXPECT_DOUBLE_EQ(height, c.height) << "device";
    EXPECT_EQ(m_Model->IsPrinterMediaRoll(id), c.roll);
    EXPECT_EQ(m_Model->IsPrinterMediaSheet(id), c.sheet);
    // Without this reset the device's answer would still stand in the variables, and a preset
    // reader that wrote nothing would pass.
    width = height = -7;
    m_Model->GetMediaPresetMediaSize(id, width, height);
    EXPECT_DOUBLE_EQ(width, c.width) << "preset";
    EXPECT_DOUBLE_EQ(height, c.height) << "preset";
    EXPECT_EQ(m_Model->IsMediaPresetRoll(id), c.roll);
    EXPECT_EQ(m_Model->IsMediaPresetSheet(id), c.sheet);
  }
}

TEST_F(ModelMediaSizes, TheDevicesPrinterAndThePresetsDescriptionAreDifferentTickets) {
  // Device 30 names printer 31; preset 30's description is the device's child 32.
  SetInt(TT_OUTPUTDEVICE, 30, "Output/Prn/Info/Parent/ID", 31);
  // The device has two children, and the preset is expected to use the first: 420 by 594 is the
  // size seeded for 32.
  SetNumbers<int>(TT_OUTPUTDEVICE, 30, "Output/Prn/Info/Child/IDs", {32, 33});
  SetInt(TT_MEDIAPRESET, 30, "MediaPreset/ConnectedPrinter/ID", 30);
  // The two cases differ in size and in form, so each answer tells which ticket it was read from.
  SeedPrinterMedia(TT_PRINTER, 31, kMediaCases[0]);
  SeedPrinterMedia(TT_PRINTERINFO, 32, kMediaCases[6]);
  // Reading one of these two tickets would give 5308.6 by 50000, which neither of the size checks
  // below accepts.
  SeedPrinterMedia(TT_PRINTER, 30, kMediaCases[1]);      // the device's own id: not read
  SeedPrinterMedia(TT_PRINTERINFO, 30, kMediaCases[1]);  // the preset's own id: not read
  StartModel();
  double width = 0, height = 0;
  m_Model->GetPrinterMediaSize(30, width, height);
  EXPECT_EQ(std::vector<double>({width, height}), std::vector<double>({1118, 65000}));
  EXPECT_TRUE(m_Model->IsPrinterMediaRoll(30));
  m_Model->GetMediaPresetMediaSize(30, width, height);
  EXPECT_EQ(std::vector<double>({width, height}), std::vector<double>({420, 594}));
  EXPECT_TRUE(m_Model->IsMediaPresetSheet(30));
  EXPECT_FALSE(m_Model->IsMediaPresetRoll(30));
}

// ---- custom papers

class ModelCustomPapers : public ModelGrommetMedia {
 protected:
  // Group 33 and preset 33 merely share a number. The link is the group id on the preset's ticket,
  // and preset 34 names the same group.
  static constexpr int kGroup = 33;
  static constexpr const char* kIds = "Output/Prn/Media/Custom/ID";

  // Papers 20001..20004 of group 33 from sources 0, 2, 1, 2; preset 33 feeds source 2, preset 34
  // names no source; preset 35's group has an id too many.
  void SetUp() override {
    ModelGrommetMedia::SetUp();
    // The lists of a group run in parallel: the same index in ids, names, sources, widths and
    // heights is one paper. 20002 is thus "Two", from source 2, 200 wide and 200 high.
    SetNumbers<int>(TT_CUSTOMPAPER, kGroup, kIds, {20001, 20002, 20003, 20004});
    SetTexts(TT_CUSTOMPAPER, kGroup, "Output/Prn/Media/Custom/Name", {"Zero", "Two", "One", "Two too"});
    SetNumbers<int>(TT_CUSTOMPAPER, kGroup, "Output/Prn/Media/Custom/PaperSource", {0, 2, 1, 2});
    for (const char* key : {"Output/Prn/Media/Custom/Width", "Output/Prn/Media/Custom/Height"})
      SetNumbers<double>(TT_CUSTOMPAPER, kGroup, key, {100, 200, 300, 400});
    for (const int preset : {33, 34}) SetInt(TT_MEDIAPRESET, preset, "MediaPreset/Model/GroupID", kGroup);
    SetInt(TT_MEDIAPRESET, 33, "Output/Prn/Specific/MediaSource", 2);
    SetInt(TT_MEDIAPRESET, 35, "MediaPreset/Model/GroupID", 35);
    SetNumbers<int>(TT_CUSTOMPAPER, 35, kIds, {30001, 30002});
    // One name against two ids. No paper is returned for such a group, not even the first, for
    // which a name exists.
    SetTexts(TT_CUSTOMPAPER, 35, "Output/Prn/Media/Custom/Name", {"A"});
    SetNumbers<int>(TT_CUSTOMPAPER, 35, "Output/Prn/Media/Custom/PaperSource", {0, 0});
  }
  std::vector<double> GroupIds() { return ServerNumbers(TT_CUSTOMPAPER, kGroup, kIds); }
};

TEST_F(ModelCustomPapers, PapersOfOneSourceAreAppended) {
  StartModel();
  const struct {
    const char* label;
    // The source -1 asks for the one set on the preset, and 0 is used when the preset names none.
    int preset, source;
    std::vector<int> ids;
    std::vector<std::string> names;
  } cases[] = {
      {"-1: the preset's source", 33, -1, {7, 20002, 20004}, {"kept", "Two", "Two too"}},
      {"-1 without a source: 0", 34, -1, {7, 20001}, {"kept", "Zero"}},
      {"a source named", 33, 1, {7, 20003}, {"kept", "One"}},
      {"a source without papers", 33, 5, {7}, {"kept"}},
      {"unequal lists: nothing", 35, 0, {7}, {"kept"}},
      {"a preset without a group", 36, 0, {7}, {"kept"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    // Each list starts with one entry that must still be in front afterwards. The call appends, so
    // a caller who wants only the new papers has to clear both lists first.
    std::vector<int> ids{7};
    std::vector<wxString> names{"kept"};
    m_Model->GetCustomPapers(c.preset, ids, names, c.source);
    EXPECT_EQ(ids, c.ids);
    EXPECT_EQ(Utf8(names), c.names);
  }
}

TEST_F(ModelCustomPapers, CanDeleteAsksTheServerForThePresetsGroup) {
  const std::string command = "remote.device.custommedia.candelete";
  SetInt(TT_MEDIAPRESET, 34, "Output/Prn/Media/Size/ID", 20003);  // a preset of the group uses 20003
  StartModel();
  // These two lists go into all four calls and must come out as they went in.
  std::vector<int> untouched{9};
  std::vector<wxString> untouchedNames{"nine"};
  // 20003 is in use through preset 34. One such id is enough for a no, although 20002 beside it
  // may be deleted.
  std::vector<int> unused{20001, 20002}, used{20002, 20003};
  EXPECT_TRUE(m_Model->CanDeleteCustomPaper(33, unused, untouched, untouchedNames)) << "answer 1";
  EXPECT_FALSE(m_Model->CanDeleteCustomPaper(33, used, untouched, untouchedNames)) << "answer 0";
  // Fetched before the scripted answers below, so just the first two questions are on record: one
  // command for each call, not one for each paper.
  const auto asked = m_Sim.Records(dravix::SimRecord::Kind::TicketCommand, command);
  ASSERT_EQ(asked.size(), 2u);
  EXPECT_EQ(asked[0].keys.at(0).key, "Output/Prn/Info/Parent/ID");
  EXPECT_EQ(asked[0].keys.at(0).elements.at(0).asDouble(), kGroup);

  dravix::SimScript noKey;
  // The script gives a successful answer that holds no keys. Being told nothing counts as no.
  noKey.fixed = true;
  Server().scriptCommand(command, noKey);
  EXPECT_FALSE(m_Model->CanDeleteCustomPaper(33, unused, untouched, untouchedNames)) << "an answer without the key";
  dravix::SimScript failing;
  // Here the command itself fails, and that too is answered with no, so a doubtful reply does not
  // clear a paper for deletion.
  failing.code = 5;
  Server().scriptCommand(command, failing);
  EXPECT_FALSE(m_Model->CanDeleteCustomPaper(33, unused, untouched, untouchedNames)) << "a failed command";
  EXPECT_EQ(untouched, std::vector<int>{9});
  EXPECT_EQ(Utf8(untouchedNames), std::vector<std::string>{"nine"});
  EXPECT_EQ(GroupIds().size(), 4u) << "asking deletes nothing";
}

TEST_F(ModelCustomPapers, DeleteGoesOnAfterAPaperThatCannotBeDeleted) {
  StartModel();
  EXPECT_TRUE(m_Model->DeleteCustomPapers(33, {}));
  EXPECT_EQ(WritesTo(TT_CUSTOMPAPER, kGroup), 0u) << "an empty list writes nothing";

  // The ids are not in the order of the group, so each paper has to be found by its id and not by
  // its place.
  EXPECT_TRUE(m_Model->DeleteCustomPapers(33, {20004, 20001}));
  EXPECT_FALSE(Pending(TT_CUSTOMPAPER, kGroup)) << "merged at once, nothing pending";
  // Polled, because the server's ticket need not show the deletion at the moment the call returns.
  ASSERT_TRUE(gatekin::test::Eventually([&] { return GroupIds() == std::vector<double>{20002, 20003}; }));
  // Names and widths have to shrink together with the ids. If one list kept a deleted entry, the
  // remaining papers would take on the wrong name or size.
  EXPECT_EQ(ServerTexts(TT_CUSTOMPAPER, kGroup, "Output/Prn/Media/Custom/Name"),
            (std::vector<std::string>{"Two", "One"}));
  EXPECT_EQ(ServerNumbers(TT_CUSTOMPAPER, kGroup, "Output/Prn/Media/Custom/Width"), (std::vector<double>{200, 300}));

  // The unknown id stands first: it makes the overall result false, yet the loop goes on and
  // deletes 20003.
  EXPECT_FALSE(m_Model->DeleteCustomPapers(33, {4711, 20003})) << "4711 is no paper of the group";
  ASSERT_TRUE(gatekin::test::Eventually([&] { return GroupIds() == std::vector<double>{20002}; }))
      << "the next id is deleted all the same";
}

TEST_F(ModelCustomPapers, DeleteWithoutASessionFails) {
  StartModelLoggedOut();
  EXPECT_FALSE(m_Model->DeleteCustomPapers(33, {20001}));
  // An empty list succeeds even without a session, since there is nothing to delete.
  EXPECT_TRUE(m_Model->DeleteCustomPapers(33, {}));
  EXPECT_EQ(GroupIds().size(), 4u);
}

// ---- job relations

TEST_F(ModelGrommetMedia, ParentIdsAndNestingChildrenOfJobs) {
  // This is 16777215, the largest 24-bit number and the highest job id that is read. One above it
  // gets -1 although a parent is stored there.
  constexpr int kLargestId = 0xFFFFFF;
  SetInt(TT_JOB, kSeeded, "General/ParentID", 4);
  SetInt(TT_JOB, kSeeded, "Nesting/Child", 1);
  SetInt(TT_JOB, kKeyless, "Nesting/Child", 2);
  RemoveKey(TT_JOB, 4, "Nesting/Child");
  SetInt(TT_JOB, kLargestId, "General/ParentID", 4);
  SetInt(TT_JOB, kLargestId + 1, "General/ParentID", 4);  // never read
  RemoveKey(TT_JOB, kKeyless, "General/ParentID");
  StartModel();
  const struct {
    // A parent of -1 means that none was found, be it for a missing key or for a job id outside
    // the range.
    int job, parent;
  } parents[] = {{kSeeded, 4}, {kKeyless, -1}, {kLargestId, 4}, {kLargestId + 1, -1}, {-5, -1}};
  for (const auto& p : parents) EXPECT_EQ(m_Model->GetJobParentId(p.job), p.parent) << p.job;
  EXPECT_TRUE(m_Model->IsNestingChild(kSeeded));
  EXPECT_FALSE(m_Model->IsNestingChild(kKeyless)) << "only 1 is a child";
  EXPECT_FALSE(m_Model->IsNestingChild(4)) << "no key";
}

TEST_F(ModelGrommetMedia, SpeedFactorOfWorkflowsAndTemplates) {
  const char* const key = "Workflow/Speedfactor";
  // The workflow gets 4 and the template 6, so a read from the wrong ticket type would show.
  SetInt(TT_WORKFLOW, kSeeded, key, 4);
  SetInt(TT_WORKFLOWTEMPLATE, 2, key, 6);
  RemoveKey(TT_WORKFLOW, kKeyless, key);
  StartModel();
  EXPECT_EQ(m_Model->GetSpeedFactor(TT_WORKFLOW, kKeyless), 0);
  EXPECT_EQ(m_Model->GetSpeedFactor(TT_WORKFLOW, kSeeded), 4);
  EXPECT_EQ(m_Model->GetSpeedFactor(TT_WORKFLOWTEMPLATE, 2), 6);
  // The new value comes first, then type and id, whereas the getter takes type and id alone. All
  // three are ints, so the compiler does not notice a wrong order.
  m_Model->SetSpeedFactor(9, TT_WORKFLOW, kSeeded);
  EXPECT_EQ(m_Model->GetSpeedFactor(TT_WORKFLOW, kSeeded), 9);
  EXPECT_EQ(m_Model->GetSpeedFactor(TT_WORKFLOWTEMPLATE, 2), 6) << "the template of the same id is untouched";
  EXPECT_EQ(ServerValue(TT_WORKFLOW, kSeeded, key), "4") << "pending only";
  m_Model->FlushServerInfoChanges();
  EXPECT_EQ(ServerValue(TT_WORKFLOW, kSeeded, key), "9");
  m_Model->SetSpeedFactor(1, TT_WORKFLOWTEMPLATE, 2);
  m_Model->FlushServerInfoChanges();
  EXPECT_EQ(ServerValue(TT_WORKFLOWTEMPLATE, 2, key), "1");
}

TEST_F(ModelGrommetMedia, PrintAllPagesAndPagesUsedOfAJob) {
  using Write = void (IModel::*)(int, int);
  const struct {
    const char* key;
    Write write;
  } rows[] = {{"Output/PrintAllPages", &IModel::EnableJobPrintAllPages},
              {"Output/PrintPagesUsed", &IModel::SetJobPrintPagesUsed2}};
  // Both keys start at 0, so a 3 on the server can only come from the setters.
  for (const auto& row : rows) SetInt(TT_JOB, kSeeded, row.key, 0);
  StartModel();
  for (const auto& row : rows) {
    SCOPED_TRACE(row.key);
    (m_Model.get()->*row.write)(3, kSeeded);
    EXPECT_TRUE(Pending(TT_JOB, kSeeded));
    EXPECT_EQ(ServerValue(TT_JOB, kSeeded, row.key), "0") << "pending only";
    EXPECT_EQ(ServerValue(TT_WORKFLOW, kSeeded, row.key), "<none>");
    m_Model->FlushServerInfoChanges();
    EXPECT_EQ(ServerValue(TT_JOB, kSeeded, row.key), "3") << "the value as given";
    // The job must be free of pending changes before the next row, or that row's check for a
    // pending change would be met by this one.
    EXPECT_FALSE(Pending(TT_JOB, kSeeded));
  }
}

}  // namespace

// Tiling of jobs and workflows and the print settings of a job through the model against the
// seeded server: a contract table per family, the copy count, the manufacturer chain and the
// translated choices.
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "Adapter/TicketTypes.h"
#include "Adapter/TicketUpdateList.h"
#include "ServerFamiliesFixture.h"
#include "SampleTickets.h"

namespace {

// Checks tiling and print settings of jobs and workflows, mostly through tables whose rows name a
// key, a way to read and write it and the text expected at each stage. CheckContract seeds both
// ticket types, starts the model and takes a row from default to sample, pending and accepted
// value, while the ticket of the other type with the same id must not change. ChangeRecorder
// listens to the pending-change list meanwhile and supplies the value type of each write. The
// separate tests cover what a row cannot express, such as a copy count that reaches the parent job
// or the chain from job to printer.
constexpr int kBare = 1;    // job 1 and workflow 1 hold none of the keys
constexpr const char* kManufacturer = "Output/Prn/Info/Manufacturer/ManufacturerID";

using Read = std::function<std::string(IModel&, int ticketType, int id)>;
using Write = std::function<void(IModel&, int ticketType, int id)>;

// Job and workflow operations of one key, chosen by the ticket type.
template <class J, class W>
Read TwinRead(J job, W workflow) {
  // The two callables are captured by value because the returned function outlives this call. A
  // type other than TT_JOB goes to the workflow callable.
  return [=](IModel& m, int type, int id) { return type == TT_JOB ? job(m, id) : workflow(m, id); };
}
template <class J, class W>
Write TwinWrite(J job, W workflow) {
  // The value to write is fixed inside the callables, so a row carries its own new value and the
  // caller passes just the ticket.
  return [=](IModel& m, int type, int id) { type == TT_JOB ? job(m, id) : workflow(m, id); };
}
// A job-only operation.
template <class J>
Read JobRead(J job) {
  // The ticket type is ignored: such a row always addresses a job, even if the caller names
  // another type.
  return [=](IModel& m, int, int id) { return job(m, id); };
}
template <class J>
Write JobWrite(J job) {
  // As with JobRead, the type is dropped, so tables built from these belong with TT_JOB.
  return [=](IModel& m, int, int id) { job(m, id); };
}

std::string Num(double v) {
  std::ostringstream out;
  out << v;
  return out.str();
}
std::string Text(const wxString& v) { return v.utf8_string(); }
// Joins whatever the vector holds, so a wrong number of parts shows up in the text as well as a
// wrong value: {255, 128, 0} gives "255,128,0".
std::string Colour(const std::vector<int>& rgb) {
  std::string out;
  for (const int v : rgb) out += (out.empty() ? "" : ",") + std::to_string(v);
  return out;
}

// Values are kept as text so that doubles, ints, colours and strings fit the same row. The two
// sample fields are alternatives, and a row with neither seeds nothing. A getter may convert what
// is stored, so the text read back and the accepted text can differ: a stop on crop reads back as
// 1 while the ticket holds 0.
struct Row {
  const char* key;
  int valueType;  // of the write
  Read read;
  std::string absent;               // read on a ticket without the key
  std::optional<double> sampleNumber;  // held by the server
  const char* sampleText;           // or this
  std::string sampleRead;
  Write write;  // null: read only
  std::string written;   // read back, before and after the accept
  // Strings stand in single quotes here, as in '2-5', whereas the text read back through the
  // getter has none.
  std::string accepted;  // in the driver's copy of the server's tickets
};

// The keys the model wrote with their value types, as the pending-change list announces them.
class ChangeRecorder {
 public:
  // The callback in place is saved before the body installs Record, so the destructor can put it
  // back.
  ChangeRecorder() : m_Previous(GetTicketUpdateList()->GetChangedCallback()) {
    // The list is static and outlives the recorder, so entries of an earlier test must go first.
    Changes().clear();
    GetTicketUpdateList()->SetChangedCallback(&Record);
  }
  // Restores the earlier callback, so changes announced after this point no longer reach Record.
  ~ChangeRecorder() { GetTicketUpdateList()->SetChangedCallback(m_Previous); }
  // A copy would restore the callback a second time, possibly while another recorder is active.
  ChangeRecorder(const ChangeRecorder&) = delete;
  ChangeRecorder& operator=(const ChangeRecorder&) = delete;

  // "type:id:key" -> value type, the last write of each.
  static std::string TypeOf(int type, int id, const char* key) {
    const std::string name = std::to_string(type) + ":" + std::to_string(id) + ":" + key;
    // No value type prints like this, so a key that was never announced fails the comparison
    // instead of matching by chance.
    std::string found = "<not announced>";
    // The loop runs on after a match, so a later write of the same key overrides an earlier one.
    for (const auto& [k, valueType] : Changes())
      if (k == name) found = std::to_string(valueType);
    return found;
  }

 private:
  // Record is a static function without an instance, so the list is static too and shared by the
  // recorders.
  static std::vector<std::pair<std::string, int>>& Changes() {
    static std::vector<std::pair<std::string, int>> changes;
    return changes;
  }
  // Builds its own string from the key, so the entry does not depend on the caller's pointer. The
  // value itself is ignored; just its type is kept.
  static void Record(int type, int id, const char* key, int valueType, const void*) {
    Changes().emplace_back(std::to_string(type) + ":" + std::to_string(id) + ":" + key, valueType);
  }
  TICKET_UPDATE_LIST::ChangedCallback m_Previous;
};

// Base for the tiling and print tests. CheckContract needs an unstarted model, since it seeds the
// server first and then calls StartModel itself.
class ModelJobSettings : public ServerFamiliesFixture {
 protected:
  // Seeds the samples on both ticket types, logs in and walks the table on `type`; the other
  // type of the same id must stay as seeded.
  void CheckContract(const std::vector<Row>& rows, int type) {
    const int twin = type == TT_JOB ? TT_WORKFLOW : TT_JOB;
    // The twin is seeded as well, so that it holds values of its own which a misdirected write
    // would disturb.
    for (const int t : {TT_JOB, TT_WORKFLOW})
      for (const Row& row : rows) {
        if (row.sampleNumber) SetDouble(t, kSeeded, row.key, *row.sampleNumber);
        if (row.sampleText) SetText(t, kSeeded, row.key, row.sampleText);
      }
    StartModel();
    // Created after the start, so that what the start itself may announce is not recorded.
    const ChangeRecorder changes;
    for (const Row& row : rows) {
      SCOPED_TRACE(std::string(type == TT_JOB ? "job " : "workflow ") + row.key);
      // The ticket without the key gives the default, the seeded one the sample; both are read
      // before the row writes anything.
      EXPECT_EQ(row.read(*m_Model, type, kBare), row.absent);
      EXPECT_EQ(row.read(*m_Model, type, kSeeded), row.sampleRead);
      // A row without a write ends here; the loop after the flush skips it too.
      if (!row.write) continue;
      // Must be read before the write, as it is the reference for the check that the server has
      // not changed yet.
      const std::string before = ServerValue(type, kSeeded, row.key);
      row.write(*m_Model, type, kSeeded);
      EXPECT_EQ(row.read(*m_Model, type, kSeeded), row.written) << "the pending value reads back";
      // The type is compared separately because the text read back cannot show it: 7 looks the
      // same whether it was written as an int or as a double.
      EXPECT_EQ(ChangeRecorder::TypeOf(type, kSeeded, row.key), std::to_string(row.valueType));
      EXPECT_EQ(ServerValue(type, kSeeded, row.key), before) << "pending only";
      EXPECT_FALSE(GetTicketUpdateList()->IsKeyPending(twin, kSeeded, row.key)) << "the twin of the same id";
    }
    // Taken after all writes but before the flush, so a difference found later comes from the
    // flush. Rows without a write are included too, which keeps index i the same in both vectors.
    std::vector<std::string> twinBefore;
    for (const Row& row : rows) twinBefore.push_back(Accepted(twin, kSeeded, row.key));
    EXPECT_EQ(m_Model->FlushServerInfoChanges(), 0u);
    for (size_t i = 0; i < rows.size(); ++i) {
      const Row& row = rows[i];
      if (!row.write) continue;
      SCOPED_TRACE(std::string(type == TT_JOB ? "accepted job " : "accepted workflow ") + row.key);
      // Compares what is stored, while the next check goes through the getter and must give the
      // same text as it did when the value was pending.
      EXPECT_EQ(Accepted(type, kSeeded, row.key), row.accepted);
      EXPECT_EQ(row.read(*m_Model, type, kSeeded), row.written);
      EXPECT_EQ(Accepted(twin, kSeeded, row.key), twinBefore[i]) << "the twin's copy is untouched";
    }
  }
};

// ---- tiling: one table over the job and workflow twins

std::vector<Row> TilingContract() {
  using M = IModel;
  // The colour row is keyed on green alone. The sample 20 therefore reads as 0,20,0, which would
  // expose swapped parts. The write sets all three parts, but the accepted text is green's 128.
  const auto colour = [](M& m, int type, int id) {
    std::vector<int> rgb{9, 9, 9, 9, 9};
    type == TT_JOB ? m.GetJobTilingMarkColor(rgb, id) : m.GetWorkflowTilingMarkColor(rgb, id);
    return Colour(rgb);
  };
  // Each name is followed by a semicolon, the last one included, so the expected text ends in one.
  const auto units = [](M& m, int type, int id) {
    const wxArrayString names = type == TT_JOB ? m.GetJobTilingUnitNames(id) : m.GetWorkflowTilingUnitNames(id);
    std::string out;
    for (const auto& n : names) out += Text(n) + ";";
    return out;
  };
  // The overlap and glue distances have their own numbers, from 1.25 and 11.5 up to 8.25 and 18.5,
  // so a getter or setter tied to a neighbour's key gives the wrong text. Most defaults are 0; the
  // marks differ with width 0.5, width unit -1, length 5 and offset 5.
  return {
      {"Edit/Tiling/OverlapLeftMM", STICKET_TYPE_DOUBLE,
       TwinRead([](M& m, int id) { return Num(m.GetJobTilingOverlapLeft(id)); },
                [](M& m, int id) { return Num(m.GetWorkflowTilingOverlapLeft(id)); }),
       "0", 1.25, nullptr, "1.25",
       TwinWrite([](M& m, int id) { m.SetJobTilingOverlapLeft(11.5, id); },
                 [](M& m, int id) { m.SetWorkflowTilingOverlapLeft(11.5, id); }),
       "11.5", "11.5"},
      {"Edit/Tiling/OverlapTopMM", STICKET_TYPE_DOUBLE,
       TwinRead([](M& m, int id) { return Num(m.GetJobTilingOverlapTop(id)); },
                [](M& m, int id) { return Num(m.GetWorkflowTilingOverlapTop(id)); }),
       "0", 2.25, nullptr, "2.25",
       TwinWrite([](M& m, int id) { m.SetJobTilingOverlapTop(12.5, id); },
                 [](M& m, int id) { m.SetWorkflowTilingOverlapTop(12.5, id); }),
       "12.5", "12.5"},
      {"Edit/Tiling/OverlapRightMM", STICKET_TYPE_DOUBLE,
       TwinRead([](M& m, int id) { return Num(m.GetJobTilingOverlapRight(id)); },
                [](M& m, int id) { return Num(m.GetWorkflowTilingOverlapRight(id)); }),
       "0", 3.25, nullptr, "3.25",
       TwinWrite([](M& m, int id) { m.SetJobTilingOverlapRight(13.5, id); },
                 [](M& m, int id) { m.SetWorkflowTilingOverlapRight(13.5, id); }),
       "13.5", "13.5"},
      {"Edit/Tiling/OverlapBottomMM", STICKET_TYPE_DOUBLE,
       TwinRead([](M& m, int id) { return Num(m.GetJobTilingOverlapBottom(id)); },
                [](M& m, int id) { return Num(m.GetWorkflowTilingOverlapBottom(id)); }),
       "0", 4.25, nullptr, "4.25",
       TwinWrite([](M& m, int id) { m.SetJobTilingOverlapBottom(14.5, id); },
                 [](M& m, int id) { m.SetWorkflowTilingOverlapBottom(14.5, id); }),
       "14.5", "14.5"},
      {"Edit/Tiling/Overlaplink", STICKET_TYPE_INT,
       TwinRead([](M& m, int id) { return Num(m.GetJobTilingOverlapLinked(id)); },
                [](M& m, int id) { return Num(m.GetWorkflowTilingOverlapLinked(id)); }),
       "0", 1, nullptr, "1",
       TwinWrite([](M& m, int id) { m.SetJobTilingOverlapLinked(0, id); },
                 [](M& m, int id) { m.SetWorkflowTilingOverlapLinked(0, id); }),
       "0", "0"},
      {"Edit/Tiling/GlueTopMM", STICKET_TYPE_DOUBLE,
       TwinRead([](M& m, int id) { return Num(m.GetJobTilingGlueTop(id)); },
                [](M& m, int id) { return Num(m.GetWorkflowTilingGlueTop(id)); }),
       "0", 5.25, nullptr, "5.25",
       TwinWrite([](M& m, int id) { m.SetJobTilingGlueTop(15.5, id); },
                 [](M& m, int id) { m.SetWorkflowTilingGlueTop(15.5, id); }),
       "15.5", "15.5"},
      {"Edit/Tiling/GlueLeftMM", STICKET_TYPE_DOUBLE,
       TwinRead([](M& m, int id) { return Num(m.GetJobTilingGlueLeft(id)); },
                [](M& m, int id) { return Num(m.GetWorkflowTilingGlueLeft(id)); }),
       "0", 6.25, nullptr, "6.25",
       TwinWrite([](M& m, int id) { m.SetJobTilingGlueLeft(16.5, id); },
                 [](M& m, int id) { m.SetWorkflowTilingGlueLeft(16.5, id); }),
       "16.5", "16.5"},
      {"Edit/Tiling/GlueBottomMM", STICKET_TYPE_DOUBLE,
       TwinRead([](M& m, int id) { return Num(m.GetJobTilingGlueBottom(id)); },
                [](M& m, int id) { return Num(m.GetWorkflowTilingGlueBottom(id)); }),
       "0", 7.25, nullptr, "7.25",
       TwinWrite([](M& m, int id) { m.SetJobTilingGlueBottom(17.5, id); },
                 [](M& m, int id) { m.SetWorkflowTilingGlueBottom(17.5, id); }),
       "17.5", "17.5"},
      {"Edit/Tiling/GlueRightMM", STICKET_TYPE_DOUBLE,
       TwinRead([](M& m, int id) { return Num(m.GetJobTilingGlueRight(id)); },
                [](M& m, int id) { return Num(m.GetWorkflowTilingGlueRight(id)); }),
       "0", 8.25, nullptr, "8.25",
       TwinWrite([](M& m, int id) { m.SetJobTilingGlueRight(18.5, id); },
                 [](M& m, int id) { m.SetWorkflowTilingGlueRight(18.5, id); }),
       "18.5", "18.5"},
      {"Edit/Tiling/GlueLink", STICKET_TYPE_INT,
       TwinRead([](M& m, int id) { return Num(m.GetJobTilingGlueLinked(id)); },
                [](M& m, int id) { return Num(m.GetWorkflowTilingGlueLinked(id)); }),
       "0", 2, nullptr, "2",
       TwinWrite([](M& m, int id) { m.SetJobTilingGlueLinked(1, id); },
                 [](M& m, int id) { m.SetWorkflowTilingGlueLinked(1, id); }),
       "1", "1"},
      {"Edit/Tiling/GluePrintMode", STICKET_TYPE_INT,
       TwinRead([](M& m, int id) { return Num(m.GetJobTilingGluePrintMode(id)); },
                [](M& m, int id) { return Num(m.GetWorkflowTilingGluePrintMode(id)); }),
       "0", 3, nullptr, "3",
       TwinWrite([](M& m, int id) { m.SetJobTilingGluePrintMode(4, id); },
                 [](M& m, int id) { m.SetWorkflowTilingGluePrintMode(4, id); }),
       "4", "4"},
      {"Edit/Tiling/OverlappingMarks/Type", STICKET_TYPE_INT,
       TwinRead([](M& m, int id) { return Num(m.GetJobTilingMarkType(id)); },
                [](M& m, int id) { return Num(m.GetWorkflowTilingMarkType(id)); }),
       "0", 5, nullptr, "5",
       TwinWrite([](M& m, int id) { m.SetJobTilingMarkType(6, id); },
                 [](M& m, int id) { m.SetWorkflowTilingMarkType(6, id); }),
       "6", "6"},
      // The getter gives exactly three values whatever the vector held.
      {"Edit/Tiling/OverlappingMarks/Color/Green", STICKET_TYPE_INT, colour, "0,0,0", 20, nullptr, "0,20,0",
       TwinWrite([](M& m, int id) { m.SetJobTilingMarkColor(255, 128, 0, id); },
                 [](M& m, int id) { m.SetWorkflowTilingMarkColor(255, 128, 0, id); }),
       "255,128,0", "128"},
      {"Edit/Tiling/OverlappingMarks/Width", STICKET_TYPE_DOUBLE,
       TwinRead([](M& m, int id) { return Num(m.GetJobTilingMarkWidth(id)); },
                [](M& m, int id) { return Num(m.GetWorkflowTilingMarkWidth(id)); }),
       "0.5", 0.25, nullptr, "0.25",
       TwinWrite([](M& m, int id) { m.SetJobTilingMarkWidth(0.75, id); },
                 [](M& m, int id) { m.SetWorkflowTilingMarkWidth(0.75, id); }),
       "0.75", "0.75"},
      {"Edit/Tiling/OverlappingMarks/WidthUnit", STICKET_TYPE_INT,
       TwinRead([](M& m, int id) { return Num(m.GetJobTilingMarkWidthUnit(id)); },
                [](M& m, int id) { return Num(m.GetWorkflowTilingMarkWidthUnit(id)); }),
       "-1", 2, nullptr, "2",
       TwinWrite([](M& m, int id) { m.SetJobTilingMarkWidthUnit(3, id); },
                 [](M& m, int id) { m.SetWorkflowTilingMarkWidthUnit(3, id); }),
       "3", "3"},
      {"Edit/Tiling/OverlappingMarks/Length", STICKET_TYPE_DOUBLE,
       TwinRead([](M& m, int id) { return Num(m.GetJobTilingMarkLength(id)); },
                [](M& m, int id) { return Num(m.GetWorkflowTilingMarkLength(id)); }),
       "5", 9.25, nullptr, "9.25",
       TwinWrite([](M& m, int id) { m.SetJobTilingMarkLength(19.5, id); },
                 [](M& m, int id) { m.SetWorkflowTilingMarkLength(19.5, id); }),
       "19.5", "19.5"},
      // Written as an int, read as a double: the ticket store answers a double read of an int.
      {"Edit/Tiling/OverlappingMarks/Offset", STICKET_TYPE_INT,
       TwinRead([](M& m, int id) { return Num(m.GetJobTilingMarkOffset(id)); },
                [](M& m, int id) { return Num(m.GetWorkflowTilingMarkOffset(id)); }),
       "5", 2.5, nullptr, "2.5",
       TwinWrite([](M& m, int id) { m.SetJobTilingMarkOffset(7, id); },
                 [](M& m, int id) { m.SetWorkflowTilingMarkOffset(7, id); }),
       "7", "7"},
      {"Edit/Tiling/Rotate180", STICKET_TYPE_INT,
       TwinRead([](M& m, int id) { return Num(m.GetJobTilingRotate180(id)); },
                [](M& m, int id) { return Num(m.GetWorkflowTilingRotate180(id)); }),
       "0", 1, nullptr, "1", nullptr, "", ""},
      // No key: the names are the same for every ticket.
      {"(unit names)", STICKET_TYPE_NONE, units, "Millimeter;Zentimeter;Zoll;Punkt;", std::nullopt,
       nullptr, "Millimeter;Zentimeter;Zoll;Punkt;", nullptr, "", ""},
  };
}

// Runs the tiling table once per ticket type; the test parameter is that type.
class ModelTiling : public ModelJobSettings, public ::testing::WithParamInterface<int> {
 protected:
  void SetUp() override {
    // The base setup has to run first, since it prepares the fixture that Translate works on.
    ModelJobSettings::SetUp();
    // The unit names are looked up under these keys, and the last row of the contract expects the
    // German words in this order.
    Translate("kmm", "Millimeter");
    Translate("kcm", "Zentimeter");
    Translate("kInch", "Zoll");
    Translate("kPoint", "Punkt");
  }
};

TEST_P(ModelTiling, ContractOfTheTwins) { CheckContract(TilingContract(), GetParam()); }

// The generator names the two runs Job and Workflow, so a failure shows the ticket type instead of
// an index.
INSTANTIATE_TEST_SUITE_P(JobAndWorkflow, ModelTiling, ::testing::Values(TT_JOB, TT_WORKFLOW),
                         [](const auto& info) { return info.param == TT_JOB ? "Job" : "Workflow"; });

TEST_F(ModelJobSettings, MarkColourIsThreeIntsInOrder) {
  StartModel();
  const ChangeRecorder changes;
  m_Model->SetWorkflowTilingMarkColor(10, 200, 255, kBare);
  // Starts with one entry, so the getter has to grow the vector to three.
  std::vector<int> rgb{1};
  m_Model->GetWorkflowTilingMarkColor(rgb, kBare);
  EXPECT_EQ(rgb, (std::vector<int>{10, 200, 255}));
  m_Model->FlushServerInfoChanges();
  // Same order as the accepted texts below. The three parts differ, so a swapped key is noticed.
  const char* const keys[] = {"Edit/Tiling/OverlappingMarks/Color/Red", "Edit/Tiling/OverlappingMarks/Color/Green",
                              "Edit/Tiling/OverlappingMarks/Color/Blue"};
  const char* const accepted[] = {"10", "200", "255"};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(Accepted(TT_WORKFLOW, kBare, keys[i]), accepted[i]);
    EXPECT_EQ(ChangeRecorder::TypeOf(TT_WORKFLOW, kBare, keys[i]), std::to_string(STICKET_TYPE_INT));
  }
  // The vector still holds the workflow's colour, so three zeros prove both that the getter
  // overwrote it and that the job was not touched.
  m_Model->GetJobTilingMarkColor(rgb, kBare);
  EXPECT_EQ(rgb, (std::vector<int>{0, 0, 0})) << "the job of the same id";
}

TEST_F(ModelJobSettings, OffsetWrittenAsAnIntReadsAsADoubleAfterTheAccept) {
  // The contract seeds this key as a double; here the server holds an int, which must read as a
  // double too.
  SetInt(TT_JOB, kSeeded, "Edit/Tiling/OverlappingMarks/Offset", 3);
  StartModel();
  EXPECT_DOUBLE_EQ(m_Model->GetJobTilingMarkOffset(kSeeded), 3.0) << "an int the server holds";
  const ChangeRecorder changes;
  // Job 1 has no offset, so the 7 read at the end can only come from this write.
  m_Model->SetJobTilingMarkOffset(7, kBare);
  EXPECT_EQ(ChangeRecorder::TypeOf(TT_JOB, kBare, "Edit/Tiling/OverlappingMarks/Offset"),
            std::to_string(STICKET_TYPE_INT));
  EXPECT_EQ(m_Model->FlushServerInfoChanges(), 0u);
  EXPECT_FALSE(Pending(TT_JOB, kBare));
  EXPECT_DOUBLE_EQ(m_Model->GetJobTilingMarkOffset(kBare), 7.0) << "not the default 5";
}

TEST_F(ModelJobSettings, ManualTilingOfAJob) {
  // The job that has the key gets 2, to show that the getter does not test for exactly 1. The
  // workflow gets the key under an id whose job lacks it, so a read of the wrong ticket type would
  // return true.
  SetInt(TT_JOB, kSeeded, "Edit/Tiling/IsManualTiling", 2);
  SetInt(TT_WORKFLOW, kBare, "Edit/Tiling/IsManualTiling", 1);
  StartModel();
  EXPECT_TRUE(m_Model->GetJobManualTiling(kSeeded)) << "any value but 0";
  EXPECT_FALSE(m_Model->GetJobManualTiling(kBare)) << "the workflow of the same id does not count";
  // A pending 0 must win over the 2 the server still holds.
  PendingInt(TT_JOB, kSeeded, "Edit/Tiling/IsManualTiling", 0);
  EXPECT_FALSE(m_Model->GetJobManualTiling(kSeeded)) << "switched off, not yet accepted";
  PendingInt(TT_JOB, kBare, "Edit/Tiling/IsManualTiling", 1);
  EXPECT_TRUE(m_Model->GetJobManualTiling(kBare));
}

// ---- print settings of a job

std::vector<Row> PrintContract() {
  using M = IModel;
  const auto printPages = [](M&, int type, int id) {
    return Text(BasePropertyAdapter().GetStringValue(type, id, "Output/PrintPages", "<none>"));
  };
  // Several getters turn the stored value round. Under Output/PrintAllPages a stored 1 reads as 0,
  // and after 0 is written the getter gives 1. In the order row the stored 0 reads as 1, while the
  // written 2 reads as 0 but is accepted as 2.
  return {
      {"Output/PrintAllPages", STICKET_TYPE_INT,
       JobRead([](M& m, int id) { return Num(m.IsJobPageSelectionUsed(id)); }), "1", 1, nullptr, "0",
       JobWrite([](M& m, int id) { EXPECT_EQ(m.EnableJobPrintAllPagesWithResult(0, id), 1) << "the write's result"; }),
       "1", "0"},
      {"Output/PrintPagesRange", STICKET_TYPE_STRING,
       JobRead([](M& m, int id) { return Text(m.GetJobPrintPagesRange(id)); }), "", std::nullopt, "1-4", "1-4",
       JobWrite([](M& m, int id) { m.SetJobPrintPagesRange("2-5", id); }), "2-5", "'2-5'"},
      {"Output/CopyCount", STICKET_TYPE_INT, JobRead([](M& m, int id) { return Num(m.GetJobCopyCount(id)); }), "0", 2,
       nullptr, "2", JobWrite([](M& m, int id) { m.SetJobCopyCount(3, id); }), "3", "3"},
      // Stored 0 stops on crop.
      {"Workflow/Processing/StopOnCrop", STICKET_TYPE_INT,
       JobRead([](M& m, int id) { return Num(m.GetJobStopOnCrop(id)); }), "1", 1, nullptr, "0",
       JobWrite([](M& m, int id) { m.SetJobStopOnCrop(true, id); }), "1", "0"},
      {"Output/SortCopies", STICKET_TYPE_INT, JobRead([](M& m, int id) { return Num(m.GetJobSortCopies(id)); }), "0", 1,
       nullptr, "1", JobWrite([](M& m, int id) { m.SetJobSortCopies(0, id); }), "0", "0"},
      // The default 1 is the normal order; the value is written as given.
      {"Output/InverseOrder", STICKET_TYPE_INT, JobRead([](M& m, int id) { return Num(m.IsJobInverseOrder(id)); }), "0",
       0, nullptr, "1", JobWrite([](M& m, int id) { m.SetJobInverseOrder(2, id); }), "0", "2"},
      {"Output/PrintChoice", STICKET_TYPE_STRING,
       JobRead([](M& m, int id) { return Text(m.GetJobPrintChoice(id)); }), "", std::nullopt, "Ungerade Seiten",
       "Ungerade Seiten",
       JobWrite([](M& m, int id) { m.SetJobPrintChoice("Gerade Seiten", id); }), "Gerade Seiten", "'Gerade Seiten'"},
      {"Output/PrintPagesUsed", STICKET_TYPE_INT, JobRead([](M& m, int id) { return Num(m.GetJobPrintPagesUsed(id)); }),
       "1", 1, nullptr, "0", JobWrite([](M& m, int id) { m.SetJobPrintPagesUsed(0, id); }), "1", "0"},
      // Written only.
      {"Output/PrintPages", STICKET_TYPE_STRING, printPages, "<none>", std::nullopt, "1,2", "1,2",
       JobWrite([](M& m, int id) { m.SetJobPrintPages("1,3,5", id); }), "1,3,5", "'1,3,5'"},
  };
}

// Run for jobs alone, because the rows are built from JobRead and JobWrite. The workflow of the
// same id still serves as the twin that must not change.
TEST_F(ModelJobSettings, ContractOfThePrintSettings) { CheckContract(PrintContract(), TT_JOB); }

TEST_F(ModelJobSettings, CopyCountSwitchesTheCountOnAndReachesTheParent) {
  StartModel();
  // The second number is the expected switch: a count of 3 turns it on, while 1 and 0 turn it off.
  // The order 1, 3, 0 makes the switch go on and then off again.
  for (const auto& [count, activate] : {std::pair{1, 0}, std::pair{3, 1}, std::pair{0, 0}}) {
    SCOPED_TRACE(count);
    m_Model->SetJobCopyCount(count, kBare);
    EXPECT_EQ(m_Model->GetJobCopyCount(kBare), count);
    // -99 is a default the model does not write here, so a missing key cannot pass for a switch
    // that is off.
    EXPECT_EQ(BasePropertyAdapter().GetIntValue(TT_JOB, kBare, "Output/ActivateCopyCount", -99), activate);
  }
  std::vector<std::pair<int, int>> pending;
  // Asked before the child job is written, while job 1 is the one ticket that may be pending.
  GetTicketUpdateList()->GetPendingTickets(pending);
  EXPECT_EQ(pending, (std::vector<std::pair<int, int>>{{TT_JOB, kBare}})) << "a job without a parent";
  // The loop left the count at 0. Setting 3 again turns the switch on, which the last check
  // expects after the flush.
  m_Model->SetJobCopyCount(3, kBare);

  constexpr int kChild = 3;  // of job 2
  // Writing the child must also set the parent, job 2, to 4, but not its other child, job 4, which
  // keeps the default 0.
  m_Model->SetJobCopyCount(4, kChild);
  EXPECT_EQ(m_Model->GetJobCopyCount(kChild), 4);
  EXPECT_EQ(m_Model->GetJobCopyCount(kSeeded), 4) << "the parent prints as many";
  EXPECT_EQ(m_Model->GetJobCopyCount(4), 0) << "the parent's other child is left alone";
  EXPECT_EQ(m_Model->FlushServerInfoChanges(), 0u);
  // The count copied to the parent has to survive the flush as well, not just read back while it
  // is pending.
  EXPECT_EQ(Accepted(TT_JOB, kSeeded, "Output/CopyCount"), "4");
  EXPECT_EQ(Accepted(TT_JOB, kChild, "Output/CopyCount"), "4");
  EXPECT_EQ(Accepted(TT_JOB, kChild, "Output/ActivateCopyCount"), "1");
  EXPECT_EQ(Accepted(TT_JOB, kBare, "Output/ActivateCopyCount"), "1");
}

TEST_F(ModelJobSettings, ManufacturerFollowsJobOrWorkflowDeviceAndPrinter) {
  SetInt(TT_PRINTER, 101, kManufacturer, 19);  // devices 1, 2 and 5
  SetInt(TT_PRINTER, 102, kManufacturer, 10);  // devices 3 and 4
  constexpr int kPosterJob = 5;                // on device 4
  constexpr int kWithoutDevice = 4;
  // Removed before the start, so that this job has no device to follow.
  RemoveKey(TT_JOB, kWithoutDevice, "Workflow/ConnectedPrinter/ID");
  StartModel();
  // Job 5 leads over device 4 to printer 102 and so to 10; job 1 leads to printer 101 and 19. The
  // job without a device gets 0, and both of its flags stay false.
  const struct {
    int job;
    int id;
    bool is19;
    bool is10;
  } jobs[] = {{kBare, 19, true, false}, {kPosterJob, 10, false, true}, {kWithoutDevice, 0, false, false}};
  for (const auto& j : jobs) {
    SCOPED_TRACE(j.job);
    EXPECT_EQ(m_Model->GetJobPrinterManufacturerId(j.job), j.id);
    EXPECT_EQ(m_Model->IsJobPrinterManufacturerId19(j.job), j.is19);
    EXPECT_EQ(m_Model->IsJobPrinterManufacturerId10(j.job), j.is10);
  }
  // Workflows follow the same chain: workflow 1 ends at printer 101, workflow 2 at printer 102.
  EXPECT_EQ(m_Model->GetWorkflowPrinterManufacturerId(1), 19);
  EXPECT_EQ(m_Model->GetWorkflowPrinterManufacturerId(2), 10);
  EXPECT_EQ(m_Model->GetWorkflowPrinterManufacturerId(99), 0) << "no workflow, no device, printer 0";

  // A job without a device asks printer 0; the chain reads pending changes at every step.
  PendingInt(TT_PRINTER, 0, kManufacturer, 10);
  EXPECT_TRUE(m_Model->IsJobPrinterManufacturerId10(kWithoutDevice));
  // Moves job 1 to device 4 by a pending change alone. That device belongs to printer 102, so the
  // answer turns from 19 to 10 without a flush.
  PendingInt(TT_JOB, kBare, "Workflow/ConnectedPrinter/ID", 4);
  EXPECT_EQ(m_Model->GetJobPrinterManufacturerId(kBare), 10);
}

TEST_F(ModelJobSettings, PrintChoiceNamesAreAppendedInOrder) {
  Translate("All", "Alle");
  Translate("k_Client_EvenPages", "Gerade Seiten");
  Translate("k_Client_OddPages", "Ungerade Seiten");
  // The names need no session, just the translations registered above.
  StartModelLoggedOut();
  wxArrayString names;
  // An entry that is already there must stay in front, since the method appends.
  names.Add("kept");
  m_Model->GetPrintChoiceNames(names);
  // Copied into a std::vector so that it can be compared with a braced list.
  EXPECT_EQ(std::vector<wxString>(names.begin(), names.end()),
            (std::vector<wxString>{"kept", "Alle", "Gerade Seiten", "Ungerade Seiten"}));
}

TEST_F(ModelJobSettings, WithoutASessionTheDefaults) {
  StartModelLoggedOut();
  // The setter has no effect without a session, so the getter returns the default 0.5 and not 2.
  m_Model->SetJobTilingMarkWidth(2.0, kBare);
  EXPECT_DOUBLE_EQ(m_Model->GetJobTilingMarkWidth(kBare), 0.5) << "no ticket to write to";
  EXPECT_DOUBLE_EQ(m_Model->GetWorkflowTilingMarkOffset(kBare), 5.0);
  // Even an empty vector must come back with three entries, each 0.
  std::vector<int> rgb;
  m_Model->GetWorkflowTilingMarkColor(rgb, kBare);
  EXPECT_EQ(rgb, (std::vector<int>{0, 0, 0}));
  EXPECT_FALSE(m_Model->GetJobManualTiling(kBare));
  m_Model->SetJobCopyCount(3, kBare);
  EXPECT_EQ(m_Model->GetJobCopyCount(kBare), 0);
  // The default is to stop on crop, as for a ticket that lacks the key.
  EXPECT_TRUE(m_Model->GetJobStopOnCrop(kBare));
  EXPECT_EQ(m_Model->GetJobPrinterManufacturerId(kBare), 0);
  // The setters above left nothing to send, and a flush without a session still returns 0.
  EXPECT_EQ(m_Model->FlushServerInfoChanges(), 0u);
}

}  // namespace

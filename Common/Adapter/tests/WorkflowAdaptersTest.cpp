// Workflow presets and templates against the seeded simulated server: copies, duplicates and
// moves with their stamp, unique names, users, media presets and templates.
#include <ctime>
#include <tuple>

#include "Adapter/QorvikWorkflowDetailsAdapter.h"
#include "Adapter/TicketTypes.h"
#include "Adapter/WorkFlowTemplateHelper.h"
#include "Adapter/WorkFlowTemplateInfoAdapter.h"
#include "Adapter/WorkflowPresetAdapter.h"
#include "SeededServerFixture.h"

namespace {

using Ids = std::vector<int>;
using Numbers = std::vector<double>;
using Texts = std::vector<std::string>;

// Copies and duplicates add this id to the source's users. Of the two seeded presets, only the
// second is already connected to it.
constexpr int kUserId = 7;  // the logged-in operator
constexpr int kDevice = 6;
constexpr int kProof = 10;
constexpr int kProof1 = 11;

// Drives the workflow and template adapters against seeded tickets and then looks at the server
// itself, so that a value still pending in an adapter cannot pass for one that was stored.
class Workflows : public SeededServerFixture {
 protected:
  // Device 6 holds "Proof" (10) and "Proof_(1)" (11); 10 is its default, with input, hot
  // folder and virtual printer set up.
  void SeedProofs() {
    SetText(TT_WORKFLOW, kProof, "Workflow/Name", "Proof");
    SetText(TT_WORKFLOW, kProof, "Workflow/UniqueID", "WF-UID-0010");
    SetInt(TT_WORKFLOW, kProof, "Workflow/ConnectedPrinter/ID", kDevice);
    // Seeded so that its absence in copies and duplicates proves it was dropped, not that the
    // source had none.
    SetInt(TT_WORKFLOW, kProof, "Workflow/PreviousConnectedPrinter/ID", 3);
    SetInt(TT_WORKFLOW, kProof, "Workflow/MediaPresetId", 2);
    SetNumbers<int>(TT_WORKFLOW, kProof, "Workflow/ConnectedUser/ID", {1, 2});
    SetInt(TT_WORKFLOW, kProof, "Workflow/Default", 1);
    // Input, hot folder and virtual printer are all set on the source, because ExpectStamp checks
    // that a new workflow starts with them reset. An empty source would prove nothing.
    SetInt(TT_WORKFLOW, kProof, "Workflow/InputState", 1);
    SetText(TT_WORKFLOW, kProof, "Workflow/HotFolder", "/hot/proof");
    SetInt(TT_WORKFLOW, kProof, "Workflow/VirtualPrinterActive", 1);
    SetText(TT_WORKFLOW, kProof, "Workflow/VirtualPrinterName", "Proof printer");
    // An ordinary key outside the stamp, there to show that the rest of the source is carried over
    // unchanged.
    SetInt(TT_WORKFLOW, kProof, "Workflow/Processing/Priority", 3);
    SetText(TT_WORKFLOW, kProof1, "Workflow/Name", "Proof_(1)");
    SetInt(TT_WORKFLOW, kProof1, "Workflow/ConnectedPrinter/ID", kDevice);
    SetNumbers<int>(TT_WORKFLOW, kProof1, "Workflow/ConnectedUser/ID", {kUserId});
  }

  // The keys every new workflow carries whatever its source held.
  void ExpectStamp(int id) {
    EXPECT_EQ(ServerValue(TT_WORKFLOW, id, "General/ID"), std::to_string(id));
    EXPECT_EQ(ServerValue(TT_WORKFLOW, id, "Workflow/Default"), "0");
    const std::string uid = ServerValue(TT_WORKFLOW, id, "Workflow/UniqueID");
    // 36 characters of UUID plus the two quotes that the server value puts around a text.
    EXPECT_EQ(uid.size(), 38u) << uid;  // a quoted UUID
    EXPECT_NE(uid, "'WF-UID-0010'");
    EXPECT_EQ(ServerValue(TT_WORKFLOW, id, "Workflow/InputState"), "0");
    // The hot folder and, below, the printer name hold an unquoted 1 after the stamp, where a text
    // would come back in quotes. The source's folder and name must be gone, or two workflows would
    // share them.
    EXPECT_EQ(ServerValue(TT_WORKFLOW, id, "Workflow/HotFolder"), "1");
    EXPECT_EQ(ServerValue(TT_WORKFLOW, id, "Workflow/VirtualPrinterActive"), "0");
    EXPECT_EQ(ServerValue(TT_WORKFLOW, id, "Workflow/VirtualPrinterName"), "1");
    EXPECT_EQ(ServerValue(TT_WORKFLOW, id, "Workflow/Creator"), "'" + m_App->GetcpUserName().utf8_string() + "'");
    EXPECT_NE(ServerValue(TT_WORKFLOW, id, "Workflow/CreationDate"), "<none>");
    const double now = static_cast<double>(std::time(nullptr));
    for (const char* key : {"Workflow/Ticket/CreatedTime", "Workflow/Ticket/LastModifiedTime"}) {
      // Both times are stored as plain numbers in seconds and may be up to a minute off the test's
      // clock. The size check guards t[0]; being an ASSERT, it ends this helper but not the
      // calling test.
      const Numbers t = ServerNumbers(TT_WORKFLOW, id, key);
      ASSERT_EQ(t.size(), 1u) << key;
      EXPECT_NEAR(t[0], now, 60) << key;
    }
    // The stamp has to be accepted along with the copy: nothing may be left pending on the new
    // ticket.
    EXPECT_FALSE(Pending(TT_WORKFLOW, id));
  }
};

TEST_F(Workflows, DuplicateTakesTheNextFreeNameOnItsDevice) {
  SeedProofs();
  LogIn();
  QorvikWorkflowDetailsAdapter details;
  // "Proof" and "Proof_(1)" are both taken on device 6, so the count goes on to 2. A free name
  // comes back without a number.
  EXPECT_EQ(details.GetUniqueWorkflowName(kDevice, "Proof"), "Proof_(2)");
  EXPECT_EQ(details.GetUniqueWorkflowName(kDevice, "Poster"), "Poster");
  // New ids are appended to what the caller passes in: 42 stays first, and the two duplicates
  // follow in the order of their sources.
  Ids newIds{42};
  details.DuplicateWorkFlowPreset({kProof, kProof1}, newIds);
  ASSERT_EQ(newIds.size(), 3u);
  const int copy = newIds[1];
  EXPECT_EQ(ServerValue(TT_WORKFLOW, copy, "Workflow/Name"), "'Proof_(2)'");
  EXPECT_EQ(ServerValue(TT_WORKFLOW, copy, "Workflow/ConnectedPrinter/ID"), std::to_string(kDevice));
  EXPECT_EQ(ServerValue(TT_WORKFLOW, copy, "Workflow/MediaPresetId"), "2");
  EXPECT_EQ(ServerNumbers(TT_WORKFLOW, copy, "Workflow/ConnectedUser/ID"), (Numbers{1, 2, kUserId}))
      << "the logged-in user is added";
  EXPECT_EQ(ServerValue(TT_WORKFLOW, copy, "Workflow/Processing/Priority"), "3");
  EXPECT_EQ(ServerValue(TT_WORKFLOW, copy, "Workflow/PreviousConnectedPrinter/ID"), "<none>");
  ExpectStamp(copy);

  const int second = newIds[2];
  // The number in the source's name is not read as a counter. "Proof_(1)" is taken as a whole, so
  // the first free name adds another "_(1)".
  EXPECT_EQ(ServerValue(TT_WORKFLOW, second, "Workflow/Name"), "'Proof_(1)_(1)'") << "numbered after its own name";
  EXPECT_EQ(ServerNumbers(TT_WORKFLOW, second, "Workflow/ConnectedUser/ID"), (Numbers{kUserId}))
      << "listed once";
  EXPECT_EQ(ServerValue(TT_WORKFLOW, kProof, "Workflow/Default"), "1") << "the source keeps its flag";
}

TEST_F(Workflows, CopyToAnotherDevice) {
  SeedProofs();
  LogIn();
  QorvikWorkflowDetailsAdapter details;
  // Arguments are the name, the source, the target device and the media preset. The last two
  // replace the source's 6 and 2. A failed copy returns -1, hence the ASSERT before the id is
  // used.
  const int copy = details.CopyWorkpacePresetToDevice("Proof", kProof, 4, 3);
  ASSERT_GE(copy, 0);
  EXPECT_EQ(ServerValue(TT_WORKFLOW, copy, "Workflow/Name"), "'Proof'");
  EXPECT_EQ(ServerValue(TT_WORKFLOW, copy, "Workflow/ConnectedPrinter/ID"), "4");
  EXPECT_EQ(ServerValue(TT_WORKFLOW, copy, "Workflow/MediaPresetId"), "3");
  EXPECT_EQ(ServerValue(TT_WORKFLOW, copy, "Workflow/PreviousConnectedPrinter/ID"), "<none>");
  EXPECT_EQ(ServerNumbers(TT_WORKFLOW, copy, "Workflow/ConnectedUser/ID"), (Numbers{1, 2, kUserId}));
  ExpectStamp(copy);
  // Names need to be unique per device. "Proof" could be kept because device 4 had none, and after
  // this copy it is taken there as well.
  EXPECT_EQ(details.GetUniqueWorkflowName(4, "Proof"), "Proof_(1)");
  EXPECT_EQ(details.GetConnectedPrinterId(copy), 4);
  EXPECT_EQ(details.GetWorkflowUniqueID(kProof), "WF-UID-0010");
}

TEST_F(Workflows, MoveKeepsTheOldDevice) {
  SeedProofs();
  SetText(TT_WORKFLOW, 12, "Workflow/Name", "Loose");
  LogIn();
  QorvikWorkflowDetailsAdapter details;
  // A move keeps the ticket and returns the id it was given, whereas a copy makes a new one. It
  // also records the device it came from, which a copy drops.
  EXPECT_EQ(details.MoveWorkpacePresetToDevice("Proof moved", kProof1, 4, 3), kProof1);
  EXPECT_EQ(ServerValue(TT_WORKFLOW, kProof1, "Workflow/Name"), "'Proof moved'");
  EXPECT_EQ(ServerValue(TT_WORKFLOW, kProof1, "Workflow/ConnectedPrinter/ID"), "4");
  EXPECT_EQ(ServerValue(TT_WORKFLOW, kProof1, "Workflow/PreviousConnectedPrinter/ID"), std::to_string(kDevice));
  EXPECT_EQ(ServerValue(TT_WORKFLOW, kProof1, "Workflow/MediaPresetId"), "3");
  EXPECT_EQ(details.MoveWorkpacePresetToDevice("Loose", 12, 4, 3), 12);
  // Workflow 12 was seeded with a name alone. A missing device is recorded as 0 here, although the
  // getters report a missing one as -1.
  EXPECT_EQ(ServerValue(TT_WORKFLOW, 12, "Workflow/PreviousConnectedPrinter/ID"), "0") << "it had none";
  EXPECT_FALSE(Pending(TT_WORKFLOW, kProof1));
  // A fresh adapter that took no part in the move reads the same old device.
  EXPECT_EQ(CWorkflowPresetAdapter(kProof1).GetPreviousConnectedPrinterID(), kDevice);
}

TEST_F(Workflows, NamesAndDefaultFlag) {
  SeedProofs();
  LogIn();
  QorvikWorkflowDetailsAdapter details;
  EXPECT_EQ(details.GetWorkflowName(kProof), "Proof");
  EXPECT_EQ(details.GetWorkflowName(99), "");
  EXPECT_EQ(details.GetConnectedPrinterId(99), -1);
  wxString name = "Proof";
  // Takes a workflow, not a device: the names are compared on the device that workflow is
  // connected to, which is 6 for kProof1. The name is changed in place and left alone when it is
  // free.
  details.MakeNameUniqueOnDevice(name, kProof1);
  EXPECT_EQ(name, "Proof_(2)");
  name = "Draft";
  details.MakeNameUniqueOnDevice(name, kProof1);
  EXPECT_EQ(name, "Draft");

  EXPECT_TRUE(details.IsDefaultWorkflow(kProof));
  // Both calls reach the server without an accept. The new default is set first and the old one is
  // then cleared by a call of its own.
  details.SetDefaultWorkflow(kProof1, true);
  details.SetDefaultWorkflow(kProof, false);
  EXPECT_EQ(ServerValue(TT_WORKFLOW, kProof1, "Workflow/Default"), "1");
  EXPECT_EQ(ServerValue(TT_WORKFLOW, kProof, "Workflow/Default"), "0");
  EXPECT_FALSE(details.IsDefaultWorkflow(kProof));

  details.SetWorkflowName("Not pointed");
  // The question can go to a fresh adapter because pending changes are shared between adapters:
  // Pending() below also sees what was recorded through this one.
  EXPECT_FALSE(BasePropertyAdapter().HasAnyChanges()) << "no own ticket: nothing recorded";
  details.SetTicket(TT_WORKFLOW, kProof);
  EXPECT_EQ(details.GetOwnConnectedPrinterId(), kDevice);
  // Only records the name. The adapter reads the pending text back while the server keeps the old
  // one until an accept.
  details.SetWorkflowName("Pending name");
  EXPECT_EQ(details.GetWorkflowName(kProof), "Pending name");
  EXPECT_EQ(ServerValue(TT_WORKFLOW, kProof, "Workflow/Name"), "'Proof'");
  EXPECT_TRUE(Pending(TT_WORKFLOW, kProof));
  // Drops the pending name, so that what the server shows next can come from RenameWorkflow alone,
  // which writes at once.
  details.DiscardAllChanges();
  details.RenameWorkflow("Renamed");
  EXPECT_EQ(ServerValue(TT_WORKFLOW, kProof, "Workflow/Name"), "'Renamed'");
  EXPECT_FALSE(Pending(TT_WORKFLOW, kProof));
}

// Who a workflow serves is an administrator's to change.
TEST_F(Workflows, PresetAdapterReadsAndWrites) {
  LogIn(gatekin::test::kAdmin, gatekin::test::kAdminPassword);
  CWorkflowPresetAdapter workflow(1);
  EXPECT_EQ(workflow.GetConnectedPrinterID(), 1);
  EXPECT_EQ(workflow.GetMediaPresetID(), 1);
  EXPECT_EQ(workflow.GetPreviousConnectedPrinterID(), 1);
  EXPECT_TRUE(workflow.IsUserConnected(2));
  EXPECT_FALSE(workflow.IsUserConnected(kUserId));
  // There is no ticket 99. The three ids read as -1, so callers can tell a missing workflow from
  // device or preset 0.
  CWorkflowPresetAdapter missing(99);
  EXPECT_EQ(std::tuple(missing.GetConnectedPrinterID(), missing.GetMediaPresetID(),
                       missing.GetPreviousConnectedPrinterID()),
            std::tuple(-1, -1, -1));

  workflow.SetMediaPresetID(3);
  EXPECT_EQ(workflow.GetMediaPresetID(), 3);
  EXPECT_EQ(ServerValue(TT_WORKFLOW, 1, "Workflow/MediaPresetId"), "1") << "pending";
  EXPECT_TRUE(Pending(TT_WORKFLOW, 1));
  // The pending 3 has to go first. SaveMediaPresetID then writes its 2 straight through and leaves
  // nothing pending.
  workflow.DiscardAllChanges();
  workflow.SaveMediaPresetID(2);
  EXPECT_EQ(ServerValue(TT_WORKFLOW, 1, "Workflow/MediaPresetId"), "2");
  EXPECT_FALSE(Pending(TT_WORKFLOW, 1));

  // User 2 is already connected and user 5 is not, so neither call has work to do. The count of
  // writes shows this, as the stored list would look the same after a needless write.
  const size_t before = WritesTo(TT_WORKFLOW, 1);
  workflow.SetUserConnected(2, true);
  workflow.SetUserConnected(5, false);
  EXPECT_EQ(WritesTo(TT_WORKFLOW, 1), before) << "nothing to change: nothing sent";
  workflow.SetUserConnected(kUserId, true);
  // A new user goes to the end, and removing one keeps the order of the rest. Both are on the
  // server as soon as the call returns.
  EXPECT_EQ(ServerNumbers(TT_WORKFLOW, 1, "Workflow/ConnectedUser/ID"), (Numbers{1, 2, kUserId}));
  workflow.SetUserConnected(1, false);
  EXPECT_EQ(ServerNumbers(TT_WORKFLOW, 1, "Workflow/ConnectedUser/ID"), (Numbers{2, kUserId}));
  EXPECT_FALSE(Pending(TT_WORKFLOW, 1));
}

TEST_F(Workflows, SavedTemplatesBelongToNoUserOrDevice) {
  LogIn();
  CWorkFlowTemplateHelper helper;
  Ids newIds;
  helper.SaveWorkflowsAsTemplates("Set", "Three of a kind", {1, 2, 3}, newIds);
  ASSERT_EQ(newIds.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    const int id = newIds[i];
    ASSERT_GE(id, 0);
    // With several workflows the name gets a number counted from 1, so "Set1" to "Set3". A single
    // one keeps the plain name, as checked further down.
    EXPECT_EQ(ServerValue(TT_WORKFLOWTEMPLATE, id, "Workflow/Name"), "'Set" + std::to_string(i + 1) + "'");
    EXPECT_EQ(ServerValue(TT_WORKFLOWTEMPLATE, id, "Workflow/Description"), "'Three of a kind'");
    EXPECT_EQ(ServerValue(TT_WORKFLOWTEMPLATE, id, "Workflow/SubType"), "3");
    EXPECT_EQ(ServerValue(TT_WORKFLOWTEMPLATE, id, "Workflow/Default"), "0");
    // -1 is written as the one entry of both lists. A template is tied to nobody, so keys that
    // point to a device, a media preset or one particular ticket are left out as well.
    EXPECT_EQ(ServerNumbers(TT_WORKFLOWTEMPLATE, id, "Workflow/ConnectedUser/ID"), Numbers{-1});
    EXPECT_EQ(ServerNumbers(TT_WORKFLOWTEMPLATE, id, "Workflow/ConnectedPrinter/ID"), Numbers{-1});
    for (const char* key : {"Workflow/UniqueID", "Workflow/MediaPresetId", "Workflow/PreviousConnectedPrinter/ID",
                            "General/ID", "Workflow/Ticket/CreatedTime"})
      EXPECT_EQ(ServerValue(TT_WORKFLOWTEMPLATE, id, key), "<none>") << key;
    // Unlike a duplicated workflow, whose input is switched off, a template keeps the state of its
    // source.
    EXPECT_EQ(ServerValue(TT_WORKFLOWTEMPLATE, id, "Workflow/InputState"), "1") << "copied from the workflow";
    EXPECT_EQ(ServerValue(TT_WORKFLOWTEMPLATE, id, "Workflow/Creator"),
              "'" + m_App->GetcpUserName().utf8_string() + "'");
  }
  Ids one{77};
  helper.SaveWorkflowsAsTemplates("Set", "", {2}, one);
  ASSERT_EQ(one.size(), 2u);
  EXPECT_EQ(ServerValue(TT_WORKFLOWTEMPLATE, one[1], "Workflow/Name"), "'Set'");
  CWorkFlowTemplateInfoAdapter info(one[1]);
  EXPECT_EQ(info.GetName(), "Set");
  EXPECT_EQ(info.GetDescription(), "");
  EXPECT_EQ(info.GetSubType(), 3);
}

TEST_F(Workflows, TemplatesThatCanBeDeleted) {
  // Has the same sub type as template 5, so the two differ in the id alone: template 0 cannot be
  // deleted even with a sub type that otherwise allows it.
  SetInt(TT_WORKFLOWTEMPLATE, 0, "Workflow/SubType", 3);
  SetInt(TT_WORKFLOWTEMPLATE, 5, "Workflow/SubType", 3);
  SetInt(TT_WORKFLOWTEMPLATE, 6, "Workflow/SubType", -1);
  SetInt(TT_WORKFLOWTEMPLATE, 7, "Workflow/SubType", 0);
  SetText(TT_WORKFLOWTEMPLATE, 9, "Workflow/Name", "No sub type");
  LogIn();
  // Sub types 3 and -1 allow deletion, and so does a missing one, as with template 9. Sub type 0
  // does not.
  const std::tuple<int, bool> cases[] = {{0, false}, {5, true}, {2, false}, {1, false},
                                         {6, true},  {7, false}, {9, true}};
  for (const auto& [id, deletable] : cases)
    EXPECT_EQ(CWorkFlowTemplateInfoAdapter(id).CanDelete(), deletable) << "template " << id;
  EXPECT_EQ(CWorkFlowTemplateInfoAdapter(1).GetName(), "Proof template");
  EXPECT_EQ(CWorkFlowTemplateInfoAdapter(1).GetDescription(), "Contract proof");

  CWorkFlowTemplateHelper helper;
  EXPECT_TRUE(helper.DeleteTemplate(5)) << "the server's result";
  EXPECT_FALSE(Server().hasTicket(TT_WORKFLOWTEMPLATE, 5));
  // No ticket 55 exists, so the call reports failure instead of taking an absent template for a
  // deleted one.
  EXPECT_FALSE(helper.DeleteTemplate(55));
}

TEST_F(Workflows, WithoutSessionNothingIsMade) {
  QorvikWorkflowDetailsAdapter details;
  EXPECT_EQ(details.CopyWorkpacePresetToDevice("Proof", 1, 4, 3), -1);
  Ids newIds;
  details.DuplicateWorkFlowPreset({1, 2}, newIds);
  EXPECT_TRUE(newIds.empty());
  // Starts at 0, which could be a real template, so the -1 below must have been set by the call.
  int templateId = 0;
  CWorkFlowTemplateHelper().SaveWorkflowAsTemplate("T", "", 1, templateId);
  EXPECT_EQ(templateId, -1);
  EXPECT_EQ(CWorkflowPresetAdapter(1).GetMediaPresetID(), -1);
}

}  // namespace

// Ports, jobs and ticket checks through the model.
#include <string>
#include <tuple>
#include <utility>

#include "Adapter/PropertyAdapter.h"
#include "Adapter/TicketTypes.h"
#include "ModelFixture.h"

namespace {

// Port tickets come from two sources here: PortTicket builds one by hand for the model's checks,
// and PortOfPrinter lets the model fill an empty one. Int reads either kind back. Tests that need
// special printers seed them on the server before StartModel.
class ModelJobs : public ModelFixture {
 protected:
  // A null name leaves Port/Name out of the ticket, while an empty string writes the key with
  // empty text. The validation table uses both, so keep the two cases apart.
  STICKET_ACCESS* PortTicket(int type, const char* name) {
    STICKET_ACCESS* port = NewTicket();
    Put(port, "Port/Type", type);
    if (name) Put(port, "Port/Name", name);
    return port;
  }
  // The port ticket the model fills from a printer.
  STICKET_ACCESS* PortOfPrinter(int printerId) {
    STICKET_ACCESS* port = NewTicket();
    m_Model->GetPrinterPortTicket(printerId, port);
    return port;
  }
  // The preset -12345 is what a test sees when the key is missing, so a missing value can't pass
  // for 0. The LPR test relies on it for the raw port.
  static int Int(const STICKET_ACCESS* t, const char* key) {
    int value = -12345;
    IntOf(t, key, value);
    return value;
  }
};

using JobCommand = void (IModel::*)(int);

// Each row uses its own job, so the status read back for one command can't stem from an earlier
// row.
TEST_F(ModelJobs, JobCommandsSendTheirWordsAndTheServerTakesTheStatus) {
  Translate("Printing", "Druckt");
  StartModel();
  const std::tuple<JobCommand, const char*, int, int> cases[] = {
      {&IModel::PrintJob, "remote.set.jobstatus", 2, 50},
      {&IModel::ProcessandHoldJob, "remote.set.jobstatus", 3, 36},
      {&IModel::CancelJobOp, "remote.job.abort", 4, 81},
  };
  for (const auto& [op, name, job, word5] : cases) {
    // PrintJob and ProcessandHoldJob send the same command name. Without clearing, the second row
    // would count two requests and the ASSERT would end the test.
    m_Sim.Server().clearRecords();
    (m_Model.get()->*op)(job);
    const auto sent = Commands(name);
    // An ASSERT, because sent[0] is read next and an empty list has no such element.
    ASSERT_EQ(sent.size(), 1u) << name;
    EXPECT_EQ(WordAt(sent[0].request, 2), job) << name;
    EXPECT_EQ(WordAt(sent[0].request, 3), TT_JOB) << name;
    EXPECT_EQ(WordAt(sent[0].request, 4), 0) << name;
    EXPECT_EQ(WordAt(sent[0].request, 5), word5) << name;
    // Word 5 carries the new status for the abort as well: job 4 is sent 81 and the server then
    // holds "81".
    EXPECT_EQ(ServerValue(TT_JOB, job, "Job/Display/Status"), std::to_string(word5)) << name;
  }
  // The wait allows for the display text arriving after the command has returned. Job 2 was
  // printed in the first row, so its text is the translation of "Printing".
  EXPECT_TRUE(WaitUntil([&] { return m_Model->GetJobDisplayStatusText(2) == "Druckt"; }))
      << m_Model->GetJobDisplayStatusText(2);
  EXPECT_TRUE(ModelErrorLines().empty());
}

TEST_F(ModelJobs, AFailedJobCommandLeavesOneErrorLineAndNoEffect) {
  StartModel();
  const std::tuple<JobCommand, const char*, const char*> cases[] = {
      {&IModel::PrintJob, "remote.set.jobstatus", "COrvanAppModel::PrintJob(),Print job failed"},
      {&IModel::ProcessandHoldJob, "remote.set.jobstatus", "COrvanAppModel::ProcessandHoldJob(),Print job failed"},
      {&IModel::CancelJobOp, "remote.job.abort", "COrvanAppModel::CancelJobOp(),Print job failed"},
  };
  for (const auto& [op, name, line] : cases) {
    // A code of 5 makes the named command fail until the 0 at the end of the row lifts it again,
    // so each row sets up its own failure.
    Server().failCommand(name, 5);
    // The comparison below wants exactly one line, so the error lines of earlier rows have to go
    // first.
    m_Log.Clear();
    (m_Model.get()->*op)(2);
    EXPECT_EQ(ModelErrorLines(), std::vector<std::string>{line});
    // Every row works on job 2, whose status starts at 0. A command that got through in spite of
    // the failure would show up here as 50, 36 or 81.
    EXPECT_EQ(ServerValue(TT_JOB, 2, "Job/Display/Status"), "0") << name;
    Server().failCommand(name, 0);
  }
}

TEST_F(ModelJobs, PrinterWithoutPortKeysGivesTheNetworkDefaults) {
  SetText(TT_PRINTER, 60, "Output/Prn/Info/Manufacturer/PrnName", "Bare printer");
  StartModel();
  const STICKET_ACCESS* port = PortOfPrinter(60);
  EXPECT_EQ(Int(port, "Port/Type"), 2);
  EXPECT_EQ(Int(port, "Port/Name"), 1) << "the name is written as the int 1";
  EXPECT_EQ(Int(port, "Port/Ip/Protocol"), 1);
  EXPECT_EQ(Int(port, "Port/Ip/Raw/Port"), 9100);
  EXPECT_EQ(TextOf(port, "Output/OutputFilePath"), "<none>");
  EXPECT_EQ(m_Model->GetPortType(port), 2);
}

TEST_F(ModelJobs, PrinterPortTicketsByPortAndPrinterType) {
  // The printer's Port/Type is a list, and the port ticket takes its second number: {522, 128}
  // gives 128 and {0, 64} gives 64.
  SetNumbers<int>(TT_PRINTER, 61, "Output/Prn/Info/Port/Type", {522, 128});
  SetInt(TT_PRINTER, 61, "Output/Prn/Info/Port/Ip/Protocol", 2);
  SetNumbers<int>(TT_PRINTER, 62, "Output/Prn/Info/Port/Type", {0, 64});
  SetInt(TT_PRINTER, 62, "Output/Prn/Info/Manufacturer/PrnType", 15);
  SetNumbers<int>(TT_PRINTER, 63, "Output/Prn/Info/Port/Type", {0, 256});
  SetInt(TT_PRINTER, 63, "Output/Prn/Info/Manufacturer/PrnType", 5);
  SetNumbers<int>(TT_PRINTER, 64, "Output/Prn/Info/Port/Type", {0, 512});
  SetInt(TT_PRINTER, 64, "Output/Prn/Info/Manufacturer/PrnType", 8);
  StartModel();

  const STICKET_ACCESS* lpr = PortOfPrinter(61);
  EXPECT_EQ(Int(lpr, "Port/Type"), 128);
  EXPECT_EQ(Int(lpr, "Port/Name"), 1);
  // The seeded protocol 2 is carried over; a printer without that key gets 1.
  EXPECT_EQ(Int(lpr, "Port/Ip/Protocol"), 2);
  EXPECT_EQ(Int(lpr, "Port/Ip/Lpr/Name"), 1);
  EXPECT_EQ(Int(lpr, "Port/Ip/Raw/Port"), -12345) << "LPR has no raw port";
  EXPECT_EQ(TextOf(lpr, "Output/OutputFilePath"), "$(EXPORT)");

  // printer, port type, paper profile, output colour space
  const std::tuple<int, int, const char*, int> files[] = {
      {62, 64, "$(REFPROFILES)/Lab_D50.icc", 3},
      {63, 256, "$(REFPROFILES)/ISOcoated_v2.icc", 1},
      {64, 512, "$(REFPROFILES)/ISOcoated_v2.icc", 1},
  };
  for (const auto& [printer, type, profile, colourSpace] : files) {
    const STICKET_ACCESS* port = PortOfPrinter(printer);
    EXPECT_EQ(Int(port, "Port/Type"), type);
    EXPECT_EQ(TextOf(port, "Output/OutputFilePath"), "$(EXPORT)") << type;
    EXPECT_EQ(TextOf(port, "CMM/PaperProfile"), profile) << type;
    EXPECT_EQ(Int(port, "Process/OutputColorspace"), colourSpace) << type;
    // File ports get no name at all, unlike the network ports above, whose name is the int 1.
    EXPECT_EQ(TextOf(port, "Port/Name"), "<none>") << type;
  }
}

TEST_F(ModelJobs, PortTicketValidation) {
  // The table holds this translation in capitals, so its rejection shows that the comparison
  // ignores letter case.
  Translate("kNoPortAvailable", "No port available");
  StartModel();
  const std::tuple<int, const char*, bool> cases[] = {
      {512, "ipp://192.0.2.5:631", true},
      {512, "ipp://192.0.2.5:631/queue", false},
      {512, "ipp://printer.example:631", false},
      {4, "NO PORT AVAILABLE", false},
      {4, "", false},
      {8, "Office plotter", true},
      {2, "192.0.2.5", true},
      {2, "192.0.2", false},
      {2, "192.0.2.5.1", false},
      {0, "1.2.3.4", true},
      {0, nullptr, false},
  };
  // The last row's name is null; the dash stands for it in the failure message.
  for (const auto& [type, name, valid] : cases)
    EXPECT_EQ(m_Model->ValidatePortTicket(PortTicket(type, name)), valid) << type << " " << (name ? name : "-");
  // The same ticket turns valid once it has an output path, still without a Port/Name.
  STICKET_ACCESS* file = PortTicket(64, nullptr);
  EXPECT_FALSE(m_Model->ValidatePortTicket(file)) << "file output without a folder";
  Put(file, "Output/OutputFilePath", "/srv/export");
  EXPECT_TRUE(m_Model->ValidatePortTicket(file));
}

TEST_F(ModelJobs, FileOutputPortsNeedTheServerOnThisComputer) {
  StartModel();
  EXPECT_TRUE(m_Model->IsLocalServer());
  EXPECT_TRUE(m_Model->IsPortTypeAllowed(PortTicket(64, nullptr)));
  EXPECT_TRUE(m_Model->IsPortTypeAllowed(PortTicket(192, nullptr)));
  // The local model goes first, then its session, so the next model starts against the remote
  // server alone.
  m_Model.reset();
  m_App->DoLogoff();
  StartModelOnRemoteServer();
  EXPECT_FALSE(m_Model->IsLocalServer());
  EXPECT_FALSE(m_Model->IsPortTypeAllowed(PortTicket(64, nullptr)));
  EXPECT_TRUE(m_Model->IsPortTypeAllowed(PortTicket(192, nullptr)));
}

TEST_F(ModelJobs, PhysicalAddressOfSeededDevices) {
  StartModel();
  EXPECT_FALSE(m_Model->IsPhysicalAddressUnused(PortTicket(2, "192.0.2.10"))) << "device 1 prints there";
  EXPECT_TRUE(m_Model->IsPhysicalAddressUnused(PortTicket(2, "192.0.2.99")));
}

TEST_F(ModelJobs, JobDeviceIsTheConnectedPrinterOrNone) {
  StartModel();
  for (const auto& [job, device] : {std::pair{7, 4}, std::pair{2, 1}, std::pair{99, -1}}) {
    // The id is passed as a copy and compared afterwards: the lookup must leave it unchanged, even
    // when it answers -1.
    int id = job;
    EXPECT_EQ(m_Model->GetJobDeviceId(id), device) << job;
    EXPECT_EQ(id, job);
  }
}

TEST_F(ModelJobs, TicketPresenceAndValidity) {
  StartModel();
  EXPECT_TRUE(m_Model->DoesDeviceExist(1));
  EXPECT_FALSE(m_Model->DoesDeviceExist(99));
  EXPECT_TRUE(m_Model->IsTicketValid(TT_JOB, 2));
  EXPECT_FALSE(m_Model->IsTicketValid(-1, 2));
  EXPECT_FALSE(m_Model->IsTicketValid(TT_JOB, -1));
  EXPECT_TRUE(m_Model->RequestTicket(TT_OUTPUTDEVICE, 99)) << "a ticket the server lacks still counts as asked";
  EXPECT_TRUE(m_Model->RequestPrinterTicket(1));
}

TEST_F(ModelJobs, FlushSendsEveryPendingChangeAndDropsTheStatusValues) {
  StartModel();
  m_Model->SetBackUpStatus(3);
  // Checked before any server value is changed, so the status value is the only one that could
  // count here.
  EXPECT_FALSE(m_Model->IsValueChanged()) << "status values do not count";
  m_Model->SetNumberOfCpsiInstances(3);
  // Written straight to the adapter, past the model, to show that the flush also sends changes the
  // model didn't make itself.
  BasePropertyAdapter().SetIntValue(TT_OUTPUTDEVICE, 2, "General/Position", 9, -1);
  EXPECT_TRUE(m_Model->IsValueChanged());
  EXPECT_EQ(ServerValue(TT_SYSTEM, 0, "System/NumberOfCpsiInstances"), "2");

  EXPECT_EQ(m_Model->FlushServerInfoChanges(), 0u);
  EXPECT_FALSE(Pending(TT_SYSTEM, 0));
  EXPECT_FALSE(Pending(TT_OUTPUTDEVICE, 2)) << "another ticket's change went too";
  // The driver commits into its local copy of the server's tickets.
  EXPECT_EQ(m_Model->GetNumberOfCpsiInstances(), 3);
  EXPECT_EQ(BasePropertyAdapter().GetIntValue(TT_OUTPUTDEVICE, 2, "General/Position", -1), 9);
  // The status was 3 before the flush; the missing-value number shows that it was dropped, not
  // sent and read back.
  EXPECT_EQ(GetIntValueOf("BackUp/Status"), -12345);
  EXPECT_FALSE(m_Model->IsValueChanged());
  EXPECT_EQ(m_Model->FlushServerInfoChanges(), 0u) << "nothing pending";
}

TEST_F(ModelJobs, WithoutASessionEveryOperationGivesItsDefault) {
  StartModelLoggedOut();
  EXPECT_FALSE(m_Model->RequestTicket(TT_JOB, 2));
  EXPECT_FALSE(m_Model->RequestPrinterTicket(1));
  EXPECT_TRUE(m_Model->IsTicketValid(TT_JOB, 2));
  // Device 99 is denied when the server can be asked. Without a session the answer is true, and
  // only a negative id is still refused.
  EXPECT_TRUE(m_Model->DoesDeviceExist(99));
  EXPECT_FALSE(m_Model->IsTicketValid(TT_JOB, -1));
  const STICKET_ACCESS* port = PortOfPrinter(1);
  EXPECT_EQ(Int(port, "Port/Type"), 2);
  EXPECT_EQ(Int(port, "Port/Ip/Raw/Port"), 9100);
  // With no devices to compare against, even the address that device 1 occupies counts as unused.
  EXPECT_TRUE(m_Model->IsPhysicalAddressUnused(PortTicket(2, "192.0.2.10")));
  EXPECT_FALSE(m_Model->IsValueChanged());
  EXPECT_EQ(m_Model->FlushServerInfoChanges(), 0u);
  // No session ends in the same error line as a command the server refuses.
  m_Model->PrintJob(2);
  EXPECT_EQ(ModelErrorLines(), std::vector<std::string>{"COrvanAppModel::PrintJob(),Print job failed"});
}

}  // namespace

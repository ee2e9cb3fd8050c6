// The add-device wizard end to end: the real wizard runs modally inside its constructor and a
// script presses Next, Back, Finish and Cancel; the simulated server shows what was created.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/display.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>

#include "AddDeviceFixture.h"
#include "Connection/OutputDeviceConnectionForm.h"
#include "CustomControl/IPCtrl.h"
#include "CustomControl/Labels.h"
#include "CustomControl/VarnockTextCtrl.h"
#include "CustomControl/WaitDialog.h"
#include "DeliveredEnglish.h"
#include "DeviceCreationDlg/DeviceOptionsView.h"
#include "Dialogs/IndefiniteMessageDlgPresenter.h"
#include "HelperClass/Md5.h"
#include "Wizards/AddDeviceWizard.h"
#include "Wizards/AddDeviceWizardPage.h"
#include "Wizards/DeviceConnectionView.h"
#include "custom_control/ModalSeam.h"

namespace adddevice_test {
namespace {

// Plays a user through the add-device wizard and then compares the outcome with the tickets and
// commands the simulated server holds. A test seeds what it needs, starts the model and gives
// RunWizard a script; the modal answer installed there catches the wizard as its constructor goes
// modal and hands it to Drive, which calls the script inside the modal loop. The same answer ends
// the wait windows, and m_finishPressed tells it which one it faces. The wizard is gone when
// RunWizard returns, so scripts copy what they saw into locals, while the new device is read from
// the server afterwards.
constexpr int kDeviceType = 7;  // output devices

// Holds the script runner, the page lookups and the readers for the new device's keys. An ASSERT
// inside a script leaves just that lambda, not the test; Drive then cancels the wizard, and the
// test's own checks still run.
class AddDeviceWizardTest : public AddDeviceFixture {
 protected:
  using Script = std::function<void(CAddDeviceWizard&)>;

  // Runs the wizard; the script acts once its modal loop runs. The wait window after Finish is
  // ended once the new device is on the server.
  bool RunWizard(const Script& script, bool withWait = true) {
    m_frame = std::make_unique<uitest::TestFrame>(wxSize(300, 200));
    m_frame->Show();
    // Counted anew for each run, so a test may run several wizards in one session and still
    // recognise the device made by the latest one.
    m_devicesBefore = Server().ticketIds(kDeviceType).size();
    CIndefiniteMessageDlg waitDialog(m_frame->Frame(), wxID_ANY, "WAIT", "progress_bar.gif");
    CIndefiniteMessageDlgPresenter wait(&waitDialog);
    // Has to be in place before the wizard is constructed, because the constructor does not return
    // until the modal loop has ended. The wizard and the wait windows all arrive here and are told
    // apart by their type.
    uitest::ModalAnswer answer([&](wxDialog& dialog) {
      if (auto* wizard = dynamic_cast<CAddDeviceWizard*>(&dialog)) return Drive(*wizard, script);
      // Leaving the first page waits for the printer ticket, Finish for the device.
      if (!m_finishPressed) {
        // The status stays at -1 until the server has answered. Ending this wait sooner would let
        // the script go on before the printer ticket is settled.
        WaitUntil([&] { return m_Model->GetCreatePrinterStatus() != -1; });
        return static_cast<int>(wxID_OK);
      }
      m_waitShown = dynamic_cast<CIndefiniteMessageDlg*>(&dialog) != nullptr;
      // Keeps the result of the wait, so a device that never appears shows up as false in the test
      // instead of leaving the wait window open.
      m_deviceSeenInWait = WaitUntil([&] { return Server().ticketIds(kDeviceType).size() > m_devicesBefore; });
      return static_cast<int>(wxID_OK);
    });
    // By the end of this statement the script has run and the wizard is closed. A null presenter
    // is a supported case: the wizard then shows no wait window.
    CAddDeviceWizard wizard(m_frame->Frame(), m_Model.get(), withWait ? &wait : nullptr, -1, "NEW OUTPUT DEVICE",
                            wxNullBitmap, wxDefaultPosition, wxDEFAULT_DIALOG_STYLE);
    // Tells that the creation was started, not that the device exists; tests check the server for
    // the latter.
    return wizard.WasDeviceCreationStarted();
  }

  // Gives the wizard a real modal loop in place of a canned answer. Its result goes back through
  // the modal answer to the wizard's own ShowModal call.
  int Drive(CAddDeviceWizard& wizard, const Script& script) {
    // Takes the handler away while the wizard is shown; left in place, it would catch this second
    // ShowModal too and call Drive again.
    ModalHandler outer = SetModalHandler({});
    const int result = uitest::ShowModalAndThen(wizard, [&](wxDialog&) {
      // Back in force before the script starts, since Next and Finish open wait windows that the
      // handler must answer.
      SetModalHandler(outer);
      script(wizard);
      // A script may stop early or leave the wizard open on purpose, as after a refused Finish.
      // Without this Cancel the modal loop would never return.
      if (wizard.IsModal()) Press(wizard, wxID_CANCEL);
    });
    // Repeats the restore for the case that the callback was not reached.
    SetModalHandler(outer);
    return result;
  }

  // Next and Finish are the same button id in a wxWizard, so the flag is what marks this press as
  // Finish. It is set just for the length of the press, because the wait window opens and ends
  // inside it.
  void Finish(CAddDeviceWizard& wizard) {
    m_finishPressed = true;
    Press(wizard, wxID_FORWARD);
    m_finishPressed = false;
  }
  // Pumps after the click so that events queued by the page change are handled before the script
  // looks at the wizard again.
  static void Press(CAddDeviceWizard& wizard, int id) {
    uitest::SendButtonClick(wizard.FindWindow(id));
    uitest::Pump();
  }
  // Returns null when the wizard stands on another page, so scripts also use it to check which
  // page is current. ConnectionView works the same way for the second page.
  static CDeviceOptionsView* ListView(CAddDeviceWizard& wizard) {
    auto* page = dynamic_cast<CAddDeviceWizardPage_DeviceList*>(wizard.GetCurrentPage());
    return page ? page->GetView() : nullptr;
  }
  static CDeviceConnectionView* ConnectionView(CAddDeviceWizard& wizard) {
    auto* page = dynamic_cast<CAddDeviceWizardPage_ConnectionProperties*>(wizard.GetCurrentPage());
    return page ? page->GetView() : nullptr;
  }
  // Picks the seed's printer model on the first page and goes on to the connection page.
  CDeviceConnectionView* ToConnection(CAddDeviceWizard& wizard, const wxString& name, const wxString& description) {
    CDeviceOptionsView* list = ListView(wizard);
    // Null also stands for a model that could not be selected, so callers need one check for every
    // way this step can fail.
    if (!list || !list->SelectDeviceType(kPrinter)) return nullptr;
    list->SetDeviceName(name);
    list->SetDescription(description);
    Press(wizard, wxID_FORWARD);
    return ConnectionView(wizard);
  }
  // Reads the line as a user would: a hidden line counts as no message, whatever its label still
  // holds.
  static wxString Message(CDeviceConnectionView* view) {
    return view->GetMessageLine()->IsShown() ? view->GetMessageLine()->GetLabel() : wxString();
  }
  std::optional<dravix::KeyValue> NewDeviceKey(const std::string& key) {
    const std::vector<int> ids = Server().ticketIds(kDeviceType);
    // No growth since RunWizard counted means no new device. Without this check the last seeded
    // device would be read in its place.
    if (ids.size() <= m_devicesBefore) return std::nullopt;
    // Takes the last id in the list as the new device, which fits because a run creates at most
    // one.
    return Server().key(kDeviceType, ids.back(), key);
  }
  std::string NewDeviceText(const std::string& key) {
    const auto kv = NewDeviceKey(key);
    return kv && kv->present && !kv->elements.empty() ? kv->elements.front().bytes : "<none>";
  }
  double NewDeviceNumber(const std::string& key) {
    const auto kv = NewDeviceKey(key);
    return kv && kv->present && !kv->elements.empty() ? kv->elements.front().asDouble() : -12345;
  }

  size_t m_devicesBefore = 0;
  // Decides in the modal answer between waiting for the printer ticket (false) and for the device
  // (true).
  bool m_finishPressed = false;
  // Set just by a wait window that opens during Finish. RunWizard resets neither this nor
  // m_deviceSeenInWait, so in a test with several runs they may still hold an earlier run's
  // result.
  bool m_waitShown = false;
  bool m_deviceSeenInWait = false;
};

TEST_F(AddDeviceWizardTest, ThePageAreaFollowsTheDisplaysClientArea) {
  StartModel();
  wxSize pageSize, shown;
  RunWizard([&](CAddDeviceWizard& wizard) {
    pageSize = wizard.GetPageSize();
    shown = wizard.GetCurrentPage()->GetSize();
    Capture(&wizard, "AddDeviceWizardListScreenshot");
  });
  const wxRect area = wxGetClientDisplayRect();
  // A quarter of the width and a third of the height, but at least 512 by 333. A client area of
  // 1920 by 1080 gives 512 by 360: 480 is below the minimum width, 360 is above the minimum
  // height.
  EXPECT_EQ(pageSize, wxSize(std::max(512, area.width / 4), std::max(333, area.height / 3)));
  // The page may be larger than asked for, as the wizard can grow to fit its content, but not
  // smaller.
  EXPECT_GE(shown.x, pageSize.x);
  EXPECT_GE(shown.y, pageSize.y);
}

TEST_F(AddDeviceWizardTest, BackWithAnEmptyAddressShowsNothing) {
  StartModel();
  bool backOnList = false;
  // Starts with a text the wizard never shows, so an empty result proves that the message line was
  // really read.
  wxString message = "<unread>";
  const bool started = RunWizard([&](CAddDeviceWizard& wizard) {
    CDeviceConnectionView* view = ToConnection(wizard, "Hall", "");
    ASSERT_NE(view, nullptr);
    Type(view->Form()->m_ipAddressText, "");
    Press(wizard, wxID_BACKWARD);
    // Read after Back from the page just left; its view still exists because the wizard keeps its
    // pages while it runs.
    message = Message(view);
    backOnList = ListView(wizard) != nullptr;
  });
  EXPECT_TRUE(backOnList);
  EXPECT_EQ(message, "");
  EXPECT_FALSE(started);
  EXPECT_TRUE(m_Sim.Records(dravix::SimRecord::Kind::TicketCommand, "remote.device.create").empty());
}

TEST_F(AddDeviceWizardTest, InvalidConnectionsKeepThePage) {
  const struct {
    const char* what;
    const char* address;
    const char* message;
  } cases[] = {{"in use", "10.9.8.7", "A device with this address exists already"},
               {"malformed", "10.9.8", "The IP address or name is invalid"},
               {"empty", "", "The IP address or name is invalid"}};
  // Gives existing device 1 a network port with the address of the first case, which makes that
  // address a duplicate.
  SetInt(kDeviceType, 1, "Port/Type", 2);
  SetText(kDeviceType, 1, "Port/Name", "10.9.8.7");
  StartModel();
  // Brings device 1 into the model, so that the wizard's check for used addresses has something to
  // compare with.
  ASSERT_TRUE(m_Model->RequestTicket(kDeviceType, 1));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    wxString message;
    bool stayed = false;
    RunWizard([&](CAddDeviceWizard& wizard) {
      CDeviceConnectionView* view = ToConnection(wizard, "Hall", "");
      ASSERT_NE(view, nullptr);
      Type(view->Form()->m_ipAddressText, c.address);
      Finish(wizard);
      message = Message(view);
      // Compares the pointer, not just the page type: the very same view must still be current.
      stayed = ConnectionView(wizard) == view;
    });
    EXPECT_EQ(message, c.message);
    EXPECT_TRUE(stayed);
  }
  // Covers all three runs at once, since the records collect over the session.
  EXPECT_TRUE(m_Sim.Records(dravix::SimRecord::Kind::TicketCommand, "remote.device.create").empty());
}

TEST_F(AddDeviceWizardTest, FileOutputOnARemoteServerIsRefused) {
  // The mask offers network (2) and file output (256) with 256 as the default, so the connection
  // page opens on file output and the script need not choose a type.
  SetPrinterMask(2 | 256, 256);
  StartModelOnRemoteServer();
  wxString message;
  const bool started = RunWizard([&](CAddDeviceWizard& wizard) {
    CDeviceConnectionView* view = ToConnection(wizard, "Remote files", "");
    ASSERT_NE(view, nullptr);
    view->Form()->m_exportFolderText->ChangeValue("/srv/out");
    // A plain Next press, without the finish flag, is enough: the page refuses to be left, so no
    // wait for a device is expected.
    Press(wizard, wxID_FORWARD);
    message = Message(view);
  });
  EXPECT_EQ(message, "Creation of file output devices is allowed only on Server machine");
  EXPECT_FALSE(started);
  EXPECT_TRUE(m_Log.Has("CAddDeviceWizardPage_ConnectionProperties::TransferDataFromWindow: Creation of file", 6));
}

TEST_F(AddDeviceWizardTest, FinishCreatesTheNetworkDeviceOnTheServer) {
  // Seeds no fixed protocol. The script does not touch the protocol buttons either, so the
  // expected protocol 1 further down is the page's own starting choice.
  SetPrinterInt("Output/Prn/Info/Port/Ip/Protocol", -1);
  StartModel();
  const bool started = RunWizard([&](CAddDeviceWizard& wizard) {
    CDeviceConnectionView* view = ToConnection(wizard, "Hall plotter", "Second floor");
    ASSERT_NE(view, nullptr);
    CQorvikOutputDeviceConnection* f = view->Form();
    Type(f->m_ipAddressText, "10.20.30.40");
    Type(f->m_rawPortText, "9300");
    Capture(&wizard, "AddDeviceWizardNetworkScreenshot");
    Finish(wizard);
  });
  EXPECT_TRUE(started);
  EXPECT_TRUE(m_waitShown);
  // Stops here if no device came, as every key below would otherwise fail with its placeholder
  // value.
  ASSERT_TRUE(m_deviceSeenInWait);
  EXPECT_EQ(NewDeviceText("Output/Prn/Info/Manufacturer/PrnName"), "Hall plotter");
  EXPECT_EQ(NewDeviceText("Output/Prn/Config/Description"), "Second floor");
  EXPECT_EQ(NewDeviceNumber("Output/Prn/Info/Parent/ID"), kPrinter);
  EXPECT_EQ(NewDeviceNumber("Port/Type"), 2);
  EXPECT_EQ(NewDeviceText("Port/Name"), "10.20.30.40");
  EXPECT_EQ(NewDeviceNumber("Port/Ip/Protocol"), 1);
  EXPECT_EQ(NewDeviceNumber("Port/Ip/Raw/Port"), 9300);
  EXPECT_EQ(m_Sim.Records(dravix::SimRecord::Kind::TicketCommand, "remote.device.create").size(), 1u);
}

// A JDF device is created only with a whole address: an emptied or out-of-range port, or an
// emptied host, keeps the wizard on the page with its message and creates nothing.
TEST_F(AddDeviceWizardTest, AJdfDeviceIsCreatedOnlyWithAWholeAddress) {
  // With 512 as both the mask and the default, the page shows the combined address control instead
  // of the plain IP field.
  SetPrinterMask(512, 512);
  StartModel();
  const DeliveredEnglish english;
  ASSERT_TRUE(english.Loaded());
  const struct {
    const char* what;
    const char* host;
    const char* port;
    const char* message;  // none: created
  } cases[] = {
      {"an emptied port", "10.20.30.60", "", "Please select a valid Port"},
      {"a port above the range", "10.20.30.60", "70000", "Please select a valid Port"},
      {"the port the range leaves out", "10.20.30.60", "65535", "Please select a valid Port"},
      {"an emptied host", "", "9100", "Please enter a valid IP address or host name."},
      {"a port typed after emptying the field", "10.20.30.60", "9100", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    wxString message = "<unread>";
    bool stayed = false;
    const bool started = RunWizard([&](CAddDeviceWizard& wizard) {
      CDeviceConnectionView* view = ToConnection(wizard, "Press hall", "");
      ASSERT_NE(view, nullptr);
      CIPCtrl* address = view->Form()->m_addressCtrl;
      ASSERT_TRUE(address->IsShown());
      // The two edit fields have no members of their own to reach them by, so they are looked up
      // by window id: 18557 is the host, 18558 the port. The cast gives null if an id belongs to
      // another kind of control.
      wxTextCtrl* const host = wxDynamicCast(address->FindWindow(18557), wxTextCtrl);
      wxTextCtrl* const port = wxDynamicCast(address->FindWindow(18558), wxTextCtrl);
      ASSERT_NE(host, nullptr);
      ASSERT_NE(port, nullptr);
      uitest::Retype(host, c.host);
      uitest::Retype(port, c.port);
      Finish(wizard);
      stayed = ConnectionView(wizard) == view;
      // Read just for a refused input; after a successful Finish the message keeps "<unread>".
      if (stayed) message = Message(view);
      if (stayed && std::string(c.port) == "70000") Capture(&wizard, "AddDeviceWizardInvalidJdfPort");
    });
    if (c.message) {
      EXPECT_EQ(message, c.message);
      EXPECT_TRUE(stayed);
      EXPECT_FALSE(started);
      // Counts tickets as well as commands, so a device made in some other way would also be
      // noticed.
      EXPECT_EQ(Server().ticketIds(kDeviceType).size(), m_devicesBefore) << "no device was created";
      continue;
    }
    EXPECT_TRUE(started);
    ASSERT_TRUE(m_deviceSeenInWait);
    EXPECT_EQ(NewDeviceNumber("Port/Type"), 512);
    EXPECT_EQ(NewDeviceText("Port/Name"), "http://10.20.30.60:9100");
  }
  // Five runs, one creation: the four refused inputs sent no command at all.
  EXPECT_EQ(m_Sim.Records(dravix::SimRecord::Kind::TicketCommand, "remote.device.create").size(), 1u);
}

TEST_F(AddDeviceWizardTest, FinishCreatesAFileDeviceWithTheScrambledPassword) {
  SetPrinterMask(2 | 256, 256);
  SetPrinterInt("Output/Prn/Info/Manufacturer/PrnType", 5);
  SetNumbers(5, kPrinter, "Output/Prn/Info/Option/ID", std::vector<int>{132});
  StartModel();
  const bool started = RunWizard([&](CAddDeviceWizard& wizard) {
    CDeviceConnectionView* view = ToConnection(wizard, "Share writer", "");
    ASSERT_NE(view, nullptr);
    CQorvikOutputDeviceConnection* f = view->Form();
    // The folder comes first, because the user name and password fields are enabled by a network
    // share path and would still be locked before it.
    Type(f->m_exportFolderText, "//fileserver/out");
    Type(f->m_userNameText, "scanner");
    Type(f->m_passwordText, "pa55 word");
    Capture(&wizard, "AddDeviceWizardFileScreenshot");
    Finish(wizard);
  });
  EXPECT_TRUE(started);
  ASSERT_TRUE(m_deviceSeenInWait);
  EXPECT_EQ(NewDeviceNumber("Port/Type"), 256);
  // The one typed path is stored under two keys, and both have to agree.
  EXPECT_EQ(NewDeviceText("Process/OutputFilePath"), "//fileserver/out");
  EXPECT_EQ(NewDeviceText("Output/OutputFilePath"), "//fileserver/out");
  EXPECT_EQ(NewDeviceText("Output/UserName"), "scanner");
  const std::string stored = NewDeviceText("Output/Password");
  // Being different from the typed text is not enough; the stored value must also decode back to
  // it, blank included.
  EXPECT_NE(stored, "pa55 word");
  std::string plain;
  ASSERT_TRUE(DecodeScrambledPassword(stored, plain));
  EXPECT_EQ(plain, "pa55 word");
  // The plain password must not reach the log on its way to the ticket.
  EXPECT_FALSE(m_Log.Has("pa55 word"));
}

TEST_F(AddDeviceWizardTest, WithoutAWaitPresenterTheCreationStillStarts) {
  StartModel();
  const bool started = RunWizard(
      [&](CAddDeviceWizard& wizard) {
        CDeviceConnectionView* view = ToConnection(wizard, "No wait", "");
        ASSERT_NE(view, nullptr);
        Type(view->Form()->m_ipAddressText, "10.20.30.41");
        Finish(wizard);
      },
      false);
  EXPECT_TRUE(started);
  EXPECT_FALSE(m_waitShown);
  // No wait window held the wizard until the device arrived, so the test itself waits here, after
  // the wizard has gone.
  EXPECT_TRUE(WaitUntil([&] { return Server().ticketIds(kDeviceType).size() > m_devicesBefore; }));
}

TEST_F(AddDeviceWizardTest, CancelOnEitherPageSendsNothing) {
  StartModel();
  for (const bool onConnection : {false, true}) {
    const bool started = RunWizard([&](CAddDeviceWizard& wizard) {
      if (onConnection) {
        ASSERT_NE(ToConnection(wizard, "Never", ""), nullptr);
      }
      Press(wizard, wxID_CANCEL);
    });
    EXPECT_FALSE(started) << onConnection;
  }
  // Leaves time for a late command to arrive; checking at once could miss one that is still on its
  // way.
  uitest::PumpFor(100);
  EXPECT_TRUE(m_Sim.Records(dravix::SimRecord::Kind::TicketCommand, "remote.device.create").empty());
  EXPECT_EQ(Server().ticketIds(kDeviceType).size(), m_devicesBefore);
}

// Leaving the first page makes a printer ticket on the server for the chosen device type, once per
// type and wizard; a wizard ended by Cancel or its close box leaves none of them behind, and
// Finish keeps only the one of the new device's type.
TEST_F(AddDeviceWizardTest, OnlyAFinishedWizardLeavesItsPrinterTicket) {
  enum class End { Cancel, CloseBox, Finish };
  const struct {
    const char* what;
    bool back;       // Back from the connection page, then Next again
    int otherType;   // chosen on the way back; -1: the same type
    End end;
    const char* address;
    size_t creations, kept;
  } cases[] = {
      {"Next, Back, Next, Cancel", true, -1, End::Cancel, "", 1, 0},
      {"Next, Back, Next, close box", true, -1, End::CloseBox, "", 1, 0},
      {"Next, Finish", false, -1, End::Finish, "10.20.30.51", 1, 1},
      {"Next, Back, another type, Next, Finish", true, 2, End::Finish, "10.20.30.52", 2, 1},
  };
  SetFeatures({12});
  StartModel();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<int> before = Server().ticketIds(5);
    // The command records grow over all cases, so each case is judged by the difference from this
    // count.
    const size_t creationsBefore = Commands("remote.create.printerticket").size();
    std::vector<int> created;  // the server's new printer tickets, as they appeared
    // Has to be called while the wizard is still open, since a cancelled one removes its tickets
    // again. An id is noted once, and the order of discovery makes the last entry the newest
    // ticket.
    const auto noteCreated = [&] {
      for (const int id : Server().ticketIds(5))
        if (std::find(before.begin(), before.end(), id) == before.end() &&
            std::find(created.begin(), created.end(), id) == created.end())
          created.push_back(id);
    };
    const bool started = RunWizard([&](CAddDeviceWizard& wizard) {
      CDeviceConnectionView* view = ToConnection(wizard, "Hall", "");
      ASSERT_NE(view, nullptr);
      noteCreated();
      if (c.back) {
        Press(wizard, wxID_BACKWARD);
        CDeviceOptionsView* list = ListView(wizard);
        ASSERT_NE(list, nullptr);
        // Going on with the same type must reuse the ticket (1 creation), while another type needs
        // a second one (2 creations, 1 kept).
        if (c.otherType >= 0) {
          ASSERT_TRUE(list->SelectDeviceType(c.otherType));
        }
        Press(wizard, wxID_FORWARD);
        // Fetched again after the second Next, so that Finish types into the view that is current
        // now.
        view = ConnectionView(wizard);
        ASSERT_NE(view, nullptr);
        noteCreated();
      }
      switch (c.end) {
        case End::Cancel:
          Capture(&wizard, "AddDeviceWizardNextAgainScreenshot");
          Press(wizard, wxID_CANCEL);
          break;
        case End::CloseBox:
          wizard.Close();
          uitest::Pump();
          // Checked inside the script because Drive would cancel a wizard that is still open, and
          // a close box without effect would go unnoticed.
          EXPECT_FALSE(wizard.IsModal()) << "the close box ends the wizard";
          break;
        case End::Finish:
          Type(view->Form()->m_ipAddressText, c.address);
          Finish(wizard);
          break;
      }
    });
    EXPECT_EQ(started, c.end == End::Finish);
    EXPECT_EQ(Commands("remote.create.printerticket").size() - creationsBefore, c.creations);
    EXPECT_EQ(created.size(), c.creations);
    const std::vector<int> after = Server().ticketIds(5);
    EXPECT_EQ(after.size(), before.size() + c.kept);
    if (c.kept == 1 && !created.empty()) {
      // After a change of type the first ticket goes and the second stays; keeping the wrong one
      // would give the same count, so the id is compared too.
      EXPECT_NE(std::find(after.begin(), after.end(), created.back()), after.end()) << "the last one made is kept";
    }
  }
}

}  // namespace
}  // namespace adddevice_test

/*
 * Builds the IP controls on a test frame, changes them through setters, text fields and sent
 * events, and compares stored values, shown text, colours and notices with what is expected. Text
 * enters CIPCtrl through SetURL or its two text fields and comes out through GetURL, the validity
 * queries and a notice that travels up to the frame's panel. The octet fields are driven the same
 * way, with a scripted answer to the popup they open. Notices are counted in local variables after
 * a pump has emptied the event queue.
 */
#include <string>

#include <gtest/gtest.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "CustomControl/IPCtrl.h"
#include "Dialogs/InfoPopup.h"
#include "UiTestSupport.h"

namespace {

// The child is looked up by its numeric id, and wxDynamicCast gives null when there is no such
// child or it is not a text control. An id changed in the control must change here too.
wxTextCtrl* PortField(CIPCtrl* control) { return wxDynamicCast(control->FindWindow(18558), wxTextCtrl); }
wxTextCtrl* AddressField(CIPCtrl* control) { return wxDynamicCast(control->FindWindow(18557), wxTextCtrl); }

TEST(IPCtrl, StartsWithItsDefaultsAndTranslatedLabels) {
  uitest::TestFrame frame;
  auto* const control = new CIPCtrl(frame.Panel(), 40);
  EXPECT_EQ(control->GetURL(), "http://127.0.0.1:8013");
  EXPECT_EQ(AddressField(control)->GetValue(), "127.0.0.1");
  EXPECT_EQ(PortField(control)->GetValue(), "8013");
  EXPECT_EQ(control->FindWindow(18555)->GetLabel(), "IP Address");
  EXPECT_EQ(control->FindWindow(18556)->GetLabel(), "Port:");
  EXPECT_NE(control->GetSizer(), nullptr);
  ASSERT_NE(PortField(control)->GetValidator(), nullptr) << "the port takes digits only";
}

struct UrlCase {
  // Becomes the last part of the test's name, so it must be unique in the list and hold letters,
  // digits or underscores only.
  const char* label;
  wxString url;
  wxString expected;
};

class IPCtrlSetURL : public ::testing::TestWithParam<UrlCase> {};

// Protocol, address and port are judged one by one, and a part that fails leaves the default in
// place without spoiling the others: the lpd URL gives http but takes its address and port 515,
// while the port "web" gives 8013 and the rest is taken.
TEST_P(IPCtrlSetURL, TakesThePartsThatPassTheirTest) {
  uitest::TestFrame frame;
  auto* const control = new CIPCtrl(frame.Panel(), wxID_ANY);
  control->SetURL(GetParam().url);
  EXPECT_EQ(control->GetURL(), GetParam().expected);
  EXPECT_EQ(AddressField(control)->GetValue() + ":" + PortField(control)->GetValue(),
            GetParam().expected.AfterLast('/'))
      << "the fields show what is stored";
}

INSTANTIATE_TEST_SUITE_P(
    Urls, IPCtrlSetURL,
    ::testing::Values(UrlCase{"All", "https://192.168.1.20:9100", "https://192.168.1.20:9100"},
                      UrlCase{"HostNameKeepsTheAddress", "ftp://printhost:21", "ftp://127.0.0.1:21"},
                      UrlCase{"OtherProtocolKept", "lpd://10.0.0.7:515", "http://10.0.0.7:515"},
                      UrlCase{"ThreeDotsNeeded", "http://10.0.7:80", "http://127.0.0.1:80"},
                      UrlCase{"PortMustBeANumber", "https://10.0.0.7:web", "https://10.0.0.7:8013"},
                      UrlCase{"NoPort", "https://10.0.0.7", "https://10.0.0.7:8013"},
                      UrlCase{"Empty", "", "http://127.0.0.1:8013"}),
    [](const auto& info) { return std::string(info.param.label); });

// The port field keeps what is typed; the parent hears of a change only while the port is a
// whole number within the range, and an invalid port shows in red.
TEST(IPCtrl, KeepsTheTypedPortAndTellsTheParentOnlyOfAValidOne) {
  uitest::TestFrame frame;
  auto* const control = new CIPCtrl(frame.Panel(), 41);
  wxTextCtrl* const port = PortField(control);
  int changes = 0;
  frame.Panel()->Bind(EVT_IPCTRL_CHANGED, [&](wxCommandEvent& event) {
    EXPECT_EQ(event.GetId(), 41);
    ++changes;
  });
  struct Case {
    wxString typed;
    bool valid;
  };
  // The default range runs from 1 to 65534: 0 and 65535 fall just outside it. A leading zero does
  // no harm, so 0443 is valid.
  const Case cases[] = {{"0", false},    {"70000", false}, {"", false},   {"65534", true},
                        {"65535", false}, {"443", true},    {"1", true},   {"0443", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed.utf8_string());
    changes = 0;
    port->SetValue(c.typed);
    EXPECT_EQ(port->GetValue(), c.typed) << "kept as typed";
    EXPECT_EQ(control->HasValidPort(), c.valid);
    EXPECT_EQ(port->GetForegroundColour() == *wxRED, !c.valid);
    uitest::Pump();
    EXPECT_EQ(changes, c.valid ? 1 : 0);
  }

  // Backspacing 8080 away and typing 9100 leaves exactly 9100.
  port->SetValue("8080");
  // The end position is asked for anew in each pass, as the text gets shorter: 8080, 808, 80, 8,
  // nothing.
  for (int i = 0; i < 4; ++i) port->Remove(port->GetLastPosition() - 1, port->GetLastPosition());
  EXPECT_EQ(port->GetValue(), "") << "an emptied field stays empty";
  for (const char* digit : {"9", "1", "0", "0"}) port->WriteText(digit);
  EXPECT_EQ(control->GetURL(), "http://127.0.0.1:9100");

  control->SetPortRange(100, 200);
  EXPECT_FALSE(control->HasValidPort()) << "9100 lies outside the new range";
  port->SetValue("150");
  EXPECT_TRUE(control->HasValidPort());

  // Delivers the notices of the port entries above first, or they would be counted with the
  // address change.
  uitest::Pump();
  changes = 0;
  // ChangeValue sets the text without sending an event, so the event made by hand below is the one
  // text event the control sees, and one notice is expected.
  AddressField(control)->ChangeValue("10.1.1.1");
  wxCommandEvent typed(wxEVT_TEXT, 18557);
  typed.SetEventObject(AddressField(control));
  AddressField(control)->ProcessWindowEvent(typed);
  uitest::Pump();
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(control->GetURL(), "http://10.1.1.1:150");
}

// Only an address that makes a whole URL with a valid port is told to the parent; what is wrong
// with another is named, the address first.
TEST(IPCtrl, TellsTheParentOnlyOfAWholeAddress) {
  uitest::TestFrame frame;
  auto* const control = new CIPCtrl(frame.Panel(), 42);
  int changes = 0;
  frame.Panel()->Bind(EVT_IPCTRL_CHANGED, [&](wxCommandEvent&) { ++changes; });
  // A host name typed into the field passes here, while SetURL keeps its old address when given
  // one. The last row has both parts wrong and expects the address message, which fixes the order
  // of the two tests.
  const struct {
    wxString address;
    wxString port;
    bool whole;
    const char* message;
  } cases[] = {{"10.1.1.1", "9100", true, nullptr},
               {"printhost", "9100", true, nullptr},
               {"", "9100", false, "kIPAddressNameInvalid"},
               {"10.1.1.1:80", "9100", false, "kIPAddressNameInvalid"},
               {"10.1.1 .1", "9100", false, "kIPAddressNameInvalid"},
               {"10.1.1.1", "", false, "Please select a valid Port"},
               {"", "", false, "kIPAddressNameInvalid"}};
  for (const auto& c : cases) {
    SCOPED_TRACE((c.address + " " + c.port).utf8_string());
    // Set silently and before the count is reset, so only the address entry that follows can raise
    // a notice.
    PortField(control)->ChangeValue(c.port);
    changes = 0;
    AddressField(control)->SetValue(c.address);
    uitest::Pump();
    EXPECT_EQ(control->HasValidURL(), c.whole);
    EXPECT_STREQ(control->InvalidURLMessageKey(), c.message);
    EXPECT_EQ(changes, c.whole ? 1 : 0);
  }
}

// A port from the server outside the range is shown as it is, marked invalid.
TEST(IPCtrl, APortOutOfRangeFromTheServerShowsAsInvalid) {
  uitest::TestFrame frame(wxSize(560, 120));
  frame.Show();
  auto* const control = new CIPCtrl(frame.Panel(), wxID_ANY, wxPoint(10, 10), wxSize(460, 70));
  control->SetURL("http://192.0.2.24:70000");
  EXPECT_EQ(PortField(control)->GetValue(), "70000");
  EXPECT_FALSE(control->HasValidPort());
  EXPECT_EQ(PortField(control)->GetForegroundColour(), *wxRED);
  uitest::PumpPaints(frame.Frame(), 2);
  EXPECT_FALSE(uitest::SaveCapture(frame.Frame(), "ipctrl_invalid_port").empty());
  control->SetURL("http://192.0.2.24:9100");
  EXPECT_TRUE(control->HasValidPort());
  EXPECT_NE(PortField(control)->GetForegroundColour(), *wxRED);
}

TEST(IPOctetCtrl, ReplacesBadTextAndWarnsAbove255) {
  uitest::TestFrame frame;
  frame.Show();
  auto* const address = new CIPAddressCtrl(frame.Panel(), 50);
  CIPOctetCtrl* const field = address->Fields()[1];
  int changes = 0;
  frame.Panel()->Bind(EVT_IPADDRESS_CHANGED, [&](wxCommandEvent& event) {
    EXPECT_EQ(event.GetId(), 50);
    ++changes;
  });
  wxString message;
  wxString title;
  // Has to exist before the first entry above 255: the popup is modal and would otherwise wait for
  // a click. The reference cast throws if a dialog of another type opens.
  const uitest::ModalAnswer answer([&](wxDialog& dialog) {
    auto& popup = dynamic_cast<CInfoPopup&>(dialog);
    message = popup.GetMessage()->GetLabel();
    title = popup.GetTitle();
    return kPopupOk;
  });
  field->SetValue("200");
  uitest::Pump();
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(answer.Count(), 0);

  field->SetValue("300");
  EXPECT_EQ(answer.Count(), 1);
  EXPECT_EQ(title, "INFORMATION");
  EXPECT_EQ(message, "Please enter number lesser than 255");
  EXPECT_EQ(field->GetValue(), "0");
  EXPECT_EQ(field->GetStringSelection(), "0") << "all of it selected";

  field->SetValue("x");
  EXPECT_EQ(field->GetValue(), "0");
  EXPECT_EQ(answer.Count(), 1) << "not a number: no popup";
  // Shows that neither replacement by 0 sent a notice: the count still stands at the one for 200.
  uitest::Pump();
  EXPECT_EQ(changes, 1);

  // ChangeValue sends no text event, so 999 stays in the field untested until the focus leaves.
  field->ChangeValue("999");
  uitest::SendFocus(field, false);
  EXPECT_EQ(answer.Count(), 2) << "leaving with a number above 255";
  EXPECT_EQ(field->GetValue(), "0");
}

TEST(IPOctetCtrl, ArrowsAndBackspaceMoveBetweenFields) {
  uitest::TestFrame frame;
  // A hidden window cannot take the focus, which the checks below read back.
  frame.Show();
  auto* const address = new CIPAddressCtrl(frame.Panel(), wxID_ANY);
  const auto& fields = address->Fields();
  ASSERT_EQ(fields.size(), 4u);
  fields[1]->SetFocus();
  fields[1]->SetInsertionPointEnd();
  uitest::SendKey(fields[1], wxEVT_KEY_DOWN, WXK_RIGHT);
  EXPECT_EQ(wxWindow::FindFocus(), fields[2]);
  fields[2]->SetInsertionPoint(0);
  uitest::SendKey(fields[2], wxEVT_KEY_DOWN, WXK_LEFT);
  EXPECT_EQ(wxWindow::FindFocus(), fields[1]);
  fields[1]->SetInsertionPoint(0);
  uitest::SendKey(fields[1], wxEVT_CHAR, WXK_BACK);
  EXPECT_EQ(wxWindow::FindFocus(), fields[0]);
  fields[0]->SetInsertionPoint(0);
  uitest::SendKey(fields[0], wxEVT_KEY_DOWN, WXK_LEFT);
  EXPECT_EQ(wxWindow::FindFocus(), fields[0]) << "nothing before the first field";
}

}  // namespace

// The connection form as it is built: ids in creation order, kinds, first states and the
// analytics names of its reporting controls.
#include <gtest/gtest.h>

#include <map>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/radiobut.h>
#include <wx/stattext.h>
#include <wx/toplevel.h>

#include "Connection/OutputDeviceConnectionForm.h"
#include "CustomControl/AnalyticsManager.h"
#include "CustomControl/IPCtrl.h"
#include "CustomControl/Labels.h"
#include "NelbyAnalytics/NelbyAnalyticsRecord.h"
#include "SpinControl/SpinCtrlDbl.h"
#include "UiTestSupport.h"

namespace {

// Two tests build the connection form on a bare test frame, with no device behind it, and read its
// controls directly. The first walks the form's children to check their numbering, then samples
// kinds, labels and first states. The second sends made-up command events to the reporting
// controls and compares what the analytics recorder received with a table of ids and names. Both
// rely on the fixed ids, so a control inserted in the middle shifts the later ones and breaks
// both.
TEST(ConnectionForm, ControlsTakeTheirIdsInCreationOrderAndStartAsBuilt) {
  uitest::TestFrame frame(wxSize(560, 1400));
  // The panel is the parent and destroys the form with itself, so the test must not delete it.
  auto* const form = new CQorvikOutputDeviceConnection(frame.Panel());
  // Every id of 1000 to 1058 names exactly one control, in creation order.
  int expected = 1000;
  for (wxWindow* child : form->GetChildren()) {
    // Ids that wxWidgets hands out by itself are negative, so children without a fixed id are
    // passed over here.
    if (child->GetId() < 1000) continue;
    EXPECT_EQ(child->GetId(), expected) << child->GetClassInfo()->GetClassName();
    ++expected;
  }
  // The loop alone would also pass if the last controls were missing; ending one past 1058 proves
  // that all 59 were met.
  EXPECT_EQ(expected, 1059);
  EXPECT_NE(dynamic_cast<CIPCtrl*>(form->FindWindow(1016)), nullptr);
  EXPECT_NE(dynamic_cast<wxSpinCtrlDbl*>(form->FindWindow(1042)), nullptr);
  EXPECT_EQ(form->FindWindow(1000)->GetName(), "CTransparentStaticText");

  // Two radios of one group set on in turn: the second wins, the first is disabled.
  EXPECT_TRUE(form->m_lprQueueRadio->GetValue());
  EXPECT_FALSE(form->m_rawPortRadio->GetValue());
  EXPECT_FALSE(form->m_rawPortRadio->IsEnabled());
  EXPECT_EQ(form->m_namingCombo->GetValue(), "");
  // Fatal on failure, because the next check reads entry 0.
  ASSERT_EQ(form->m_namingCombo->GetCount(), 1u);
  EXPECT_EQ(form->m_namingCombo->GetString(0), "ComboItem");
  EXPECT_EQ(form->m_connectionTypeChoice->GetCount(), 0u);
  // The last flat button made is the default item; the database's plain button never is.
  auto* const top = wxDynamicCast(wxGetTopLevelParent(form), wxTopLevelWindow);
  ASSERT_NE(top, nullptr);
  EXPECT_EQ(top->GetDefaultItem(), form->m_testShareButton);
  EXPECT_EQ(form->m_connectingLabel->GetLabel(), "Connecting...");
  EXPECT_EQ(form->m_shareTestStatusLabel->GetLabel(), "Testing...");
  EXPECT_EQ(form->m_databaseTestStatusLabel->GetLabel(), "Testing...");
  EXPECT_EQ(form->m_systemPrinterLabel->GetLabel(), "kSystemprinter");
  EXPECT_TRUE(form->m_useDeviceLinkedProfilesCheck->GetValue());
  EXPECT_TRUE(form->m_keepInputResolutionCheck->GetValue());
  EXPECT_FALSE(form->m_printBidirectionalCheck->GetValue());
  EXPECT_FALSE(form->m_ripAndPrintOnTheFlyCheck->GetValue());
}

TEST(ConnectionForm, ItsChoicesCheckBoxesAndFlatButtonsReportOnThePrinterConnectionPane) {
  namespace rec = NelbyAnalytics::record;
  // Done before the form exists, so that events recorded earlier do not count towards the total
  // awaited below.
  AnalyticsManager::Shutdown();
  rec::Clear();
  uitest::TestFrame frame(wxSize(560, 1400));
  auto* const form = new CQorvikOutputDeviceConnection(frame.Panel());
  const std::vector<std::pair<int, std::string>> controls = {
      {1001, "Connection type"}, {1004, "Port Spooler"}, {1008, "Test"},
      {1015, "Print via port"}, {1018, "Connect"}, {1021, "Use Device linked profiles"},
      {1024, "File Export Path Selection"}, {1036, "Device link profile"}, {1038, "Printer profile"},
      {1041, "Compression"}, {1045, "Visual Correction"}, {1046, "Keep input resolution for bitmap images"},
      {1052, "Print Bidirectional"}, {1053, "Rip and Print on the fly"}, {1030, "Test"}};
  for (const auto& [id, name] : controls) {
    wxWindow* const control = form->FindWindow(id);
    ASSERT_NE(control, nullptr) << id;
    // The event type follows the control's class; whatever is neither a check box nor a button is
    // sent a choice event, so a new kind of control in the table needs its own branch.
    const wxEventType type = dynamic_cast<wxCheckBox*>(control)  ? wxEVT_CHECKBOX
                             : dynamic_cast<wxButton*>(control) ? wxEVT_BUTTON
                                                                 : wxEVT_CHOICE;
    wxCommandEvent used(type, id);
    used.SetEventObject(control);
    used.SetInt(1);
    used.SetString("entry");
    control->ProcessWindowEvent(used);
  }
  // The plain database button reports nothing.
  wxCommandEvent plain(wxEVT_BUTTON, 1058);
  plain.SetEventObject(form->m_testDatabaseButton);
  form->m_testDatabaseButton->ProcessWindowEvent(plain);
  ASSERT_TRUE(rec::WaitForEvents(controls.size(), 5000));
  // The wait above can end at the fifteenth event. This extra time lets a surplus one, such as
  // from the plain button, arrive and fail the size check.
  uitest::PumpFor(200);
  // A multimap, since ids 1008 and 1030 both report as "Test"; a plain map would keep 14 of the 15
  // events.
  std::multimap<wxString, std::map<wxString, wxString>> byName;
  for (const rec::Call& event : rec::Events()) byName.emplace(event.eventName, event.properties);
  EXPECT_EQ(byName.size(), controls.size());
  EXPECT_EQ(byName.count("Test"), 2u);  // both Test buttons share their name
  for (const auto& [id, name] : controls) {
    const auto found = byName.find(name);
    ASSERT_NE(found, byName.end()) << name;
    EXPECT_EQ(found->second.at("Tab"), "Printer") << name;
    EXPECT_EQ(found->second.at("Pane"), "Connection") << name;
  }
  AnalyticsManager::Shutdown();
  rec::Clear();
}

}  // namespace

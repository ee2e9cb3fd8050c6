// The device options panel over the server's printer catalogue: proposed unique names, the name
// checks, restoring from the settings and the printer-ticket creation on leaving the page.
#include <gtest/gtest.h>

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/textctrl.h>

#include "AddDeviceFixture.h"
#include "CustomControl/Labels.h"
#include "DeviceCreationDlg/DeviceOptionsPresenter.h"
#include "DeviceCreationDlg/DeviceOptionsView.h"
#include "Wizards/AddDeviceSettings.h"

namespace adddevice_test {
namespace {

// Drives the device options view and its presenter against a model whose printer catalogue comes
// from the fixture's server. Each test calls StartModel before Build, because Build hands the
// presenter a raw pointer to the model. Most then call InitalizeView to fill the page, type or
// pick in its controls, and read the outcome from the view, the settings or the server's side. The
// view, presenter and m_settings last for one test, so what StoreToSettings saved is what a second
// InitalizeView shows again.
class DeviceOptionsTest : public AddDeviceFixture {
 protected:
  void Build() {
    m_frame = std::make_unique<uitest::TestFrame>(wxSize(420, 360));
    // The panel is the parent, and wxWidgets deletes child windows with their parent, so this raw
    // pointer is not deleted here.
    m_view = new CDeviceOptionsView(m_frame->Panel(), wxID_ANY, wxDefaultPosition, wxSize(400, 340),
                                    wxTAB_TRAVERSAL | wxBORDER_NONE, "DeviceOptionsView");
    m_presenter = std::make_unique<CDeviceOptionsPresenterEx>(m_view, m_Model.get(), &m_settings);
    m_frame->Show();
  }
  void TearDown() override {
    // The presenter was built on raw pointers to the view and the model, so it goes before the
    // base teardown gets to touch either.
    m_presenter.reset();
    AddDeviceFixture::TearDown();
  }
  wxString Error() const { return m_view->GetErrorLabel()->GetLabel(); }

  CAddDeviceSettings m_settings;
  CDeviceOptionsView* m_view = nullptr;
  std::unique_ptr<CDeviceOptionsPresenterEx> m_presenter;
};

TEST_F(DeviceOptionsTest, FillsTheCatalogueAndProposesAUniqueName) {
  StartModel();
  Build();
  m_presenter->InitalizeView();
  Manufacturers catalogue;
  m_Model->GetPrinters(&catalogue);
  std::map<wxString, int> names;
  catalogue.GetIdNameMap(names);
  ASSERT_FALSE(names.empty());
  ASSERT_EQ(m_view->GetManufacturerChoice()->GetCount(), names.size());
  // The map is sorted by name, so begin() is the lowest name, and the page is expected to
  // preselect that manufacturer.
  EXPECT_EQ(m_view->GetManufacturerName(), names.begin()->first);
  std::vector<int> ids;
  std::vector<wxString> types;
  catalogue.GetPrinters(names.begin()->first, ids, types);
  ASSERT_FALSE(types.empty());
  EXPECT_EQ(m_view->GetDeviceTypeId(), ids.front());
  // Compared with the model's own proposal for the first type, so the test does not depend on how
  // a name is made unique.
  EXPECT_EQ(m_view->GetDeviceName(), m_Model->GetUniqueDeviceName(types.front()));
  EXPECT_FALSE(m_view->GetDeviceName().empty());
  EXPECT_TRUE(Error().empty());
  Capture(m_frame->Frame(), "DeviceOptionsScreenshot");
}

TEST_F(DeviceOptionsTest, BlanksOnlyAreInvalidLeadingBlanksStay) {
  StartModel();
  Build();
  m_presenter->InitalizeView();
  const struct {
    const char* name;
    bool valid;
  } cases[] = {{"   ", false}, {"", false}, {"  Front desk", true}, {"Plotter 2  ", true}};
  // All names go through the same field in turn, so the first valid one after the empty name also
  // shows that the error text and the disabled button are taken back.
  for (const auto& c : cases) {
    Type(m_view->GetNameField(), c.name);
    EXPECT_EQ(m_presenter->CheckDeviceName(), c.valid) << c.name;
    EXPECT_EQ(m_view->GetOkButton()->IsEnabled(), c.valid) << c.name;
    EXPECT_EQ(Error(), c.valid ? "" : "Please enter a valid name") << c.name;
  }
  // The loop left another name in the field. Stored settings must keep the two leading blanks.
  Type(m_view->GetNameField(), "  Front desk");
  m_presenter->StoreToSettings();
  EXPECT_EQ(m_settings.GetDeviceName(), "  Front desk");
}

TEST_F(DeviceOptionsTest, TheNameFieldRefusesLongNamesAndControlCharacters) {
  StartModel();
  Build();
  wxTextCtrl* field = m_view->GetNameField();
  field->SetFocus();
  // ChangeValue sends no text event. Starting empty makes the length below count typed characters
  // only: 128 of the 200 stay.
  field->ChangeValue(wxString());
  for (int i = 0; i < 200; ++i) field->WriteText("x");  // typed one by one
  EXPECT_EQ(field->GetValue().length(), 128u);
  auto* validator = dynamic_cast<wxTextValidator*>(field->GetValidator());
  ASSERT_NE(validator, nullptr);
  // IsValid returns an error text, so an empty result means accepted. The character code is
  // printed because most of these characters are invisible.
  for (const wxString& refused : {wxString("\\"), wxString("\t"), wxString("\r"), wxString("\n")})
    EXPECT_NE(validator->IsValid(refused), wxString()) << int(refused[0].GetValue());
  EXPECT_EQ(validator->IsValid("Plotter-2 (hall)"), wxString());
}

TEST_F(DeviceOptionsTest, AnotherTypeReplacesATypedNameAndShownAgainRestores) {
  StartModel();
  Build();
  m_presenter->InitalizeView();
  wxChoice* types = m_view->GetDeviceTypeChoice();
  ASSERT_GE(types->GetCount(), 2u) << "the seed's manufacturer lists two types";
  Type(m_view->GetNameField(), "My own name");
  ASSERT_TRUE(PickIndex(types, 1));
  EXPECT_EQ(m_view->GetDeviceName(), m_Model->GetUniqueDeviceName(types->GetString(1)));
  // Remembered now, because the later pick of index 0 changes what the view reports.
  const int chosen = m_view->GetDeviceTypeId();
  Type(m_view->GetNameField(), "Hall plotter");
  m_view->GetDescriptionField()->ChangeValue("Second floor");
  m_presenter->StoreToSettings();
  EXPECT_EQ(m_settings.GetDeviceTypeId(), chosen);
  EXPECT_EQ(m_settings.GetDescription(), "Second floor");
  // The device type's port defaults came with it.
  EXPECT_NE(m_settings.GetPortType(), 0);

  ASSERT_TRUE(PickIndex(types, 0));  // changed, but not stored
  // Filling the page again reads m_settings, so the unstored pick is lost and the stored type,
  // name and description return.
  m_presenter->InitalizeView();
  EXPECT_EQ(m_view->GetDeviceTypeId(), chosen);
  EXPECT_EQ(m_view->GetDeviceName(), "Hall plotter");
  EXPECT_EQ(m_view->GetDescription(), "Second floor");
}

TEST_F(DeviceOptionsTest, PrinterTicketCreationFollowsFeature12) {
  SetFeatures({1, 2});
  StartModel();
  Build();
  m_presenter->InitalizeView();
  // Counted beforehand, so the test does not depend on how many tickets the server starts with.
  const size_t before = Server().ticketIds(5).size();
  // Without feature 12 the call still succeeds, but no command goes out and no ticket appears.
  EXPECT_TRUE(m_presenter->CreatePrinter());
  EXPECT_TRUE(Commands("remote.create.printerticket").empty());
  EXPECT_EQ(Server().ticketIds(5).size(), before);
}

TEST_F(DeviceOptionsTest, WithFeature12ANewPrinterTicketLetsThePageGo) {
  SetFeatures({12});
  StartModel();
  Build();
  m_presenter->InitalizeView();
  const size_t before = Server().ticketIds(5).size();
  m_Model->SetCreatePrinterStatus(1);  // a stale success must not count
  EXPECT_TRUE(m_presenter->CreatePrinter());
  EXPECT_EQ(Commands("remote.create.printerticket").size(), 1u);
  EXPECT_EQ(Server().ticketIds(5).size(), before + 1);
  EXPECT_TRUE(Error().empty());
}

TEST_F(DeviceOptionsTest, AFailedPrinterTicketKeepsThePage) {
  SetFeatures({12});
  Server().overrideReply("remote.create.printerticket", 5 * 4, 0);
  StartModel();
  Build();
  m_presenter->InitalizeView();
  // A success status is planted first: a presenter that relied on it instead of the new reply
  // would return true here.
  m_Model->SetCreatePrinterStatus(1);
  EXPECT_FALSE(m_presenter->CreatePrinter());
  EXPECT_EQ(Error(), "The printer information could not be created");
}

}  // namespace
}  // namespace adddevice_test

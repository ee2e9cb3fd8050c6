// The device pages as the user sees them: captured to PNG files for a look.
#include <gtest/gtest.h>

#include <wx/frame.h>
#include <wx/image.h>

#include "Connection/DeviceConnectionProperties.h"
#include "Connection/OutputDeviceConnectionForm.h"
#include "DeliveredEnglish.h"
#include "DevicePagesFixture.h"
#include "Information/DeviceInformationProperties.h"

#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace devicepages_test {
namespace {

using DevicePagesScreenshot = DevicePagesFixture;

// The capture has its size and is not one flat colour.
void ExpectDrawn(const std::string& path, wxWindow* window) {
  // ASSERT_TRUE in a void helper returns only from this helper, so after an unreadable file the
  // calling test goes on with its own checks.
  wxImage image;
  ASSERT_TRUE(image.LoadFile(wxString::FromUTF8(path), wxBITMAP_TYPE_PNG)) << path;
  EXPECT_EQ(image.GetSize(), window->GetSize());
  // The top left pixel stands for the background. A blank capture repeats it everywhere and counts
  // 0 unlike pixels, so more than 1000 of them means that something was painted.
  const wxColour corner(image.GetRed(0, 0), image.GetGreen(0, 0), image.GetBlue(0, 0));
  EXPECT_GT(uitest::CountPixelsUnlike(image, wxRect(image.GetSize()), corner), 1000) << path;
}

TEST_F(DevicePagesScreenshot, ConnectionPagesOfAnIpAndAFileOutputDevice) {
  const DeliveredEnglish english;
  ASSERT_TRUE(english.Loaded());
  for (const auto& [device, name] : {std::pair{kNetworkDevice, "connection-ip"}, std::pair{kFileDevice, "connection-file"}}) {
    DeviceConnectionProperties* const page = OpenConnection(device, wxSize(520, 960));
    uitest::PumpPaints(m_frame->Frame(), 3);
    const std::string path = uitest::SaveCapture(m_frame->Frame(), std::string("devicepages-") + name);
    ExpectDrawn(path, m_frame->Frame());
    // Every shown control lies inside the page.
    for (wxWindow* child : page->GetForm()->GetChildren()) {
      // Sizers skip hidden controls, so the rectangle of a hidden one may be stale and says
      // nothing about the layout.
      if (!child->IsShown()) continue;
      const wxRect rect = child->GetRect();
      // Child rectangles are relative to the form's client area, so the right edge compares
      // directly with the client width.
      EXPECT_LE(rect.GetRight(), page->GetForm()->GetClientSize().x) << child->GetId();
      EXPECT_GT(rect.GetWidth(), 0) << child->GetId();
    }
  }
}

TEST_F(DevicePagesScreenshot, InformationPageWithItsUniqueIdWarning) {
  const DeliveredEnglish english;
  ASSERT_TRUE(english.Loaded());
  StartModel();
  m_frame = std::make_unique<uitest::TestFrame>(wxSize(380, 300));
  auto* const info = new DeviceInformationProperties(m_frame->Panel());
  auto* const sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(info, 1, wxEXPAND);
  m_frame->Panel()->SetSizer(sizer);
  info->SetModel(m_Model.get());
  info->SetTicket(TT_OUTPUTDEVICE, kNetworkDevice);
  info->UpdateProperties();
  m_frame->Show();
  m_frame->Panel()->Layout();
  // SetValue sends a text event as typing does, which ChangeValue would not. It comes after Show
  // and Layout, and the test lays nothing out again, so the page itself has to make room for the
  // warning that appears.
  info->GetUniqueIdText()->SetValue("device-22");
  uitest::PumpPaints(m_frame->Frame(), 3);
  ASSERT_TRUE(info->GetUniqueIdMessage()->IsShown());
  const std::string path = uitest::SaveCapture(m_frame->Frame(), "devicepages-information");
  ExpectDrawn(path, m_frame->Frame());
  const wxRect warning = info->GetUniqueIdMessage()->GetRect();
  // The warning must end within the page's height and be at least as wide as its text needs,
  // otherwise the user would see it cut off.
  EXPECT_LE(warning.GetBottom(), info->GetClientSize().y);
  EXPECT_GE(warning.GetWidth(), info->GetUniqueIdMessage()->GetBestSize().x);
}

}  // namespace
}  // namespace devicepages_test

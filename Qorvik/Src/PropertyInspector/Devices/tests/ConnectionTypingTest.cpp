// The connection page's resolution typed with real keys in the devices view's manager, judged
// by the server's ticket and by the page opened again.
#include <gtest/gtest.h>

#include <string>

#include "Connection/DeviceConnectionProperties.h"
#include "Connection/OutputDeviceConnectionForm.h"
#include "DeliveredEnglish.h"
#include "DevicePagesFixture.h"
#include "Dialogs/InfoPopup.h"
#include "RealTyping.h"
#include "ServerControl.h"
#include "WindowManager.h"

namespace devicepages_test {
namespace {

class ConnectionTyping : public vtwm::UnderWindowManager<DevicePagesFixture> {
 protected:
  wxSpinCtrlDbl* OpenResolution(int device) {
    if (OpenInManager(device) == nullptr) return nullptr;
    m_frame->Frame()->Raise();
    uitest::PumpPaints(m_frame->Frame(), 2);
    return Form()->m_resolutionSpin;
  }

  vtwm::RealInput m_input;
};

// Resolutions are whole dots per inch: neither the comma of "12,5" nor the 5 typed after it is
// taken, so the field keeps 12 and shows what the server stores (doubled for a printer of type 8)
// and what the page reads back.
TEST_F(ConnectionTyping, AResolutionTypedWithADecimalCommaIsShownAsStored) {
  ASSERT_TRUE(s_windowManager->Running());
  ASSERT_TRUE(m_input.Available());
  const DeliveredEnglish english;
  ASSERT_TRUE(english.Loaded());
  const struct {
    int device;
    const char* stored;
  } cases[] = {{kLinkedDevice, "double 12"}, {kFileDevice, "double 24"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.device);
    wxSpinCtrlDbl* const field = OpenResolution(c.device);
    ASSERT_NE(field, nullptr);
    ASSERT_TRUE(vtwm::Retype(m_input, field, "12,5"));
    EXPECT_EQ(vtwm::Shown(field), "12");
    uitest::PumpFor(1600);  // past the commit timer
    EXPECT_EQ(vtwm::Shown(field), "12");
    m_input.Press(vtwm::Key::Tab);
    EXPECT_TRUE(uitest::PumpUntil([&] { return !field->GetTextCtrl()->HasFocus(); })) << "Tab left the field";
    EXPECT_EQ(vtwm::Shown(field), "12");
    if (c.device == kLinkedDevice) {
      EXPECT_FALSE(uitest::SaveCapture(m_frame->Frame(), "connection_resolution_typed").empty());
    }
    {
      const uitest::ModalAnswer ok(kPopupOk);
      ClickSave();
    }
    EXPECT_EQ(ServerKey(Server(), TT_OUTPUTDEVICE, c.device, "Output/ResolutionX"), c.stored);
    EXPECT_EQ(ServerKey(Server(), TT_OUTPUTDEVICE, c.device, "Output/ResolutionY"), c.stored);
    EXPECT_EQ(vtwm::Shown(OpenResolution(c.device)), "12") << "shown again as stored";
  }
}

}  // namespace
}  // namespace devicepages_test

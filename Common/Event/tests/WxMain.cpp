// wxWidgets base for every test of the program: pending events are processed by the app object.
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/init.h>

namespace {

class WxEnvironment : public ::testing::Environment {
 public:
  void SetUp() override { ASSERT_TRUE(wxInitialize()); }
  void TearDown() override { wxUninitialize(); }
};

const auto* const gEnvironment = ::testing::AddGlobalTestEnvironment(new WxEnvironment);

}  // namespace

// The control and tree-list tests read the dictionary shipped beside the binaries, as the user's
// windows do: a label shows "Port:", not its key "k_Client_Port:". A test that gives texts of its
// own still may; they sit on top of these.
#include <memory>

#include <gtest/gtest.h>

#include "DeliveredEnglish.h"

namespace {

class ShippedDictionary : public ::testing::Environment {
 public:
  void SetUp() override {
    m_english = std::make_unique<DeliveredEnglish>();
    ASSERT_TRUE(m_english->Loaded()) << "no dictionary beside the test program";
  }
  void TearDown() override { m_english.reset(); }

 private:
  std::unique_ptr<DeliveredEnglish> m_english;
};

const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new ShippedDictionary);

}  // namespace

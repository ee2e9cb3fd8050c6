// The media-preset commands against the model on the seeded server, through the command
// handler that runs them.
#include <gtest/gtest.h>

#include "Adapter/MediaPresetAdapter.h"
#include "DevicePagesFixture.h"
#include "MenuCommands/MediaPresetCommand.h"

namespace devicepages_test {
namespace {

// The id of the seeded printer that the network device and the other devices expected in the list
// test belong to.
constexpr int kOfficePrinter = 201;

class MediaPresetCommandTest : public DevicePagesFixture {
 protected:
  // The handler is given a raw pointer to the model, so the model has to be started before the
  // handler is made.
  void SetUp() override {
    DevicePagesFixture::SetUp();
    StartModel();
    m_handler = std::make_unique<CModelMediaPresetCommandHandler>(m_Model.get());
  }
  void Run(IMediaPresetCommand* command) { m_handler->HandleCommand(command); }
  // Reads the server's tickets instead of the model, so a count that grows shows that a command's
  // change has arrived there. The connected printer's ID is stored as text, hence the comparison
  // with to_string.
  std::vector<int> PresetsOf(int device) {
    std::vector<int> ids;
    for (int id : Server().ticketIds(TT_MEDIAPRESET))
      if (ServerValue(TT_MEDIAPRESET, id, "MediaPreset/ConnectedPrinter/ID") == std::to_string(device)) ids.push_back(id);
    return ids;
  }
  std::unique_ptr<CModelMediaPresetCommandHandler> m_handler;
};

TEST_F(MediaPresetCommandTest, QueriesFillTheCallersVariables) {
  // A start value that is no device or printer id shows whether the command wrote its result.
  int printer = -1;
  Run(new CFetchModelCommand(kNetworkDevice, &printer));
  EXPECT_EQ(printer, kOfficePrinter);

  // The list command appends to both vectors: 99 and "kept" stay at index 0, and the first device
  // found lands at index 1 of each. The two must stay equally long, since an id and its name share
  // an index.
  std::vector<int> ids{99};
  std::vector<wxString> names{"kept"};
  Run(new CModelBasedDeviceListCommand(kOfficePrinter, &ids, &names));
  EXPECT_EQ(ids, (std::vector<int>{99, kNetworkDevice, kSpoolerDevice, kPortDevice, kMisfitDevice, kBareDevice}));
  EXPECT_EQ(names[1], "Network device");
  EXPECT_EQ(names[2], "Spooler device");
  ASSERT_EQ(names.size(), ids.size());
  std::vector<int> none;
  std::vector<wxString> noNames;
  // A printer id without devices adds nothing, not even a placeholder entry.
  Run(new CModelBasedDeviceListCommand(4242, &none, &noNames));
  EXPECT_TRUE(none.empty());
  EXPECT_TRUE(noNames.empty());

  wxString name;
  Run(new CGetMediaPresetNameCommand(kCanvas, &name));
  EXPECT_EQ(name, "Canvas 380");

  // Gloss is the device's default and matte is the preset it references. A single match in the
  // list is enough: matte with canvas is referenced, canvas with gloss has the default, and an
  // empty list gives false for both.
  const struct {
    std::vector<int> ids;
    bool hasDefault, referenced;
  } cases[] = {{{kMatte, kCanvas}, false, true}, {{kCanvas, kGloss}, true, false}, {{kCanvas}, false, false}, {{}, false, false}};
  for (const auto& c : cases) {
    // Both flags start as true, so an expected false must really have been written by the command.
    bool hasDefault = true, referenced = true;
    Run(new CMediaPresetListHasDefaultCommand(c.ids, &hasDefault));
    Run(new CIsMediaPresetReferencedCommand(kNetworkDevice, c.ids, &referenced));
    EXPECT_EQ(hasDefault, c.hasDefault) << c.ids.size();
    EXPECT_EQ(referenced, c.referenced) << c.ids.size();
  }
}

TEST_F(MediaPresetCommandTest, RenamingNumbersEveryPresetAfterTheFirst) {
  // Numbers follow the order of the ids passed in: the first preset gets the bare name, the second
  // the suffix 1 and the third the suffix 2. The model shows the new names at once, without
  // waiting.
  Run(new CRenameMediaPresetCommand({kMatte, kCanvas, kGloss}, "Glossy"));
  EXPECT_EQ(m_Model->GetMediaPresetName(kMatte), "Glossy");
  EXPECT_EQ(m_Model->GetMediaPresetName(kCanvas), "Glossy1");
  EXPECT_EQ(m_Model->GetMediaPresetName(kGloss), "Glossy2");
  Run(new CRenameMediaPresetCommand({kBanner}, "Banner"));
  EXPECT_EQ(m_Model->GetMediaPresetName(kBanner), "Banner");
}

TEST_F(MediaPresetCommandTest, DefaultDuplicateAndCopyChangeTheServersPresets) {
  // Gloss is the default until now. Making canvas the default also has to take the mark from
  // gloss, and both changes are polled because they need not show at once.
  Run(new CSetAsDefaultMediaPresetCommand(kNetworkDevice, kCanvas));
  EXPECT_TRUE(WaitUntil([&] { return m_Model->IsDefaultMediaPreset(kCanvas); }));
  EXPECT_TRUE(WaitUntil([&] { return !m_Model->IsDefaultMediaPreset(kGloss); }));
  // The default again: nothing changes.
  Run(new CSetAsDefaultMediaPresetCommand(kNetworkDevice, kCanvas));
  EXPECT_TRUE(m_Model->IsDefaultMediaPreset(kCanvas));

  // The counts are taken just before each command, so the checks rest on the growth by two and not
  // on how many presets were seeded.
  const size_t before = PresetsOf(kNetworkDevice).size();
  Run(new CDuplicateMediaPresetCommand({kMatte, kCanvas}));
  EXPECT_TRUE(WaitUntil([&] { return PresetsOf(kNetworkDevice).size() == before + 2; }));

  const size_t onSpooler = PresetsOf(kSpoolerDevice).size();
  // The copies are counted at the target device, the spooler, whereas the duplicates above stay
  // with the network device.
  Run(new Copy2PrinterMediaPresetCommand("", {kGloss, kMatte}, kSpoolerDevice));
  EXPECT_TRUE(WaitUntil([&] { return PresetsOf(kSpoolerDevice).size() == onSpooler + 2; }));
}

TEST_F(MediaPresetCommandTest, WithoutAModelNothingHappensAndNullCommandsAreAccepted) {
  CModelMediaPresetCommandHandler modelless(nullptr);
  // The start values tell two outcomes apart: without a model the yes-or-no queries still answer
  // false, while the printer id and the name are left as the caller set them.
  int printer = 77;
  bool referenced = true, hasDefault = true;
  wxString name = "untouched";
  modelless.HandleCommand(new CFetchModelCommand(kNetworkDevice, &printer));
  modelless.HandleCommand(new CIsMediaPresetReferencedCommand(kNetworkDevice, {kMatte}, &referenced));
  modelless.HandleCommand(new CMediaPresetListHasDefaultCommand({kGloss}, &hasDefault));
  modelless.HandleCommand(new CGetMediaPresetNameCommand(kGloss, &name));
  modelless.HandleCommand(new CRenameMediaPresetCommand({kGloss}, "Renamed"));
  modelless.HandleCommand(nullptr);
  // A null command is accepted with a model as well as without one.
  m_handler->HandleCommand(nullptr);
  EXPECT_EQ(printer, 77);
  EXPECT_FALSE(referenced);
  EXPECT_FALSE(hasDefault);
  EXPECT_EQ(name, "untouched");
  // The fixture's own model still has the old name, so the rename given to the handler without a
  // model reached nothing.
  EXPECT_EQ(m_Model->GetMediaPresetName(kGloss), "Gloss 200");
}

}  // namespace
}  // namespace devicepages_test

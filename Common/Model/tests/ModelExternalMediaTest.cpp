// Saving a workflow on the server, the external media, their mapping to media presets and the
// linearisation properties, through the model against the seeded server.
#include <string>
#include <tuple>
#include <vector>

#include "Adapter/TicketTypes.h"
#include "ServerFamiliesFixture.h"

namespace {

// A preset's ticket names its medium by this text, compared with the media's product ids. A preset
// without the key is unmapped and its medium reads as -1.
const char kProduct[] = "External/Media/ProductID";
// This list on a medium's ticket has one entry per mapped linearisation, so a preset with two
// linearisations stands in it twice, as in {2, 1, 1}.
const char kPairPresets[] = "MediaPreset/Id";
const char kPairPaths[] = "Output/Prn/Linearization/BPLPath";

class ModelExternalMedia : public ServerFamiliesFixture {
 protected:
  // Preset 2 (device 5) is mapped to medium 1 with its matte linearisation; presets 1
  // (device 1) and 3 (device 4) are not mapped.
  void SetUp() override {
    ServerFamiliesFixture::SetUp();
    // The mapping state is put on the server here because each test starts its model, and with it
    // the login, only afterwards.
    RemoveKey(TT_MEDIAPRESET, 1, kProduct);
    // Lower case against the medium's MIS-4711, so finding medium 1 for preset 2 depends on a
    // comparison that ignores case.
    SetText(TT_MEDIAPRESET, 2, kProduct, "mis-4711");
    RemoveKey(TT_MEDIAPRESET, 3, kProduct);
  }
  std::vector<double> PairPresets(int medium) { return ServerNumbers(TT_EXTERNALMEDIA, medium, kPairPresets); }
};

// ---- saving a workflow

TEST_F(ModelExternalMedia, SaveWorkflowOnServerIntoAPresetOrANewOne) {
  StartModel();
  // The target id 2 overwrites the existing workflow 2; the -1 further down asks for a new
  // workflow instead.
  int job = 5, into = 2;
  wxString name = "Tiles";
  EXPECT_TRUE(m_Model->SaveWorkflowOnServer(job, into, name));
  EXPECT_EQ(ServerValue(TT_WORKFLOW, 2, "Workflow/Name"), "'Tiles'");
  const auto sent = Commands("remote.save.workflow");
  ASSERT_EQ(sent.size(), 1u);
  // WordAt counts 32-bit words and TextAt counts bytes. Words 2 and 3 therefore lie at bytes 8 to
  // 15, while the name starts at byte 282, which is not on a word boundary.
  EXPECT_EQ(WordAt(sent[0].request, 2), 5);
  EXPECT_EQ(WordAt(sent[0].request, 3), TT_JOB);
  EXPECT_EQ(TextAt(sent[0].request, 282), "Tiles");

  // Counted after the save into workflow 2, so the one ticket more has to come from the save with
  // -1.
  const size_t workflows = Server().ticketIds(TT_WORKFLOW).size();
  int asNew = -1;
  name = "From job";
  EXPECT_TRUE(m_Model->SaveWorkflowOnServer(job, asNew, name));
  EXPECT_EQ(Server().ticketIds(TT_WORKFLOW).size(), workflows + 1);

  // A name longer than the record's text is cut before a character that would not fit.
  name = wxString::FromUTF8(std::string(256, 'a') + "\xc3\xa4");
  // The 256 letters and the two-byte character make 258 bytes of UTF-8. TextAt reads up to 258
  // bytes, so half of the cut character left in the record would make the comparison fail.
  EXPECT_TRUE(m_Model->SaveWorkflowOnServer(job, into, name));
  EXPECT_EQ(TextAt(Commands("remote.save.workflow").back().request, 282), std::string(256, 'a'));

  // The server refuses an unknown source: word 5 comes back -1.
  int missing = 99;
  // The target and the long name were accepted just before, so the refusal can only be due to job
  // 99.
  EXPECT_FALSE(m_Model->SaveWorkflowOnServer(missing, into, name));
  // An unsent record keeps the caller's preset id, which is no success either.
  Server().failCommand("remote.save.workflow", 5);
  // Source 5 and target 2 are the values that worked above; only the failing command makes the
  // difference.
  EXPECT_FALSE(m_Model->SaveWorkflowOnServer(job, into, name));
}

// ---- readers

TEST_F(ModelExternalMedia, ExternalMediaAndTheirTexts) {
  // Medium 4 has a name but no size, which gives the row with "--" and -1 in the table below.
  SetText(TT_EXTERNALMEDIA, 4, "External/Media/Name", "No size");
  StartModel();
  // The 9 must be gone afterwards: the call replaces the content of the list instead of appending
  // to it.
  std::vector<int> ids{9};
  m_Model->GetExternalMediaIDs(ids);
  EXPECT_EQ(ids, (std::vector<int>{1, 2, 3, 4}));
  std::vector<int> found;
  // The search text is lower case while the type reads "ABC roll", so case does not count. A part
  // of a text is enough, and type and size text are searched as well as the name.
  m_Model->GetExternalMediaIDsByName(found, "abc");
  EXPECT_EQ(found, std::vector<int>{2}) << "the type ABC roll";
  found.clear();
  m_Model->GetExternalMediaIDsByName(found, "914");
  EXPECT_EQ(found, std::vector<int>{1}) << "the size text";
  found.clear();
  // An empty search text filters nothing out, so all four media come back.
  m_Model->GetExternalMediaIDsByName(found, "");
  EXPECT_EQ(found.size(), 4u);

  // medium, size text, width, height
  const std::tuple<int, const char*, double, double> sizes[] = {
      {1, "914.4", 914.4, 0}, {2, "1000 X 50000", 1000, 50000}, {3, "42.5", 42.5, -1}, {4, "--", -1, -1}};
  // The size text names the height only where there is one: 0 for medium 1 and -1 for medium 3
  // both leave the width alone, while medium 2 reads "1000 X 50000". A missing number is reported
  // as -1.
  for (const auto& [medium, text, width, height] : sizes) {
    EXPECT_EQ(m_Model->GetExternalMediaSizeText(medium), text) << medium;
    EXPECT_DOUBLE_EQ(m_Model->GetExternalMediaWidth(medium), width) << medium;
    EXPECT_DOUBLE_EQ(m_Model->GetExternalMediaHeight(medium), height) << medium;
  }
  EXPECT_EQ(m_Model->GetExternalMediaProductId(2), "MIS-0815");
  EXPECT_EQ(m_Model->GetExternalMediaName(2), "Banner PVC 510");
  EXPECT_EQ(m_Model->GetExternalMediaType(2), "ABC roll");

  std::vector<int> doomed{2, 3};
  // Both ids go in one call. Medium 1 is looked up as well, so deleting too much would also be
  // noticed.
  m_Model->DeleteExternalMedia(doomed);
  EXPECT_FALSE(Server().hasTicket(TT_EXTERNALMEDIA, 2) || Server().hasTicket(TT_EXTERNALMEDIA, 3));
  EXPECT_TRUE(Server().hasTicket(TT_EXTERNALMEDIA, 1));
}

// ---- mapping

TEST_F(ModelExternalMedia, MappingEndToEnd) {
  StartModel();
  EXPECT_EQ(m_Model->GetExternalMediaIdOfPreset(1), -1) << "unmapped";
  EXPECT_EQ(m_Model->GetExternalMediaIdOfPreset(2), 1) << "the product id ignoring case";
  // Counted before the mapping, since mapping a preset adds a custom paper and the check below
  // expects exactly one more.
  const size_t papers = ServerNumbers(TT_CUSTOMPAPER, 1, "Output/Prn/Media/Custom/ID").size();

  // One mapping touches three tickets: the preset takes the medium's product id, here also as its
  // name, its device is marked as updated, and the custom papers gain an entry.
  m_Model->MapExternalMedia(1, 2);
  EXPECT_EQ(ServerValue(TT_MEDIAPRESET, 1, kProduct), "'MIS-0815'");
  EXPECT_EQ(ServerValue(TT_MEDIAPRESET, 1, "MediaPreset/Name"), "'MIS-0815'");
  EXPECT_EQ(ServerValue(TT_OUTPUTDEVICE, 1, "Output/Prn/Config/Updated"), "1") << "the device refresh";
  const auto widths = ServerNumbers(TT_CUSTOMPAPER, 1, "Output/Prn/Media/Custom/Width");
  ASSERT_EQ(widths.size(), papers + 1) << "a paper of the medium's size";
  EXPECT_TRUE(m_Model->IsExternalMediaMapped(1));
  EXPECT_EQ(m_Model->GetExternalMediaIdOfPreset(1), 2);

  // The last argument lists linearisation ids. Id 1 is stored on the medium as the path of its BPL
  // file, and the reader below has to arrive at id 1 again.
  m_Model->MapExternalMediaToPreset(1, 2, {1});
  EXPECT_EQ(PairPresets(2), std::vector<double>{1});
  EXPECT_EQ(ServerTexts(TT_EXTERNALMEDIA, 2, kPairPaths), std::vector<std::string>{"$(PAPERPROFILES)/Roll44/Gloss.bpl"});
  std::vector<int> linearisations;
  m_Model->GetMediaPresetMappedLinearisations(1, linearisations);
  EXPECT_EQ(linearisations, std::vector<int>{1});

  // The same medium again keeps the pairs; another medium takes them over.
  m_Model->MapExternalMedia(1, 2);
  EXPECT_EQ(PairPresets(2), std::vector<double>{1});
  // Preset 2 moves from medium 1 to medium 2 and its pair moves with it. Medium 1 goes from {2} to
  // empty, and medium 2 from {1} to {1, 2}.
  m_Model->MapExternalMedia(2, 2);
  EXPECT_TRUE(PairPresets(1).empty()) << "preset 2's pair left medium 1";
  EXPECT_EQ(PairPresets(2), (std::vector<double>{1, 2}));
  EXPECT_EQ(ServerValue(TT_OUTPUTDEVICE, 5, "Output/Prn/Config/Updated"), "1");

  // Remapping one preset's linearisations keeps the other preset's pairs.
  m_Model->MapExternalMediaToPreset(1, 2, {2, 1});
  // Preset 1's old pair is dropped and its two new ones go to the end, so {1, 2} becomes {2, 1,
  // 1}. The caller's order of the linearisations, 2 before 1, is kept when they are read back.
  EXPECT_EQ(PairPresets(2), (std::vector<double>{2, 1, 1}));
  linearisations.clear();
  m_Model->GetMediaPresetMappedLinearisations(1, linearisations);
  EXPECT_EQ(linearisations, (std::vector<int>{2, 1}));
  linearisations.clear();
  m_Model->GetMediaPresetMappedLinearisations(3, linearisations);
  EXPECT_TRUE(linearisations.empty());
}

// A mapping the server refuses leaves the preset, its device and the custom papers as they were;
// a copy made to be mapped does not stay either.
TEST_F(ModelExternalMedia, ARefusedMappingLeavesNothingBehind) {
  StartModel();
  // Whole key sets are kept for comparison, so a change in a key that the mapping is not expected
  // to write would show up too.
  const auto papers = Server().keys(TT_CUSTOMPAPER, 1);
  const auto preset = Server().keys(TT_MEDIAPRESET, 1);
  const auto device = Server().keys(TT_OUTPUTDEVICE, 1);
  // Only writes to presets are refused. The paper for the medium can thus be made first and has to
  // be taken back when the preset fails.
  Server().failCommand("write:" + std::to_string(TT_MEDIAPRESET), COMERR_ACCESS_DENIED);
  EXPECT_FALSE(m_Model->MapExternalMedia(1, 2));
  // Lifted so that the second half meets the custom paper fault alone.
  Server().clearFaults();
  EXPECT_TRUE(Server().keys(TT_CUSTOMPAPER, 1) == papers) << "the paper made for it is deleted again";
  EXPECT_TRUE(Server().keys(TT_MEDIAPRESET, 1) == preset);
  EXPECT_TRUE(Server().keys(TT_OUTPUTDEVICE, 1) == device) << "no device refresh";
  EXPECT_TRUE(PairPresets(2).empty());

  const auto presets = Server().ticketIds(TT_MEDIAPRESET);
  // Now the custom papers refuse while the presets accept, so the copy of preset 2 exists before
  // its mapping fails and has to be deleted again.
  Server().failCommand("write:" + std::to_string(TT_CUSTOMPAPER), COMERR_ACCESS_DENIED);
  EXPECT_FALSE(m_Model->DuplicateMediaPresetWithMapping(2, 1));
  Server().clearFaults();
  EXPECT_EQ(Server().ticketIds(TT_MEDIAPRESET), presets) << "the unmapped copy is deleted";
  // The source preset keeps its own pair; only the copy is undone.
  EXPECT_EQ(PairPresets(1), std::vector<double>{2});
}

TEST_F(ModelExternalMedia, DuplicatingAMappedPresetCarriesItsMapping) {
  StartModel();
  const size_t presets = Server().ticketIds(TT_MEDIAPRESET).size();
  // The first argument is the preset to copy, the second the medium to map the copy to.
  m_Model->DuplicateMediaPresetWithMapping(2, 1);
  ASSERT_EQ(Server().ticketIds(TT_MEDIAPRESET).size(), presets + 1);
  // This relies on the new ticket standing last in the list of ids.
  const int copy = Server().ticketIds(TT_MEDIAPRESET).back();
  // The copy holds the spelling of medium 1, not the lower-case text of preset 2, so the product
  // id comes from the medium and not from the source preset.
  EXPECT_EQ(ServerValue(TT_MEDIAPRESET, copy, kProduct), "'MIS-4711'");
  EXPECT_EQ(PairPresets(1), (std::vector<double>{2, static_cast<double>(copy)}));
  std::vector<int> linearisations;
  m_Model->GetMediaPresetMappedLinearisations(copy, linearisations);
  EXPECT_EQ(linearisations, std::vector<int>{2}) << "the source's matte linearisation";
}

TEST_F(ModelExternalMedia, MappingsPerDevice) {
  StartModel();
  // The arguments are medium and device. Medium 1 is used by preset 2 alone, whose device is 5, so
  // of the three questions only this one is answered with yes.
  EXPECT_TRUE(m_Model->IsExternalMediaMappedForDevice(1, 5));
  EXPECT_FALSE(m_Model->IsExternalMediaMappedForDevice(1, 1));
  EXPECT_FALSE(m_Model->IsExternalMediaMappedForDevice(2, 5));

  // The answers are appended: the false put in here stays in front, followed by one answer for
  // each of the presets 1, 2 and 3.
  std::vector<bool> mapped{false};
  m_Model->GetExternalMediaPresetMappings({1, 2, 3}, mapped);
  EXPECT_EQ(mapped, (std::vector<bool>{false, true, false, false}));
  std::vector<bool> onDevice;
  m_Model->GetExternalMediaPresetMappingsForDevice({1, 2}, 1, onDevice);
  EXPECT_EQ(onDevice, (std::vector<bool>{false, false}));
  // The ids are media here, not presets. The list is not cleared in between, so device 5's
  // answers, true for medium 1 and false for medium 2, follow the two from device 1.
  m_Model->GetExternalMediaPresetMappingsForDevice({1, 2}, 5, onDevice);
  EXPECT_EQ(onDevice, (std::vector<bool>{false, false, true, false}));
}

// ---- linearisation properties

TEST_F(ModelExternalMedia, LinearisationProperties) {
  // The English direction names are the dictionary keys, so a reader that returned them
  // untranslated would fail below.
  Translate("Unidirectional", "Eine Richtung");
  Translate("Bidirectional", "Beide Richtungen");
  SetText(TT_LINEARIZATION, 4, "Output/Prn/Linearization/BPLPath", "a/b/c.bpl");
  // Direction 1 reads as unidirectional; 0 and a missing key both read as bidirectional.
  SetInt(TT_LINEARIZATION, 4, "Output/Prn/Specific/PrintDirection", 1);
  SetText(TT_LINEARIZATION, 4, "Output/Prn/Media/Name", "Gloss");
  SetInt(TT_LINEARIZATION, 2, "Output/Prn/Specific/PrintDirection", 0);
  SetText(TT_LINEARIZATION, 5, "CMM/PaperProfile", "$(PAPERPROFILES)/x/Paper.icc");
  StartModel();

  EXPECT_EQ(m_Model->GetLinearisationBPLFolder(1), "$(PAPERPROFILES)/Roll44");
  EXPECT_EQ(m_Model->GetLinearisationBPLFileName(1), "Gloss.bpl");
  EXPECT_EQ(m_Model->GetLinearisationBPLFolder(4), "a/b");
  EXPECT_EQ(m_Model->GetLinearisationBPLFileName(4), "c.bpl");
  // Without a path the folder reads "--" but the file name is empty, so a caller cannot test both
  // for the same placeholder.
  EXPECT_EQ(m_Model->GetLinearisationBPLFolder(5), "--");
  EXPECT_EQ(m_Model->GetLinearisationBPLFileName(5), "");
  EXPECT_EQ(m_Model->GetLinearisationPrintDirection(4), "Eine Richtung");
  EXPECT_EQ(m_Model->GetLinearisationPrintDirection(2), "Beide Richtungen");
  EXPECT_EQ(m_Model->GetLinearisationPrintDirection(5), "Beide Richtungen") << "absent";
  EXPECT_EQ(m_Model->GetLinearisationResolution(2), "1440 x 720");
  EXPECT_EQ(m_Model->GetLinearisationResolution(5), "--");
  EXPECT_EQ(m_Model->GetLinearisationPaperProfile(5), "Paper.icc");
  EXPECT_EQ(m_Model->GetLinearisationPaperProfile(4), "--");
  EXPECT_EQ(m_Model->GetLinearisationDotSize(4), "--");
  // A missing ink type gives an empty text, whereas the missing dot size above gives "--".
  EXPECT_EQ(m_Model->GetLinearisationInkType(4), "");

  // The numbers start at -1 because zeros are expected for linearisation 4; an output the call
  // left alone would be noticed.
  int ink = -1, dot = -1, mode = -1, quality = -1, halftone = -1;
  double x = -1, y = -1;
  wxString media, bpl, profile;
  m_Model->GetLinearisationProperties(4, ink, x, y, dot, mode, quality, halftone, media, bpl, profile);
  EXPECT_EQ(std::make_tuple(ink, x, y, dot, mode, quality, halftone), std::make_tuple(0, 0.0, 0.0, 0, 0, 0, 0));
  EXPECT_EQ(media, "Gloss");
  EXPECT_EQ(bpl, "c.bpl");
  EXPECT_EQ(profile, "--");
  // The outputs still hold linearisation 4's values, so reading "--" instead of "Gloss" shows that
  // the text is written even when the ticket has no media name.
  m_Model->GetLinearisationProperties(5, ink, x, y, dot, mode, quality, halftone, media, bpl, profile);
  EXPECT_EQ(media, "--") << "a ticket without resolutions or media";
  m_Model->GetLinearisationProperties(2, ink, x, y, dot, mode, quality, halftone, media, bpl, profile);
  EXPECT_EQ(std::make_tuple(x, y), std::make_tuple(1440.0, 720.0));

  double l = -1, a = -1, b = -1;
  m_Model->GetOutputMediaWhitePoint(5, l, a, b);
  EXPECT_EQ(std::make_tuple(l, a, b), std::make_tuple(0.0, 0.0, 0.0));
  // Unlike the reader above, which writes zeros when the white point is missing, this one leaves
  // its outputs as they were. A caller has to set them beforehand.
  unsigned char red = 1, green = 2, blue = 3;
  m_Model->GetOutputMediaWhitePointBytes(5, red, green, blue);
  EXPECT_EQ(std::make_tuple(red, green, blue), std::make_tuple(1, 2, 3)) << "fewer than three values";
  EXPECT_EQ(m_Model->GetLinearisationCreationTime(5), "--");

  std::vector<int> profiles;
  m_Model->GetPaperProfileIds(1, profiles);
  EXPECT_EQ(profiles, (std::vector<int>{1, 2}));
  EXPECT_EQ(m_Model->GetMediaPresetModelGroupId(3), 2);
}

}  // namespace

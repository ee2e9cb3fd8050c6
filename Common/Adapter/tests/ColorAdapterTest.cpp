// The colour adapter against the seeded server: intents and their black-point bits, search
// order, destination profile, the server's resource lists and the preset view.
#include <optional>

#include "Adapter/ColorAdapter.h"
#include "Adapter/TicketTypes.h"
#include "Adapter/WxStringToUtf8.h"
#include "ColourFixture.h"

namespace {

// Tests that need one ticket per case number them from 10 or 20 upwards, which keeps them clear of
// these two ids.
constexpr int kJob = 1;
constexpr int kWorkflow = 2;

class Colour : public ColourFixture {
 protected:
  // Attaches the one shared adapter again on each call. References from earlier calls name the
  // same object, so a test that needs a second ticket at the same time creates its own
  // ColorAdapter.
  ColorAdapter& Job() {
    m_Adapter.Attach(TT_JOB, kJob);
    return m_Adapter;
  }
  // Sees pending values before the server does. The fallback -12345 is no intent or bit field used
  // here, so a key that was not written cannot pass for a 0 or a -1.
  int PendingInt(const char* key) { return BasePropertyAdapter().GetIntValue(TT_JOB, kJob, key, -12345); }

  ColorAdapter m_Adapter;
};

// ---- intents

TEST_F(Colour, StoredIntentShownByBlackPointState) {
  // Each space has a plain compensation bit and an XYZ bit: CMYK 0x1 and 0x40, RGB 0x2 and 0x80,
  // Gray 0x4 and 0x100. The plain bit wins when both are set, as 0x41 shows. The XYZ bit matters
  // only for relative, so 0x40 with intent 3 stays plain absolute. Perceptual has no compensated
  // form and shows plain, and the unknown code 42 shows as relative.
  struct Case {
    std::optional<int> field;  // absent: -1, every bit set
    int space;
    const char* intentKey;
    std::optional<int> intent;  // absent: 3
    const char* shown;
  } cases[] = {
      {std::nullopt, kColorSpaceCMYK, "CMM/RenderIntentCMYK", 1, "Relative colorimetric with black point compensation"},
      {std::nullopt, kColorSpaceRGB, "CMM/RenderIntentRGB", 3, "Absolute colorimetric with black point compensation"},
      {std::nullopt, kColorSpaceGray, "CMM/RenderIntentGray", 2, "kRI_SATURATED_PRESENTATION"},
      {std::nullopt, kColorSpaceLab, "CMM/RenderIntentLAB", 0, "kRI_PERCEPTUAL"},
      {std::nullopt, kColorSpaceCLR6, "CMM/RenderIntentCLR6", std::nullopt,
       "Absolute colorimetric with black point compensation"},
      {-1, kColorSpaceCMYK, "CMM/RenderIntentCMYK", 1, "Relative colorimetric with black point compensation"},
      {0, kColorSpaceCMYK, "CMM/RenderIntentCMYK", 1, "kRI_RELATIVE"},
      {0, kColorSpaceCMYK, "CMM/RenderIntentCMYK", std::nullopt, "kRI_ABSOLUTE"},
      {0x40, kColorSpaceCMYK, "CMM/RenderIntentCMYK", 1, "kRI_RelColorimetric_XYZ_BPC"},
      {0x40, kColorSpaceCMYK, "CMM/RenderIntentCMYK", 3, "kRI_ABSOLUTE"},
      {0x41, kColorSpaceCMYK, "CMM/RenderIntentCMYK", 1, "Relative colorimetric with black point compensation"},
      {0x80, kColorSpaceRGB, "CMM/RenderIntentRGB", 1, "kRI_RelColorimetric_XYZ_BPC"},
      {0x100, kColorSpaceGray, "CMM/RenderIntentGray", 1, "kRI_RelColorimetric_XYZ_BPC"},
      {0x8, kColorSpaceCLR6, "CMM/RenderIntentCLR6", 2, "kRI_SATURATED_PRESENTATION"},
      {0x20, kColorSpaceLab, "CMM/RenderIntentLAB", 4, "kRI_ABSOLUTE_PERCEPTUAL"},
      {0x1, kColorSpaceRGB, "CMM/RenderIntentRGB", 1, "kRI_RELATIVE"},
      {0, kColorSpaceCMYK, "CMM/RenderIntentCMYK", 42, "kRI_RELATIVE"},
  };
  // One ticket per case, seeded before the login. The second loop starts at 10 again and walks the
  // cases in the same order, which is what ties a ticket to its expectation.
  int job = 10;
  for (const Case& c : cases) {
    // An absent field is left unwritten instead of being stored as -1, so the adapter's own
    // fallback is tested apart from the row that stores -1.
    if (c.field) SetInt(TT_JOB, job, "CMM/BlackPointCompensation", *c.field);
    if (c.intent) SetInt(TT_JOB, job, c.intentKey, *c.intent);
    ++job;
  }
  LogIn();
  job = 10;
  for (const Case& c : cases) {
    ColorAdapter adapter;
    adapter.Attach(TT_JOB, job++);
    EXPECT_EQ(adapter.GetRenderingIntent(c.space), Shown(c.shown)) << "job " << job - 1;
  }
}

TEST_F(Colour, DestinationIntentUsesItsOwnBits) {
  SetInt(TT_JOB, 10, "CMM/BlackPointCompensation", 0x400);
  // The key is spelled with a small "i" in "intent", unlike the RenderIntent keys of the colour
  // spaces; with the other spelling the seed would go to a different key.
  SetInt(TT_JOB, 10, "CMM/DestinationRenderintent", 1);
  SetInt(TT_JOB, 11, "CMM/BlackPointCompensation", 0x1);
  LogIn();
  ColorAdapter adapter;
  adapter.Attach(TT_JOB, 10);
  EXPECT_EQ(adapter.GetDestinationRenderingIntent(), Shown("kRI_RelColorimetric_XYZ_BPC"));
  // Differs from the colour spaces in its fallback: an absent destination intent is 0, perceptual,
  // where theirs is 3, absolute. The 0x1 in the field belongs to CMYK and has no effect here.
  adapter.Attach(TT_JOB, 11);
  EXPECT_EQ(adapter.GetDestinationRenderingIntent(), Shown("kRI_PERCEPTUAL")) << "absent: 0, no destination bit";
  // Nothing is seeded for ticket 12, so its field reads as -1 with the destination's bits set, yet
  // perceptual still shows without compensation.
  adapter.Attach(TT_JOB, 12);
  EXPECT_EQ(adapter.GetDestinationRenderingIntent(), Shown("kRI_PERCEPTUAL")) << "BPC of perceptual shows plain";
}

TEST_F(Colour, XyzIntentForGrayStoresRelativeAndMovesTheBit) {
  // Gray's plain bit 0x4 together with bits of CMYK and RGB: 0x4 + 0x1 + 0x80 = 0x85. The write
  // must take out 0x4, add 0x100 and keep the other two, which gives 0x181.
  SetInt(TT_JOB, kJob, "CMM/BlackPointCompensation", 0x4 | 0x1 | 0x80);
  LogIn();
  ColorAdapter& job = Job();
  EXPECT_EQ(job.GetCachedBlackPointCompensation(), 0x85);
  // The XYZ variant has no code of its own in the intent key: it is stored as relative, 1, and
  // only the bit in the shared field tells it from plain relative.
  job.SetRenderingIntent(kColorSpaceGray, Shown("kRI_RelColorimetric_XYZ_BPC"));
  EXPECT_EQ(PendingInt("CMM/RenderIntentGray"), 1);
  EXPECT_EQ(PendingInt("CMM/BlackPointCompensation"), 0x1 | 0x80 | 0x100) << "the other spaces as cached";
  EXPECT_EQ(ServerValue(TT_JOB, kJob, "CMM/RenderIntentGray"), "<none>") << "pending";
  EXPECT_EQ(job.GetRenderingIntent(kColorSpaceGray), Shown("kRI_RelColorimetric_XYZ_BPC"));

  // A result of 0 means success. Only after this call do the intent and the field, which have to
  // match each other, appear on the server.
  EXPECT_EQ(BasePropertyAdapter().AcceptChanges(), 0);
  EXPECT_FALSE(Pending(TT_JOB, kJob));
  EXPECT_EQ(ServerValue(TT_JOB, kJob, "CMM/RenderIntentGray"), "1");
  EXPECT_EQ(ServerValue(TT_JOB, kJob, "CMM/BlackPointCompensation"), std::to_string(0x181));
}

TEST_F(Colour, IntentWritesMapTextsToCodesAndBits) {
  const struct {
    const char* text;
    int stored;
    int bits;  // of the CMYK pair, the rest cached as 0
  } cases[] = {
      {"kRI_PERCEPTUAL", 0, 0},
      {"kRI_RELATIVE", 1, 0},
      {"kRI_SATURATED", 2, 0},
      {"kRI_ABSOLUTE", 3, 0},
      {"kRI_ABSOLUTE_PERCEPTUAL", 4, 0},
      {"Relative colorimetric with black point compensation", 1, 0x1},
      {"Absolute colorimetric with black point compensation", 3, 0x1},
      {"kRI_SATURATED_PRESENTATION", 2, 0x1},
      {"kRI_RelColorimetric_XYZ_BPC", 1, 0x40},
  };
  // Starts with both CMYK bits set, so each row shows that the setter clears the pair before it
  // sets at most one of them: plain relative takes 0x41 to 0, the XYZ variant to 0x40.
  SetInt(TT_JOB, kJob, "CMM/BlackPointCompensation", 0x41);
  LogIn();
  for (const auto& c : cases) {
    ColorAdapter& job = Job();
    job.SetRenderingIntent(kColorSpaceCMYK, Shown(c.text));
    EXPECT_EQ(PendingInt("CMM/RenderIntentCMYK"), c.stored) << c.text;
    EXPECT_EQ(PendingInt("CMM/BlackPointCompensation"), c.bits) << c.text;
    EXPECT_EQ(job.GetRenderingIntent(kColorSpaceCMYK), Shown(c.text)) << "reads back: " << c.text;
    // Puts the ticket back to the server's 0x41 for the next row; otherwise a row would start from
    // what the previous one left.
    BasePropertyAdapter().DiscardAllChanges();
  }
  // A text that is not recognised is not refused. Code 0 is what perceptual uses, so passing a key
  // instead of its displayed text selects perceptual without any error.
  Job().SetRenderingIntent(kColorSpaceCMYK, "kRI_RELATIVE");
  EXPECT_EQ(PendingInt("CMM/RenderIntentCMYK"), 0) << "the key is no shown text: no intent";
  EXPECT_EQ(PendingInt("CMM/BlackPointCompensation"), 0) << "both bits cleared";
}

TEST_F(Colour, TwoIntentSettersOnOneAdapterBothReachTheField) {
  LogIn();
  // The reference is kept and Job() is not called again, so there is no new Attach() between the
  // two setters and the second has to build on the field the first one left in the adapter.
  ColorAdapter& job = Job();
  EXPECT_EQ(job.GetCachedBlackPointCompensation(), -1) << "absent";
  job.SetRenderingIntent(kColorSpaceRGB, Shown("kRI_PERCEPTUAL"));
  job.SetDestinationRenderingIntent(Shown("kRI_RelColorimetric_XYZ_BPC"));
  // From -1, every bit set, the RGB setter clears 0x2 and 0x80, then the destination setter clears
  // 0x10 and keeps 0x400. If the second setter started from the stored value again, the RGB bits
  // would come back.
  EXPECT_EQ(PendingInt("CMM/BlackPointCompensation"), ~(0x2 | 0x80 | 0x10)) << "XYZ of the destination stays set";
  EXPECT_EQ(PendingInt("CMM/RenderIntentRGB"), 0);
  EXPECT_EQ(PendingInt("CMM/DestinationRenderintent"), 1);
  EXPECT_EQ(job.GetRenderingIntent(kColorSpaceRGB), Shown("kRI_PERCEPTUAL"));
  // CMYK was not touched: its intent is absent, so 3, and its bit 0x1 is still set, which together
  // show compensated absolute.
  EXPECT_EQ(job.GetRenderingIntent(kColorSpaceCMYK), Shown("Absolute colorimetric with black point compensation"));
}

// A workflow that never stored the field: one intent changed and accepted leaves every other
// space compensated on the server.
TEST_F(Colour, AFirstIntentWriteKeepsTheOtherSpacesCompensated) {
  LogIn();
  ColorAdapter workflow;
  workflow.Attach(TT_WORKFLOW, kWorkflow);
  workflow.SetRenderingIntent(kColorSpaceCMYK, Shown("kRI_RELATIVE"));
  ASSERT_EQ(BasePropertyAdapter().AcceptChanges(), 0);
  // The absent field counts as -1, so clearing CMYK's two bits stores ~0x41, which is -66.
  // Starting from 0 instead would have switched compensation off for the other spaces.
  EXPECT_EQ(ServerValue(TT_WORKFLOW, kWorkflow, "CMM/BlackPointCompensation"), std::to_string(~(0x1 | 0x40)));
  EXPECT_EQ(ServerValue(TT_WORKFLOW, kWorkflow, "CMM/RenderIntentCMYK"), "1");
  // A second adapter reads the accepted ticket, so the answers cannot come from the cache of the
  // adapter that wrote it.
  ColorAdapter reread;
  reread.Attach(TT_WORKFLOW, kWorkflow);
  EXPECT_EQ(reread.GetRenderingIntent(kColorSpaceCMYK), Shown("kRI_RELATIVE"));
  for (const int space : {int{kColorSpaceRGB}, int{kColorSpaceGray}, int{kColorSpaceCLR6}, int{kColorSpaceLab}})
    EXPECT_EQ(reread.GetRenderingIntent(space), Shown("Absolute colorimetric with black point compensation")) << space;
  EXPECT_EQ(reread.GetDestinationRenderingIntent(), Shown("kRI_PERCEPTUAL")) << "BPC of perceptual shows plain";
}

TEST_F(Colour, SpacesWithoutKeysReadEmptyAndWriteNothing) {
  LogIn();
  ColorAdapter& job = Job();
  // Two spaces without intent or reference keys and two numbers out of range, all treated alike.
  // The path starts as "stale" to show that it is emptied and not just skipped.
  for (const int space : {int{kColorSpaceCLR5}, int{kColorSpaceCLR8}, -1, 12}) {
    wxString path = "stale";
    EXPECT_EQ(job.GetReferenceProfile(space, path), "") << space;
    EXPECT_EQ(path, "") << space;
    EXPECT_EQ(job.GetRenderingIntent(space), "") << space;
    job.SetRenderingIntent(space, Shown("kRI_RELATIVE"));
  }
  // Checked once after the loop: a single write by one of the four setter calls would leave the
  // ticket pending.
  EXPECT_FALSE(Pending(TT_JOB, kJob));
}

TEST_F(Colour, SpotColourIntent) {
  SetInt(TT_JOB, 10, "CMM/RenderIntentSpotColor", 0);
  LogIn();
  EXPECT_EQ(Job().GetSpotColorRenderingIntent(), Shown("kRI_ABSOLUTE")) << "absent: 3";
  ColorAdapter stored;
  stored.Attach(TT_JOB, 10);
  // The spot colour codes are read differently: 0 shows as relative here, while in a colour
  // space's intent key 0 is perceptual and 1 relative. The two mappings cannot be shared.
  EXPECT_EQ(stored.GetSpotColorRenderingIntent(), Shown("kRI_RELATIVE"));
  Job().SetSpotColorRenderingIntent(Shown("kRI_ABSOLUTE"));
  EXPECT_EQ(PendingInt("CMM/RenderIntentSpotColor"), 3);
  Job().SetSpotColorRenderingIntent(Shown("Relative colorimetric with black point compensation"));
  // SetRenderingIntent() splits this text into intent 1 and a compensation bit. Spot colours have
  // no such split here, so the combined code 5 is stored in the key itself.
  EXPECT_EQ(PendingInt("CMM/RenderIntentSpotColor"), 5) << "the code as it stands";
}

TEST_F(Colour, IntentChoicesFollowFeatureOne) {
  LogIn();
  const std::vector<wxString> plain{
      Shown("kRI_ABSOLUTE"), Shown("kRI_PERCEPTUAL"), Shown("kRI_SATURATED"), Shown("kRI_ABSOLUTE_PERCEPTUAL"),
      Shown("kRI_RELATIVE"), Shown("Relative colorimetric with black point compensation"),
      Shown("Absolute colorimetric with black point compensation")};
  wxArrayString texts;
  // Shows that the choices are appended; a caller that refills a list has to clear it first, as
  // the later calls in this test do.
  texts.Add("kept");
  Job().PopulateRenderingIntents(texts);
  std::vector<wxString> expected{"kept"};
  expected.insert(expected.end(), plain.begin(), plain.end());
  expected.push_back(Shown("kRI_RelColorimetric_XYZ_BPC"));
  EXPECT_EQ(Texts(texts), expected) << "the seed lists feature 1";

  m_App->DoLogoff();
  // The same kind of list without feature 1, seeded between two sessions. Only the XYZ choice,
  // last in the list, disappears; the other seven keep their order.
  SetNumbers<int>(TT_SUPPORTEDFEATURE, 2, "Feature/ID", {2, 5, 11});
  LogIn();
  texts.Clear();
  Job().PopulateRenderingIntents(texts);
  EXPECT_EQ(Texts(texts), plain);

  texts.Clear();
  Job().PopulateSpotColorRenderingIntents(texts);
  EXPECT_EQ(Texts(texts), (std::vector<wxString>{Shown("kRI_ABSOLUTE"), Shown("kRI_RELATIVE")}));
  texts.Clear();
  Job().PopulateSearchPriorityItems(texts);
  EXPECT_EQ(Texts(texts), (std::vector<wxString>{Shown("kNone"), Shown("kINTERNAL"), Shown("kLAB"), Shown("CMYK"),
                                                  Shown("kSOURCE_FILE")}));
}

// ---- spot colours and destination

TEST_F(Colour, SearchOrderBySortMode) {
  // Modes 1 to 6 are the six orders of the codes 1, 2 and 3, with 0 last in each. Mode 0 and an
  // absent mode behave like mode 6.
  const struct {
    std::optional<int> mode;
    std::vector<int> order;
  } cases[] = {
      {1, {1, 2, 3, 0}}, {2, {1, 3, 2, 0}}, {3, {2, 1, 3, 0}}, {4, {2, 3, 1, 0}},
      {5, {3, 1, 2, 0}}, {6, {3, 2, 1, 0}}, {0, {3, 2, 1, 0}}, {std::nullopt, {3, 2, 1, 0}},
  };
  int job = 10;
  for (const auto& c : cases) {
    if (c.mode) SetInt(TT_JOB, job, "Workflow/SpotColorSortMode", *c.mode);
    ++job;
  }
  // The job number is now 18, one past the eight cases. It gets a sort mode as well as a list of
  // its own, to show which of the two counts.
  SetInt(TT_JOB, job, "Workflow/SpotColorSortMode", 1);
  SetNumbers<int>(TT_JOB, job, "Workflow/SearchPriority", {0, -1, 7});
  LogIn();
  job = 10;
  for (const auto& c : cases) {
    ColorAdapter adapter;
    adapter.Attach(TT_JOB, job++);
    wxVector<int> order;
    wxArrayString texts;
    adapter.GetSpotColorSearchOrder(order, texts);
    EXPECT_EQ(std::vector<int>(order.begin(), order.end()), c.order) << "job " << job - 1;
  }
  ColorAdapter stored;
  stored.Attach(TT_JOB, job);
  wxVector<int> order;
  wxArrayString texts;
  stored.GetSpotColorSearchOrder(order, texts);
  EXPECT_EQ(std::vector<int>(order.begin(), order.end()), (std::vector<int>{0, -1, 7})) << "the stored list wins";
  // Code -1 is a valid entry shown as none. The unknown 7 keeps its place with an empty text, so
  // codes and texts stay in step.
  EXPECT_EQ(Texts(texts), (std::vector<wxString>{Shown("kSOURCE_FILE"), Shown("kNone"), ""}));

  order.clear();
  texts.Clear();
  Job().GetSpotColorSearchOrder(order, texts);
  // Read against the order {3, 2, 1, 0}, this gives the meaning of the codes: 3 is CMYK, 2 is LAB,
  // 1 is internal and 0 is the source file.
  EXPECT_EQ(Texts(texts), (std::vector<wxString>{Shown("CMYK"), Shown("kLAB"), Shown("kINTERNAL"), Shown("kSOURCE_FILE")}));

  wxVector<int> written;
  for (const int code : {2, 0}) written.push_back(code);
  Job().SetSearchPriority(written);
  // The order still holds four codes from the previous call and ends with two, so the call
  // replaces it.
  Job().GetSpotColorSearchOrder(order, texts);
  EXPECT_EQ(std::vector<int>(order.begin(), order.end()), (std::vector<int>{2, 0})) << "pending list read back";
}

TEST_F(Colour, DestinationProfileFromTheShownText) {
  SetText(TT_JOB, kJob, "CMM/DestinationProfile", "$(PAPER)/Glossy/Photo.icc");
  LogIn();
  wxString path;
  EXPECT_EQ(Job().GetDestinationProfile(path), "Photo.icc");
  EXPECT_EQ(path, "$(PAPER)/Glossy/Photo.icc");
  // Two displayed texts are translated back: none becomes an empty text, and the media profile
  // choice becomes its fixed English key. Anything else is stored exactly as given, including the
  // key "kNone" itself and a text with a trailing blank.
  const struct {
    wxString text;
    const char* stored;
  } cases[] = {
      {Shown("kNone"), "''"},
      {Shown("Use media profile"), "'Use media profile'"},
      {"kNone", "'kNone'"},
      {"Keine ", "'Keine '"},
      {"Own.icc", "'Own.icc'"},
  };
  for (const auto& c : cases) {
    Job().SetDestinationProfile(c.text);
    EXPECT_TRUE(Pending(TT_JOB, kJob));
    BasePropertyAdapter().AcceptChanges();
    EXPECT_EQ(ServerValue(TT_JOB, kJob, "CMM/DestinationProfile"), c.stored) << c.text;
  }
}

TEST_F(Colour, SpotColourTableAndDefaults) {
  SetText(TT_WORKFLOW, kWorkflow, "Workflow/SpotColorTable", "$(SPOTCOLORTABLE)/Corporate.bct");
  LogIn();
  ColorAdapter workflow;
  workflow.Attach(TT_WORKFLOW, kWorkflow);
  wxString path;
  // The return value is the part after the last '/', for display; the out parameter keeps the
  // whole stored path with its placeholder.
  EXPECT_EQ(workflow.GetSpotColorTable(path), "Corporate.bct");
  EXPECT_EQ(path, "$(SPOTCOLORTABLE)/Corporate.bct");
  workflow.SetSpotColorTable("Basic.bct", true);
  EXPECT_EQ(workflow.GetSpotColorTablePath(), "Basic.bct") << "the preset flag writes the workflow too";
  EXPECT_EQ(workflow.GetSpotColorTable(path), "Basic.bct") << "no '/': the whole text";
  EXPECT_EQ(workflow.GetDefaultSpotColorCyan(), 0);
  // The defaults of the four inks when nothing is stored are 0, 50, 100 and 0, so an absent key
  // does not simply mean 0.
  EXPECT_EQ(workflow.GetDefaultSpotColorMagenta(), 50);
  EXPECT_EQ(workflow.GetDefaultSpotColorYellow(), 100);
  EXPECT_EQ(workflow.GetDefaultSpotColorBlack(), 0);
  workflow.SetDefaultSpotColorBlack(20);
  EXPECT_EQ(workflow.GetDefaultSpotColorBlack(), 20);
  EXPECT_FALSE(workflow.IsReplaceSpotAction()) << "absent: -1";
  workflow.SetReplaceSpotAction(1);
  EXPECT_TRUE(workflow.IsReplaceSpotAction());
}

// ---- other keys

TEST_F(Colour, AbsentKeysGiveTheirDefaults) {
  // The fallback depends on the key: -1, 0 or 100. A caller that tests for "not 0" would take an
  // absent GetSolidBlack() or IsColorAdjustmentActive() as on.
  LogIn();
  ColorAdapter& job = Job();
  EXPECT_EQ(job.IsColorAdjustmentActive(), -1);
  EXPECT_FALSE(job.IsColorManagementActive());
  EXPECT_FALSE(job.IsUseEmbeddedProfileDestination());
  EXPECT_EQ(job.IsUseEmbeddedProfileSource(), 0);
  EXPECT_EQ(job.IsUseFullGamut(), 0);
  EXPECT_FALSE(job.IsUseGrayVariation());
  EXPECT_EQ(job.GetSolidBlack(), -1);
  EXPECT_EQ(job.GetSolidBlackLimit(), 100);
  EXPECT_EQ(job.GetPhotometric(), -1);
  EXPECT_EQ(job.GetLightingCondition(), 0);
  // Output handling differs as well: the white point vector is left as it was when the key is
  // absent, while the name, id and path below are overwritten with "" and -1.
  std::vector<double> white{9};
  EXPECT_FALSE(job.GetWhitePointValues(white));
  EXPECT_EQ(white, std::vector<double>{9});
  wxString name = "stale";
  int id = 5;
  job.GetColorManagementPreset(name, id);
  EXPECT_EQ(name, "");
  EXPECT_EQ(id, -1);
  wxString path = "stale";
  EXPECT_EQ(job.GetLabCorrectionProfile(path), "");
  EXPECT_EQ(path, "");
}

TEST_F(Colour, StoredKeysReadAndWriteBack) {
  SetInt(TT_JOB, kJob, "CMM/UseGrayVariation", 2);
  SetInt(TT_JOB, kJob, "ColorAdjustment/PresetID", 4);
  SetText(TT_JOB, kJob, "ColorAdjustment/PresetName", "Warm");
  SetNumbers<double>(TT_JOB, kJob, "CMM/ChromaticAdaptation/WhitePointValues", {96.4, 100, 82.5});
  SetText(TT_JOB, kJob, "CMM/Spotcolor_LabCorrection", "a/b/c.icc");
  LogIn();
  ColorAdapter& job = Job();
  // Two kinds of truth test: for the gray variation only 1 is on, so 2 is off, whereas colour
  // management further down counts 2 as active.
  EXPECT_FALSE(job.IsUseGrayVariation()) << "only 1 is on";
  job.SetUseGrayVariation(true);
  EXPECT_EQ(PendingInt("CMM/UseGrayVariation"), 1);
  wxString name;
  int id = 0;
  job.GetColorAdjustmentPreset(name, id);
  EXPECT_EQ(name, "Warm");
  EXPECT_EQ(id, 4);
  // The stored values go behind the 1 already there, so a vector used twice without clearing grows
  // to hold both sets.
  std::vector<double> white{1};
  EXPECT_TRUE(job.GetWhitePointValues(white));
  EXPECT_EQ(white, (std::vector<double>{1, 96.4, 100, 82.5})) << "appended";
  wxString path;
  EXPECT_EQ(job.GetSpotColorLabCorrection(path), "c.icc");
  EXPECT_EQ(path, "a/b/c.icc");
  job.SetColorManagementActive(0);
  EXPECT_FALSE(job.IsColorManagementActive());
  job.SetColorManagementActive(2);
  EXPECT_TRUE(job.IsColorManagementActive());
}

TEST_F(Colour, AdjustmentsOnTheTicketOrThePresetView) {
  SetInt(TT_JOB, kJob, "ColorAdjustment/Brightness", 12);
  SetInt(TT_WORKFLOW, kWorkflow, "ColorAdjustment/Brightness", -7);
  SetInt(TT_WORKFLOW, kWorkflow, "ColorAdjustment/ControlStrip", 2);
  LogIn();
  ColorAdapter& job = Job();
  // The flag chooses between the adapter's own ticket and a second, separately attached preset
  // view. While that view has no ticket the answer is 0; it does not fall back to the 12 stored in
  // the job.
  EXPECT_EQ(job.GetBrightness(true), 0) << "the preset view is not attached";
  EXPECT_EQ(job.GetPresetAdapter().AttachAndGetId(TT_WORKFLOW, kWorkflow), kWorkflow);
  EXPECT_EQ(job.GetBrightness(false), 12);
  EXPECT_EQ(job.GetBrightness(true), -7);
  EXPECT_EQ(job.GetControlStrip(true), 2);
  EXPECT_EQ(job.GetControlStrip(false), 0);
  // One write to each side: the saturation goes to the workflow behind the preset view, the cyan
  // correction to the job. Each is then read from the other side or from the server to show that
  // they do not mix.
  job.SetSaturation(30, true);
  job.SetCyanCorrection(-5, false);
  EXPECT_EQ(job.GetSaturation(true), 30);
  EXPECT_EQ(job.GetSaturation(false), 0);
  EXPECT_EQ(job.GetCyanCorrection(false), -5);
  EXPECT_TRUE(Pending(TT_WORKFLOW, kWorkflow));
  EXPECT_EQ(ServerValue(TT_WORKFLOW, kWorkflow, "ColorAdjustment/Saturation"), "<none>");
  // A single accept sends the changes of both tickets, since they share the pending store.
  BasePropertyAdapter().AcceptChanges();
  EXPECT_EQ(ServerValue(TT_WORKFLOW, kWorkflow, "ColorAdjustment/Saturation"), "30");
  EXPECT_EQ(ServerValue(TT_JOB, kJob, "ColorAdjustment/Correction/Cyan"), "-5");

  // A negative id is not kept: the view gets a new temporary id, and the caller has to go on with
  // the returned one.
  const int fresh = job.GetPresetAdapter().AttachAndGetId(TT_WORKFLOW, -4);
  EXPECT_NE(fresh, -4);
  EXPECT_EQ(job.GetPresetAdapter().GetTicketId(), fresh) << "a temporary id";
}

// ---- colour management switch and the verification strips

TEST_F(Colour, SwitchingColourManagementResetsGeneratedStrips) {
  // A strip counts as generated when its text is absent, the English text or its translation, and
  // the comparison minds the case. So the lower-case text in the third row is left alone, as is
  // "Measured.txt" in the second, and the two strips of a job are judged separately.
  const struct {
    std::optional<std::string> strip1, strip2;
    bool reset1, reset2;
  } cases[] = {
      {"Generate from reference profile", "Aus Referenzprofil erzeugen", true, true},
      {std::nullopt, "Measured.txt", true, false},
      {"generate from reference profile", std::nullopt, false, true},
  };
  // Switching on and switching off both reset the strips. The seeding is inside this loop because
  // the first pass has already accepted "None" over some of the texts.
  for (const int value : {1, 0}) {
    int job = 20;
    for (const auto& c : cases) {
      if (c.strip1) SetText(TT_JOB, job, "Workflow/Verify/CharacterizationData", *c.strip1);
      if (c.strip2) SetText(TT_JOB, job, "Workflow/Verify/CharacterizationData2", *c.strip2);
      ++job;
    }
    LogIn();
    job = 20;
    for (const auto& c : cases) {
      SCOPED_TRACE("job " + std::to_string(job) + " value " + std::to_string(value));
      ColorAdapter adapter;
      adapter.Attach(TT_JOB, job);
      adapter.SetColorManagementActive(value);
      BasePropertyAdapter().AcceptChanges();
      EXPECT_EQ(ServerValue(TT_JOB, job, "CMM/Active"), std::to_string(value));
      EXPECT_EQ(ServerValue(TT_JOB, job, "Workflow/Verify/MeasurementWorkflow"), c.reset1 ? "0" : "<none>") << "not written";
      EXPECT_EQ(ServerValue(TT_JOB, job, "Workflow/Verify/MeasurementWorkflow2"), c.reset2 ? "0" : "<none>") << "not written";
      if (c.reset1) {
        EXPECT_EQ(ServerValue(TT_JOB, job, "Workflow/Verify/CharacterizationData"), "'None'");
      }
      if (c.reset2) {
        EXPECT_EQ(ServerValue(TT_JOB, job, "Workflow/Verify/CharacterizationData2"), "'None'");
      }
      ++job;
    }
    m_App->DoLogoff();
  }
}

// ---- the server's lists

TEST_F(Colour, ResourceListsAppendNamesAndPathsPairwise) {
  // The built-in grayscale files are left out by file name, whatever folder they are in or if they
  // have none. "Grayscale_neutral.3cc" stays because its capital letter makes it a different name.
  SetTexts(TT_SYSTEM, 1, "System/Linearisation/LAB",
           {"x/grayscale_neutral.3cc", "x/own.3cc", "x/Grayscale_neutral.3cc", "grayscale_coolblack.3cc",
            "y/grayscale_very_warmblack.3cc"});
  // The middle entry ends in '/', so its file name is empty. It has to be skipped in names and
  // paths alike, or later names would point to the wrong path.
  SetTexts(TT_SYSTEM, 1, "System/ReferenceProfile/CLR7", {"$(REFPROFILES)/Seven.icc", "$(REFPROFILES)/", "Bare.icc"});
  SetTexts(TT_SYSTEM, 1, "System/Linearisation/Plate", {"$(LIN_LAB)/Plate.3cc", "$(LIN_LAB)/Flexo.3cc"});
  LogIn();
  ColorAdapter& job = Job();
  wxArrayString names, paths;
  job.GetLabCorrections(names, paths);
  EXPECT_EQ(Texts(names), (std::vector<wxString>{"own.3cc", "Grayscale_neutral.3cc"})) << "exact comparison";
  EXPECT_EQ(Texts(paths), (std::vector<wxString>{"x/own.3cc", "x/Grayscale_neutral.3cc"}));

  names.Clear();
  paths.Clear();
  job.GetReferenceProfiles(kColorSpaceCLR7, names, paths);
  EXPECT_EQ(Texts(names), (std::vector<wxString>{"Seven.icc", "Bare.icc"})) << "a folder entry names nothing";
  EXPECT_EQ(Texts(paths), (std::vector<wxString>{"$(REFPROFILES)/Seven.icc", "Bare.icc"}));
  job.GetReferenceProfiles(kColorSpaceCMYK, names, paths);
  // Two entries from before plus two for CMYK. Space 12 then adds nothing, so the count stays at
  // 4.
  EXPECT_EQ(names.size(), 4u) << "appended";
  job.GetReferenceProfiles(12, names, paths);
  EXPECT_EQ(names.size(), 4u);

  names.Clear();
  paths.Clear();
  // Pre-filled lists show that new entries go behind the caller's in both arrays, so that one
  // index still finds a name and its path.
  names.Add("caller's name");
  paths.Add("caller's path");
  job.GetPlateCompensationProfiles(names, paths);
  EXPECT_EQ(Texts(names), (std::vector<wxString>{"caller's name", "Plate.3cc", "Flexo.3cc"}));
  EXPECT_EQ(Texts(paths), (std::vector<wxString>{"caller's path", "$(LIN_LAB)/Plate.3cc", "$(LIN_LAB)/Flexo.3cc"}))
      << "still in step with the names";
  names.Clear();
  paths.Clear();
  names.Add("caller's table");
  paths.Add("caller's table path");
  job.GetSystemSpotColorTables(names, paths);
  EXPECT_EQ(Texts(names), (std::vector<wxString>{"caller's table", "Basic.bct", "Corporate.bct"}));
  EXPECT_EQ(paths.size(), names.size());
  EXPECT_EQ(paths[2], "$(SPOTCOLORTABLE)/Corporate.bct");

  // Only the names are cleared, because the next call fills no paths.
  names.Clear();
  job.GetSpotColorLinearisations(names);
  EXPECT_EQ(Texts(names), std::vector<wxString>{"Spot.3cc"});
}

TEST(WxStringToUtf8, KeepsNonAsciiText) {
  // The two letters become the byte pairs C3 A4 and C3 84. A hex escape takes in as many hex
  // digits as follow, and the "t" after \xa4 is none, so the literal does not need to be split
  // there.
  EXPECT_EQ(WxStringToUtf8(wxString::FromUTF8("Sättigung/Ä")), "S\xc3\xa4ttigung/\xc3\x84");
  EXPECT_EQ(WxStringToUtf8(wxString()), "");
}

}  // namespace

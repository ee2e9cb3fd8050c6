// Preview settings, the server's resource folders and lists, and the UPDL switch, through the
// model against the seeded server.
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "Adapter/TicketTypes.h"
#include "ServerFamiliesFixture.h"

namespace {

// Checks preview settings, resource folders, resource lists and the UPDL switch by preparing the
// server's system tickets, starting the model and comparing what its getters return. Preview
// settings and lists are kept under system ticket 1, folders and the UPDL switch under system
// ticket 0. Keys are set or removed before the model starts. Two tables of member-function
// pointers drive the folder and list tests, each walked once to seed and once to read. Pending
// changes matter in opposite ways: the preview getters must show them, the folder and list getters
// must ignore them.
class ModelResources : public ServerFamiliesFixture {};

// ---- preview

TEST_F(ModelResources, PreviewSettingsStayPendingUntilAccepted) {
  StartModel();
  IModel& model = *m_Model;
  EXPECT_EQ(model.GetPreviewMode(), 1);
  EXPECT_DOUBLE_EQ(model.GetPreviewResolution(), 72.5);
  EXPECT_EQ(model.GetPreviewQuality(), 2);

  model.SetPreviewMode(0);
  model.SetPreviewResolution(150.25);
  model.SetPreviewQuality(3);
  EXPECT_EQ(model.GetPreviewMode(), 0);
  EXPECT_DOUBLE_EQ(model.GetPreviewResolution(), 150.25);
  EXPECT_EQ(model.GetPreviewQuality(), 3);
  // The getters already return the new values while the server still holds the seeded ones, which
  // proves that the setters merely queue a change.
  EXPECT_EQ(ServerValue(TT_SYSTEM, 1, "System/PreviewMode"), "1");
  EXPECT_EQ(ServerValue(TT_SYSTEM, 1, "System/PreviewResolution"), "72.5");

  // The flush carries the queued values to the server. 72.5 and 150.25 are exact in binary, so
  // comparing them as text involves no rounding.
  EXPECT_EQ(m_Model->FlushServerInfoChanges(), 0u);
  EXPECT_EQ(ServerValue(TT_SYSTEM, 1, "System/PreviewMode"), "0");
  EXPECT_EQ(ServerValue(TT_SYSTEM, 1, "System/PreviewResolution"), "150.25");
  EXPECT_EQ(ServerValue(TT_SYSTEM, 1, "System/PreviewQuality"), "3");
  EXPECT_EQ(model.GetPreviewQuality(), 3);
}

TEST_F(ModelResources, PreviewDefaultsOnAServerWithoutThem) {
  RemoveKey(TT_SYSTEM, 1, "System/PreviewMode");
  RemoveKey(TT_SYSTEM, 1, "System/PreviewResolution");
  RemoveKey(TT_SYSTEM, 1, "System/PreviewQuality");
  StartModel();
  EXPECT_EQ(m_Model->GetPreviewMode(), 0);
  EXPECT_DOUBLE_EQ(m_Model->GetPreviewResolution(), 0.0);
  // Quality falls back to 1, the lowest of the offered choices, not to 0 as mode and resolution
  // do.
  EXPECT_EQ(m_Model->GetPreviewQuality(), 1) << "low quality when the server does not say";
}

TEST_F(ModelResources, QualityChoicesAreAppendedTranslated) {
  Translate("Low", "Niedrig");
  Translate("kMedium", "Mittel");
  Translate("High", "Hoch");
  StartModelLoggedOut();
  std::vector<wxString> names;
  std::vector<int> values;
  m_Model->GetPreviewQualityChoices(names, values);
  // The second call on the same vectors shows that the method appends and does not clear. Both
  // vectors grow in step to six entries, so an index still pairs a name with its value.
  m_Model->GetPreviewQualityChoices(names, values);
  EXPECT_EQ(names, (std::vector<wxString>{"Niedrig", "Mittel", "Hoch", "Niedrig", "Mittel", "Hoch"}));
  EXPECT_EQ(values, (std::vector<int>{1, 2, 3, 1, 2, 3}));
}

// ---- resource folders and lists

using FolderRead = wxString (IModel::*)();
using ListRead = wxArrayString (IModel::*)();

// Each folder's key, the server's macro value and the folder it names.
const std::tuple<FolderRead, const char*, const char*, const char*> kFolders[] = {
    {&IModel::GetReferenceProfilesPath, "System/Folders/ReferenceProfiles", "$(TEMP)", "Temp"},
    {&IModel::GetSpotColorTablePath, "System/Folders/SpotcolorTable", "$(OUTPUT)", "Output"},
    {&IModel::GetLabLinearisationPath, "System/Folders/Linearisation/LAB", "$(PREVIEW)", "Preview"},
    {&IModel::GetSpotColorLinearisationPath, "System/Folders/Linearisation/SpotColor", "$(THUMBNAIL)", "Thumbnail"},
    {&IModel::GetVisualLinearisationPath, "System/Folders/Linearisation/Visual", "$(LOGO)", "Logo"},
    {&IModel::GetSPTPath, "System/Folders/SPT", "$(ENVIRONMENTS)", "Environments"},
    {&IModel::GetPaperProfilesPath, "System/Folders/PaperProfiles", "$(UPLOADJOB)", "UploadJob"},
};

TEST_F(ModelResources, FoldersAreTheServersResolvedValuesWhateverIsPending) {
  for (const auto& [read, key, macro, folder] : kFolders) SetText(TT_SYSTEM, 0, key, macro);
  StartModel();
  // Each row has its own macro, so a getter that read a neighbour's key would end in the wrong
  // folder.
  for (const auto& [read, key, macro, folder] : kFolders) {
    PendingText(TT_SYSTEM, 0, key, "/pending/elsewhere");
    const wxString path = (m_Model.get()->*read)();
    // The root in front of the folder is not fixed here, so the test checks two things: the macro
    // is gone and the path ends as expected, for example "$(LOGO)" in "/Logo".
    EXPECT_FALSE(path.StartsWith("$(")) << key << ": " << path;
    EXPECT_TRUE(path.EndsWith(std::string("/") + folder)) << key << ": " << path;
  }
}

TEST_F(ModelResources, AFolderWithoutAMacroOrWithoutAValue) {
  // A value without a macro must come back unchanged, and a missing key must give an empty path.
  SetText(TT_SYSTEM, 0, "System/Folders/SPT", "/srv/screens");
  RemoveKey(TT_SYSTEM, 0, "System/Folders/PaperProfiles");
  StartModel();
  EXPECT_EQ(m_Model->GetSPTPath(), "/srv/screens");
  EXPECT_EQ(m_Model->GetPaperProfilesPath(), "");
}

using Entries = std::vector<std::string>;

// Each list's key and the server's entries, in order.
const std::tuple<ListRead, const char*, Entries> kLists[] = {
    {&IModel::GetLabReferenceProfiles, "System/ReferenceProfile/LAB", {"$(TEMP)/Lab_D50.icc"}},
    {&IModel::GetCMYKReferenceProfileList, "System/ReferenceProfile/CMYK", {"$(TEMP)/Coated.icc", "/srv/Uncoated.icc"}},
    {&IModel::GetRGBReferenceProfileList, "System/ReferenceProfile/RGB", {"/srv/sRGB.icc", "$(TEMP)/AdobeRGB.icc"}},
    {&IModel::GetGrayReferenceProfileList, "System/ReferenceProfile/GRAY", {"$(TEMP)/Gray.icc"}},
    {&IModel::GetSpotColorTables, "System/SpotcolorTable", {"$(OUTPUT)/Basic.bct", "$(OUTPUT)/Corporate.bct"}},
    {&IModel::GetLabLinearisations, "System/Linearisation/LAB", {"$(PREVIEW)/Gloss.3cc", "$(PREVIEW)/Matte.3cc"}},
    {&IModel::GetVisualLinearisationList, "System/Linearisation/Visual", {"$(LOGO)/Gloss.vcc", "$(LOGO)/Matte.vpc"}},
    {&IModel::GetPlateLinearisations, "System/Linearisation/Plate", {"$(PREVIEW)/Plate.3cc"}},
    {&IModel::GetScreenings, "System/Screening", {"$(ENVIRONMENTS)/Stochastic.spt", "/srv/AM150.spt", "$(ENVIRONMENTS)/FM.spt"}},
};

// The end an entry has once its macro is resolved: the macro's folder and the rest; a plain
// path as it is.
std::string ResolvedEnd(const std::string& entry) {
  static const std::map<std::string, std::string> folders{
      {"TEMP", "Temp"}, {"OUTPUT", "Output"}, {"PREVIEW", "Preview"}, {"LOGO", "Logo"}, {"ENVIRONMENTS", "Environments"}};
  // For "$(TEMP)/Lab_D50.icc" the bracket closes at index 6, so the macro name is the 4 characters
  // from index 2, "TEMP", and the result is "/Temp/Lab_D50.icc".
  const auto close = entry.find(')');
  if (entry.rfind("$(", 0) != 0 || close == std::string::npos) return entry;
  // at() throws for a macro that is not in the map above, so a new macro in kLists needs an entry
  // there too.
  return "/" + folders.at(entry.substr(2, close - 2)) + entry.substr(close + 1);
}

TEST_F(ModelResources, ListsAreTheServersInOrderWhateverIsPending) {
  for (const auto& [read, key, entries] : kLists) SetTexts(TT_SYSTEM, 1, key, entries);
  StartModel();
  for (const auto& [read, key, entries] : kLists) {
    PendingText(TT_SYSTEM, 1, key, "/pending/other.icc");
    const wxArrayString list = (m_Model.get()->*read)();
    // A fatal check, because the loop below indexes the list by the number of expected entries.
    ASSERT_EQ(list.size(), entries.size()) << key;
    for (size_t i = 0; i < entries.size(); ++i) {
      const std::string entry = list[i].utf8_string();
      EXPECT_FALSE(entry.rfind("$(", 0) == 0) << key << ": " << entry;
      EXPECT_TRUE(entry.ends_with(ResolvedEnd(entries[i]))) << key << ": " << entry;
    }
  }
}

TEST_F(ModelResources, AListTheServerDoesNotHoldIsEmpty) {
  RemoveKey(TT_SYSTEM, 1, "System/Screening");
  StartModel();
  EXPECT_TRUE(m_Model->GetScreenings().empty());
}

// ---- UPDL

class UpdlInstalled : public ModelResources, public ::testing::WithParamInterface<std::tuple<std::optional<int>, bool>> {};

TEST_P(UpdlInstalled, OnlyAPositiveValueCounts) {
  const auto& [value, installed] = GetParam();
  // An empty optional stands for a server without the key.
  if (value)
    SetInt(TT_SYSTEM, 0, "System/UpdlInstalled", *value);
  else
    RemoveKey(TT_SYSTEM, 0, "System/UpdlInstalled");
  StartModel();
  EXPECT_EQ(m_Model->GetUpdlInstalled(), installed);
}

// The cases are a missing key, 0, 1 and 3; the 3 shows that the getter does not test for exactly
// 1.
INSTANTIATE_TEST_SUITE_P(Values, UpdlInstalled,
                         ::testing::Values(std::make_tuple(std::optional<int>{}, false), std::make_tuple(0, false),
                                           std::make_tuple(1, true), std::make_tuple(3, true)));

// ---- no session

TEST_F(ModelResources, WithoutASessionEveryReadGivesItsDefault) {
  StartModelLoggedOut();
  // The defaults match those of a server that lacks the keys: mode 0, quality 1, resolution 0.0.
  EXPECT_EQ(m_Model->GetPreviewMode(), 0);
  EXPECT_EQ(m_Model->GetPreviewQuality(), 1);
  EXPECT_DOUBLE_EQ(m_Model->GetPreviewResolution(), 0.0);
  EXPECT_EQ(m_Model->GetReferenceProfilesPath(), "");
  EXPECT_EQ(m_Model->GetPaperProfilesPath(), "");
  EXPECT_TRUE(m_Model->GetCMYKReferenceProfileList().empty());
  EXPECT_TRUE(m_Model->GetScreenings().empty());
  EXPECT_FALSE(m_Model->GetUpdlInstalled());
  EXPECT_EQ(m_Model->GetCreatePrinterStatus(), 0);
}

}  // namespace

/*
 * Drives the controls made by GetAnalyticControlFactory with hand-made wx events and checks two
 * things: what reached the analytics record, and whether the page's own handler still ran. The
 * fixture shows a frame, counts the button, check box and choice events that arrive at its panel,
 * and starts with the analytics stopped and the record empty. Reports reach the record
 * asynchronously, so the tests wait through OnlyEvent or WaitForEvents before they read it. A
 * message catalogue built in memory supplies the translation for the choice test, and the last
 * test shows that a colour picker, a label and a radio button report nothing.
 */
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/radiobut.h>
#include <wx/translation.h>

#include "CustomControl/AnalyticControls.h"
#include "CustomControl/AnalyticsManager.h"
#include "CustomControl/AnalyticsNames.h"
#include "CustomControl/ColorPicker.h"
#include "CustomControl/EllipsizedRadioButton.h"
#include "CustomControl/Labels.h"
#include "NelbyAnalytics/NelbyAnalyticsRecord.h"
#include "UiTestSupport.h"

namespace {

namespace rec = NelbyAnalytics::record;
using Properties = std::map<wxString, wxString>;
using Tags = std::vector<wxString>;

class AnalyticControls : public ::testing::Test {
 protected:
  void SetUp() override {
    // Shutdown comes before Clear, so that a worker left over from an earlier test can't add to
    // the record after it has been emptied.
    AnalyticsManager::Shutdown();
    rec::Clear();
    m_frame.Show();
    // These handlers don't call Skip, so the event ends at the panel. A count of 1 means that the
    // control's own handler let the event travel up to its parent.
    m_frame.Panel()->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { ++m_pageHandled; });
    m_frame.Panel()->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { ++m_pageHandled; });
    m_frame.Panel()->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { ++m_pageHandled; });
  }
  void TearDown() override {
    AnalyticsManager::Shutdown();
    rec::Clear();
  }

  // The one event the stand-in received.
  rec::Call OnlyEvent() {
    // The long wait returns once the first event is in; the short one is expected to run out,
    // which shows that no duplicate followed. With no event the check fails and a default Call is
    // returned, so the caller's comparisons fail too instead of reading from an empty vector.
    EXPECT_TRUE(rec::WaitForEvents(1, 5000));
    EXPECT_FALSE(rec::WaitForEvents(2, 100));
    const std::vector<rec::Call> events = rec::Events();
    return events.empty() ? rec::Call() : events.front();
  }

  uitest::TestFrame m_frame;
  int m_pageHandled = 0;
};

// The function runs inside the test, when the frame and its panel exist. The label becomes the
// ending of the test's name, so it must be unique and free of blanks and punctuation.
struct ButtonCase {
  const char* label;
  std::function<wxWindow*(wxWindow*)> make;
};

class AnalyticButton : public AnalyticControls, public ::testing::WithParamInterface<ButtonCase> {};

// A click in a shown window reaches the analytics library; the page still sees the click.
TEST_P(AnalyticButton, ReportsAClickAndLetsThePageHandleIt) {
  wxWindow* const button = GetParam().make(m_frame.Panel());
  uitest::SendButtonClick(button);
  const rec::Call event = OnlyEvent();
  EXPECT_EQ(event.eventName, "Save Preset");
  EXPECT_EQ(event.properties, Properties());
  EXPECT_EQ(event.tags, (Tags{"click", "button"}));
  EXPECT_EQ(m_pageHandled, 1);
  EXPECT_EQ(rec::Calls().front().function, "Initialize") << "the first report started the analytics";
}

// Built at the first call, inside a running test, because a wxBitmap needs the toolkit to be up;
// an object at namespace scope would be constructed before that.
const wxBitmap& Image() {
  static const wxBitmap image(12, 12);
  return image;
}

// The three makers hand over the same text constant, so one set of expectations fits them all.
INSTANTIATE_TEST_SUITE_P(
    Buttons, AnalyticButton,
    ::testing::Values(ButtonCase{"Flat",
                                 [](wxWindow* parent) {
                                   return GetAnalyticControlFactory()->CreateFlatButton(
                                       parent, wxID_ANY, "Save", wxDefaultPosition, wxDefaultSize, kAnalyticsSavePreset);
                                 }},
                      ButtonCase{"Image",
                                 [](wxWindow* parent) {
                                   return GetAnalyticControlFactory()->CreateImageButton(
                                       parent, wxID_ANY, Image(), Image(), Image(), wxDefaultPosition, wxDefaultSize,
                                       "Save", kAnalyticsSavePreset);
                                 }},
                      ButtonCase{"Colored",
                                 [](wxWindow* parent) {
                                   return GetAnalyticControlFactory()->CreateColoredFlatButton(
                                       parent, wxID_ANY, "Save", wxDefaultPosition, wxDefaultSize, kAnalyticsSavePreset);
                                 }}),
    [](const auto& info) { return std::string(info.param.label); });

// Sends the event a click would cause without changing the box itself. The state reported for
// value 1 therefore has to come from the event's int, since the box stays unchecked.
void SendCheck(wxCheckBox* box, int value) {
  wxCommandEvent event(wxEVT_CHECKBOX, box->GetId());
  event.SetEventObject(box);
  event.SetInt(value);
  box->ProcessWindowEvent(event);
}

TEST_F(AnalyticControls, CheckBoxesReportTheirStateAndAThirdStateCountsAsChecked) {
  IControlFactory* const factory = GetAnalyticControlFactory();
  wxCheckBox* const boxes[] = {
      factory->CreateCheckBox(m_frame.Panel(), wxID_ANY, "Sort Copies", wxDefaultPosition, wxDefaultSize,
                              wxCHK_3STATE, wxDefaultValidator, wxCheckBoxNameStr, kAnalyticsPrinterPrintSettingsSortCopies),
      factory->CreateEllipsizedCheckBox(m_frame.Panel(), wxID_ANY, "Sort Copies", wxDefaultPosition, wxDefaultSize,
                                        wxCHK_3STATE, wxDefaultValidator, wxCheckBoxNameStr,
                                        kAnalyticsPrinterPrintSettingsSortCopies)};
  for (wxCheckBox* box : boxes) {
    // The values are wx's checked (1), unchecked (0) and undetermined (2). As 2 must give "true",
    // the rule is "not zero", not "equal to 1".
    for (const auto& [value, selected] : {std::pair{1, "true"}, std::pair{0, "false"}, std::pair{2, "true"}}) {
      // OnlyEvent expects a single event in the record, so each round starts from an empty one.
      rec::Clear();
      m_pageHandled = 0;
      SendCheck(box, value);
      const rec::Call event = OnlyEvent();
      EXPECT_EQ(event.eventName, "Sort Copies");
      EXPECT_EQ(event.properties,
                (Properties{{"Tab", "Printer"}, {"Pane", "Print Settings"}, {"selected", selected}}));
      EXPECT_EQ(event.tags, (Tags{"checkBox"}));
      EXPECT_EQ(m_pageHandled, 1);
    }
  }
}

// A message catalogue held in memory: the header entry and one translation.
std::vector<char> MessageCatalogue(const std::string& original, const std::string& translated) {
  // The layout is that of a gettext MO file. The entry with the empty original is its header,
  // which tells the reader the charset of the translations.
  const std::vector<std::pair<std::string, std::string>> entries = {
      {"", "Content-Type: text/plain; charset=UTF-8\n"}, {original, translated}};
  const std::uint32_t count = static_cast<std::uint32_t>(entries.size());
  // Offsets count bytes from the start of the data. The header is 7 numbers of 4 bytes, so the
  // originals table starts at 28; with 2 entries of 8 bytes the translations table starts at 44
  // and the strings at 60.
  const std::uint32_t originals = 28;
  const std::uint32_t translations = originals + 8 * count;
  std::uint32_t text = translations + 8 * count;
  std::vector<std::uint32_t> header = {0x950412de, 0, count, originals, translations, 0, 0};
  std::vector<std::uint32_t> tables;
  std::string strings;
  // The first pass writes the originals, the second the translations, so the tables follow each
  // other as the header says. Each entry is a length without the closing zero and an offset.
  // "Composite" gets 9 and 61, after the empty string's zero at 60; the header text gets 40 and
  // 71, and "Zusammengesetzt" 15 and 112.
  for (int side = 0; side < 2; ++side) {
    for (const auto& entry : entries) {
      const std::string& s = side == 0 ? entry.first : entry.second;
      tables.push_back(static_cast<std::uint32_t>(s.size()));
      tables.push_back(text);
      text += static_cast<std::uint32_t>(s.size() + 1);
      strings += s;
      strings += '\0';
    }
  }
  std::vector<char> data((header.size() + tables.size()) * 4);
  std::memcpy(data.data(), header.data(), header.size() * 4);
  std::memcpy(data.data() + header.size() * 4, tables.data(), tables.size() * 4);
  data.insert(data.end(), strings.begin(), strings.end());
  return data;
}

class MemoryCatalogueLoader : public wxTranslationsLoader {
 public:
  explicit MemoryCatalogueLoader(std::vector<char> data) : m_data(std::move(data)) {}
  wxMsgCatalog* LoadCatalog(const wxString& domain, const wxString&) override {
    // The buffer is a view of m_data, not a copy, so the loader must outlive its use.
    return wxMsgCatalog::CreateFromData(wxScopedCharBuffer::CreateNonOwned(m_data.data(), m_data.size()), domain);
  }
  wxArrayString GetAvailableTranslations(const wxString&) const override { return wxArrayString(1, "de"); }

 private:
  const std::vector<char> m_data;
};

TEST_F(AnalyticControls, AChoiceReportsTheTranslatedSelection) {
  auto* const translations = new wxTranslations();
  // wxTranslations takes ownership of the loader, and Set below takes ownership of the
  // translations, hence no delete here.
  translations->SetLoader(new MemoryCatalogueLoader(MessageCatalogue("Composite", "Zusammengesetzt")));
  translations->SetLanguage("de");
  ASSERT_TRUE(translations->AddCatalog("controls"));
  wxTranslations::Set(translations);

  wxChoice* const choice = GetAnalyticControlFactory()->CreateChoice(
      m_frame.Panel(), wxID_ANY, wxDefaultPosition, wxSize(200, -1), "Separations|Tab:Printer|Pane:Print Settings", 0);
  choice->Append("Composite");
  // The qualified call goes straight to wxChoice's version, past an override. Selecting from code
  // sends no event, so the pick is built by hand below.
  choice->wxChoice::SetSelection(0);
  wxCommandEvent picked(wxEVT_CHOICE, choice->GetId());
  picked.SetEventObject(choice);
  picked.SetInt(0);
  picked.SetString("Composite");
  choice->ProcessWindowEvent(picked);
  const rec::Call event = OnlyEvent();
  // The event has arrived, so the catalogue has done its work. Set(nullptr) deletes it, and later
  // tests see untranslated texts again.
  wxTranslations::Set(nullptr);

  EXPECT_EQ(event.eventName, "Separations");
  EXPECT_EQ(event.properties,
            (Properties{{"Tab", "Printer"}, {"Pane", "Print Settings"}, {"selectedItem", "Zusammengesetzt"}}));
  EXPECT_EQ(event.tags, (Tags{"choiceBox"}));
  EXPECT_EQ(m_pageHandled, 1);
}

TEST_F(AnalyticControls, TheInheritedOperationsReportNothing) {
  IControlFactory* const factory = GetAnalyticControlFactory();
  wxWindow* const plain[] = {
      factory->CreateColorPicker(m_frame.Panel(), wxID_ANY, wxDefaultPosition, wxSize(20, 20)),
      factory->CreateLabelWithEllipsis(m_frame.Panel(), wxID_ANY, "Label", wxDefaultPosition, wxDefaultSize, 0,
                                       "label"),
      factory->CreateEllipsizedRadioButton(m_frame.Panel(), wxID_ANY, "Radio", wxDefaultPosition, wxDefaultSize, 0,
                                           wxDefaultValidator, "radio")};
  for (wxWindow* window : plain) {
    for (const wxEventType type : {wxEVT_BUTTON, wxEVT_CHECKBOX, wxEVT_CHOICE, wxEVT_RADIOBUTTON}) {
      wxCommandEvent event(type, window->GetId());
      event.SetEventObject(window);
      event.SetInt(1);
      window->ProcessWindowEvent(event);
    }
  }
  // Three windows times the three event types bound on the panel give 9; the radio button events
  // have no handler there and aren't counted.
  EXPECT_EQ(m_pageHandled, 9) << "the events went on to the page";
  EXPECT_FALSE(rec::WaitForEvents(1, 200));
  EXPECT_TRUE(rec::Calls().empty()) << "nothing started the analytics";
}

}  // namespace

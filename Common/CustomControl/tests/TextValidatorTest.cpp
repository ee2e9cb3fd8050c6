/*
 * Tests a validator that refuses keys while typing, checks the whole text on request or on paste,
 * and moves text between a field and a bound string. SetValidator attaches a clone, so the rules
 * are set up first and the tests then reach the working copy through GetValidator. ValidatedField
 * wraps this and counts the keys that get past the filter. Where a message may pop up, a
 * ModalAnswer is set up before Validate is called, so that the dialog is answered and its
 * appearances are counted.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "CustomControl/TextValidator.h"
#include "Dialogs/InfoPopup.h"
#include "PanelTestHelpers.h"
#include "UiTestSupport.h"

namespace {

// The save dialog's list of characters a name may not hold.
VarnockTextValidator SaveNameValidator() {
  VarnockTextValidator validator(VarnockTextValidator::kExcludeCharList);
  // Every entry holds one character, and the key filter refuses a key that matches an entry.
  for (const char* c : {"\\", "/", ":", "*", "?", "\"", "<", ">", "|"}) validator.Excludes().Add(c);
  return validator;
}

// A text field under a validator, with a count of the keys that reached the field itself.
class ValidatedField {
 public:
  ValidatedField(wxWindow* parent, const VarnockTextValidator& validator, const wxString& value = wxString())
      : m_text(new wxTextCtrl(parent, wxID_ANY, value)) {
    m_text->SetValidator(validator);
    // The toolkit offers an event to the validator before the window's own handlers, so this runs
    // just for keys the validator skipped. It does not skip them itself, so the text stays as it
    // was.
    m_text->Bind(wxEVT_CHAR, [this](wxKeyEvent&) { ++m_keysReached; });
  }
  wxTextCtrl* Text() const { return m_text; }
  // Returns the attached clone; changing the validator passed to the constructor would have no
  // effect on the field.
  VarnockTextValidator* Validator() const { return static_cast<VarnockTextValidator*>(m_text->GetValidator()); }
  // Tells a passed key from a refused one by whether the counter moved while the key was handled.
  bool Passes(int key) {
    const int before = m_keysReached;
    uitest::SendKey(m_text, wxEVT_CHAR, key);
    return m_keysReached > before;
  }

 private:
  wxTextCtrl* m_text;
  int m_keysReached = 0;
};

TEST(TextValidatorKeys, RefusesListedCharactersAndLetsControlKeysPass) {
  uitest::TestFrame frame;
  // A setting for the whole program, so it is switched back at the end of the test.
  wxValidator::SuppressBellOnError(true);
  ValidatedField field(frame.Panel(), SaveNameValidator());
  EXPECT_FALSE(field.Passes('/'));
  EXPECT_FALSE(field.Passes('|'));
  EXPECT_TRUE(field.Passes('a'));
  EXPECT_TRUE(field.Passes(' '));
  EXPECT_TRUE(field.Passes(WXK_BACK));
  EXPECT_TRUE(field.Passes(WXK_DELETE));
  EXPECT_TRUE(field.Passes(WXK_LEFT)) << "special keys above 300 always pass";
  wxValidator::SuppressBellOnError(false);
}

TEST(TextValidatorKeys, EachStyleFiltersInItsOrder) {
  uitest::TestFrame frame;
  wxValidator::SuppressBellOnError(true);
  struct Case {
    long style;
    int key;
    bool passes;
  };
  // The byte 0xe9 lies above 127 and is therefore not ASCII. The numeric style lets E and the
  // comma through, as in 1.5e+3 and 1,5. Style 0 sets no rule, so even a slash passes.
  const Case cases[] = {
      {VarnockTextValidator::kAscii, 0xe9, false},       {VarnockTextValidator::kAscii, 'z', true},
      {VarnockTextValidator::kAlpha, '1', false},        {VarnockTextValidator::kAlpha, 'Q', true},
      {VarnockTextValidator::kAlphaNumeric, '-', false}, {VarnockTextValidator::kAlphaNumeric, '7', true},
      {VarnockTextValidator::kNumeric, 'x', false},      {VarnockTextValidator::kNumeric, 'E', true},
      {VarnockTextValidator::kNumeric, ',', true},       {VarnockTextValidator::kIncludeCharList, 'b', false},
      {VarnockTextValidator::kIncludeCharList, 'a', true}, {0, '/', true},
  };
  for (const Case& c : cases) {
    VarnockTextValidator validator(c.style);
    // Added for every style but relevant to the character list alone: Q passes the alphabetic
    // style without being listed.
    validator.Includes().Add("a");
    ValidatedField field(frame.Panel(), validator);
    EXPECT_EQ(field.Passes(c.key), c.passes) << "style " << c.style << " key " << c.key;
  }
  wxValidator::SuppressBellOnError(false);
}

struct ValidateCase {
  // Becomes the ending of the test's name, so it has to be unique and made of letters and digits.
  const char* label;
  long style;
  std::vector<const char*> includes;
  wxString value;
  wxString message;  // empty: valid
};

class TextValidatorValidate : public ::testing::TestWithParam<ValidateCase> {};

// The failing rule's message, with the value in place of %s, is shown in the popup.
TEST_P(TextValidatorValidate, ChecksTheWholeTextAndNamesTheFailedRule) {
  const ValidateCase& c = GetParam();
  uitest::TestFrame frame;
  VarnockTextValidator validator(c.style);
  for (const char* entry : c.includes) validator.Includes().Add(entry);
  // Must be set before the field is built, because the field gets a copy of the validator as it is
  // at that moment.
  validator.SetShowMessage(true);
  ValidatedField field(frame.Panel(), validator, c.value);
  wxString title;
  wxString message;
  // Runs while the popup is open, which is when its title and text can be read; the return value
  // then closes it. The cast to a reference throws if some other dialog appears.
  const uitest::ModalAnswer answer([&](wxDialog& dialog) {
    auto& popup = dynamic_cast<CInfoPopup&>(dialog);
    title = popup.GetTitle();
    message = popup.GetMessage()->GetLabel();
    EXPECT_EQ(popup.GetName(), "CMessagePopup");
    EXPECT_TRUE(popup.HasFlag(wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX));
    return kPopupOk;
  });
  // An empty expected message stands for a valid text: Validate returns true, no popup opens, and
  // title and message keep their empty start values.
  EXPECT_EQ(field.Validator()->Validate(frame.Panel()), c.message.empty());
  EXPECT_EQ(answer.Count(), c.message.empty() ? 0 : 1);
  EXPECT_EQ(message, c.message);
  EXPECT_EQ(title, c.message.empty() ? wxString() : wxString("VALIDATION CONFLICT"));
}

// A whole-value list settles the matter alone: "y1" passes the list and is valid although it is
// not purely alphabetic. Otherwise the first broken rule gives the message: "a1" breaks both the
// alphabetic and the numeric rule, and the alphabetic one is named. With the characters a and b
// listed, "abc" fails on its c.
INSTANTIATE_TEST_SUITE_P(
    Rules, TextValidatorValidate,
    ::testing::Values(
        ValidateCase{"AlphaValid", VarnockTextValidator::kAlpha, {}, "abc", ""},
        ValidateCase{"AlphaFails", VarnockTextValidator::kAlpha, {}, "ab1",
                     "'ab1' should only contain alphabetic characters."},
        ValidateCase{"Ascii", VarnockTextValidator::kAscii, {}, wxString::FromUTF8("caf\xc3\xa9"),
                     wxString::FromUTF8("'caf\xc3\xa9' should only contain ASCII characters.")},
        ValidateCase{"AlphaNumeric", VarnockTextValidator::kAlphaNumeric, {}, "a-1",
                     "'a-1' should only contain alphabetic or numeric characters."},
        ValidateCase{"NumericExponent", VarnockTextValidator::kNumeric, {}, "1.5e+3", ""},
        ValidateCase{"NumericComma", VarnockTextValidator::kNumeric, {}, "1,5", ""},
        ValidateCase{"NumericFails", VarnockTextValidator::kNumeric, {}, "12a", "'12a' should be numeric."},
        ValidateCase{"IncludeListHolds", VarnockTextValidator::kIncludeList, {"x"}, "x", ""},
        ValidateCase{"IncludeListMissing", VarnockTextValidator::kIncludeList, {"x"}, "y", "'y' is invalid"},
        ValidateCase{"ExcludeListRefuses", VarnockTextValidator::kExcludeList, {"x"}, "x", "'x' is invalid"},
        ValidateCase{"ExcludeListAccepts", VarnockTextValidator::kExcludeList, {"x"}, "y", ""},
        ValidateCase{"WholeListStopsTheOtherRules", VarnockTextValidator::kExcludeList | VarnockTextValidator::kAlpha,
                     {"x"}, "y1", ""},
        ValidateCase{"IncludeChars", VarnockTextValidator::kIncludeCharList, {"a", "b"}, "abc", "'abc' is invalid"},
        ValidateCase{"FirstRuleWins", VarnockTextValidator::kAlpha | VarnockTextValidator::kNumeric, {}, "a1",
                     "'a1' should only contain alphabetic characters."}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(TextValidatorValidateState, DisabledIsValidAndWithoutTheFlagFailsSilently) {
  uitest::TestFrame frame;
  frame.Show();
  ValidatedField field(frame.Panel(), SaveNameValidator(), "a/b");
  auto* const other = new wxTextCtrl(frame.Panel(), wxID_ANY, "", wxPoint(0, 40));
  // The focus is parked on another field so that the test can see whether Validate moves it.
  other->SetFocus();
  uitest::Pump();
  const uitest::ModalAnswer answer(kPopupOk);
  // The slash in "a/b" breaks the rule, but without the message flag the only sign is the return
  // value.
  EXPECT_FALSE(field.Validator()->Validate(nullptr));
  EXPECT_EQ(answer.Count(), 0);
  EXPECT_EQ(wxWindow::FindFocus(), other) << "the focus stays";

  field.Validator()->SetShowMessage(true);
  EXPECT_FALSE(field.Validator()->Validate(nullptr));
  EXPECT_EQ(answer.Count(), 1);
  EXPECT_EQ(wxWindow::FindFocus(), field.Text()) << "the field takes the focus for the message";

  // The same bad text now counts as valid, since a disabled field is not checked; the popup count
  // stays at 1.
  field.Text()->Disable();
  EXPECT_TRUE(field.Validator()->Validate(nullptr));
  EXPECT_EQ(answer.Count(), 1);
}

TEST(TextValidatorPaste, NeverInsertsAndEmptiesAnInvalidText) {
  uitest::TestFrame frame;
  // The first text obeys the rules and is kept. The second holds a star, one of the refused
  // characters, and is emptied.
  for (const auto& [value, after] : {std::pair{"valid name", "valid name"}, std::pair{"in*valid", ""}}) {
    ValidatedField field(frame.Panel(), SaveNameValidator(), value);
    int pastesReached = 0;
    // Bound on the control itself, so it would run only if the validator let the paste go on.
    field.Text()->Bind(wxEVT_TEXT_PASTE, [&](wxClipboardTextEvent&) { ++pastesReached; });
    wxClipboardTextEvent paste(wxEVT_TEXT_PASTE, field.Text()->GetId());
    paste.SetEventObject(field.Text());
    // The clipboard is not filled, because the validator judges the text already in the field.
    field.Text()->ProcessWindowEvent(paste);
    EXPECT_EQ(field.Text()->GetValue(), after);
    EXPECT_EQ(pastesReached, 0) << "the paste is consumed";
  }
}

TEST(TextValidatorTransfer, MovesTheBoundTextAndClonesEverything) {
  uitest::TestFrame frame;
  wxString bound = "first";
  // The validator keeps the address of the string, and its clone keeps the same one, so a transfer
  // by the attached copy reads and writes this variable.
  VarnockTextValidator validator(VarnockTextValidator::kIncludeCharList, &bound);
  validator.Includes().Add("f");
  validator.Excludes().Add("/");
  validator.SetShowMessage(true);
  auto* const text = new wxTextCtrl(frame.Panel(), wxID_ANY);
  text->SetValidator(validator);  // attaches a clone
  auto* const attached = static_cast<VarnockTextValidator*>(text->GetValidator());
  EXPECT_TRUE(attached->TransferToWindow());
  EXPECT_EQ(text->GetValue(), "first");
  text->ChangeValue("second");
  EXPECT_TRUE(attached->TransferFromWindow());
  EXPECT_EQ(bound, "second");
  // The lists were filled before the clone was made, so equal lists show that cloning copied them.
  EXPECT_EQ(attached->Includes(), validator.Includes());
  EXPECT_EQ(attached->Excludes(), validator.Excludes());

  const uitest::ModalAnswer answer(kPopupOk);
  EXPECT_FALSE(attached->Validate(nullptr)) << "style and flag came along: 'second' is not all f";
  EXPECT_EQ(answer.Count(), 1);
}

TEST(TextValidatorCheck, NeedsAnAttachedTextControl) {
  uitest::TestFrame frame;
  // Collects the toolkit's assertion messages, so that the misuse below can be checked by its
  // text.
  const paneltest::AssertRecorder asserts;
  VarnockTextValidator loose;
  EXPECT_FALSE(loose.CheckValidator());
  // The transfer makes the same check first, so it fails and adds a second message.
  EXPECT_FALSE(loose.TransferToWindow());
  auto* const box = new wxCheckBox(frame.Panel(), wxID_ANY, "box");
  box->SetValidator(loose);
  // Here a window is attached but of the wrong kind, which gives a different message from the two
  // calls without a window.
  EXPECT_FALSE(box->GetValidator()->Validate(nullptr));
  const std::vector<std::string>& messages = paneltest::AssertRecorder::Messages();
  // Three calls, one message each. The fatal check keeps the indexing below within the vector.
  ASSERT_EQ(messages.size(), 3u);
  EXPECT_NE(messages[0].find("No window associated with validator"), std::string::npos);
  EXPECT_NE(messages[1].find("No window associated with validator"), std::string::npos);
  EXPECT_NE(messages[2].find("wxTextValidator is only for wxTextCtrl's"), std::string::npos);
}

}  // namespace

// Label texts of the custom-GUI description and the style texts of its controls.
#include <Localization/TranslationDictionary.h>
#include <wx/font.h>

#include "PrinterSpecial/SpecialCustomGui.h"

namespace {

// Translation of a text whose core may be followed by blanks, colons and blanks, keeping
// that suffix around the translated core; false when the text has no such suffix.
bool TranslateWithSuffix(const wxString& text, wxString& result) {
  // A single character is never split, so ":" alone is left to the caller's plain lookup.
  if (text.length() < 2) return false;
  size_t end = text.length();
  const auto count = [&](wxChar c) {
    size_t n = 0;
    // Keeping at least one character as the core stops a text made only of colons or blanks from
    // being eaten whole: "::" gives the core ":" and one colon.
    while (end > 1 && text[end - 1] == c) {
      --end;
      ++n;
    }
    return n;
  };
  // The text is read from its end, so the last blanks are counted first. "Width : " gives b2 = 1,
  // k = 1, b1 = 1 and the core "Width"; the order of these three calls must stay as it is.
  const size_t b2 = count(' ');
  const size_t k = count(':');
  const size_t b1 = count(' ');
  if (b1 == 0 && k == 0 && b2 == 0) return false;
  result = TranslateKey(text.Left(end)) + wxString(' ', b1) + wxString(':', k) + wxString(' ', b2);
  // When translating the core changes nothing, the whole text with its suffix is tried as a key of
  // its own.
  if (result == text) result = TranslateKey(text);
  return true;
}

wxString TranslateLines(const wxString& text) {
  wxString body = text;
  // One final line feed is dropped and not put back, so "A\nB\n" comes out as two lines without a
  // feed at the end.
  if (body.EndsWith("\n")) body.RemoveLast();
  wxString result;
  size_t start = 0;
  while (true) {
    const size_t feed = body.find('\n', start);
    result += TranslateKey(body.substr(start, feed == wxString::npos ? wxString::npos : feed - start));
    if (feed == wxString::npos) break;
    result += "\n";
    start = feed + 1;
  }
  return result;
}

void ReplaceEntities(wxString& text) {
  static const struct {
    const char* entity;
    wxString replacement;
  } kEntities[] = {
      {"&amp;", "&&"},          {"&apos;", "'"},          {"&lt;", "<"},
      {"&gt;", ">"},            {"&quot;", "\""},         {"&#196;", wxString(wxUniChar(0xC4))},
      {"&#214;", wxString(wxUniChar(0xD6))}, {"&#220;", wxString(wxUniChar(0xDC))},
      {"&#228;", wxString(wxUniChar(0xE4))}, {"&#246;", wxString(wxUniChar(0xF6))},
      {"&#252;", wxString(wxUniChar(0xFC))}, {"&#223;", wxString(wxUniChar(0xDF))},
  };
  // Replacing repeats because a replacement can complete another entity: "&amp;amp;" first becomes
  // "&&amp;", then "&&&". The loop ends since each replacement is shorter than its entity. "&amp;"
  // gives "&&" because wxWidgets labels take a single ampersand as a mnemonic mark.
  for (const auto& e : kEntities)
    while (text.Replace(e.entity, e.replacement) > 0) {
    }
}

}  // namespace

wxString CQorvikSpecialCustomGui::DecodeXmlEntities(const wxString& text) const {
  if (text.empty()) return text;
  wxString result;
  if (!TranslateWithSuffix(text, result)) result = text.Contains("\n") ? TranslateLines(text) : TranslateKey(text);
  // An unchanged text may still be known in its form with a colon: "Name" is looked up as "Name:"
  // and the colon is taken off the translation again.
  if (result == text) {
    result = TranslateKey(text.EndsWith(":") ? text : text + ":");
    if (result.EndsWith(":")) result.RemoveLast();
  }
  // Entities are replaced only after all lookups, so the keys are compared as the description
  // spells them.
  ReplaceEntities(result);
  return result;
}

wxString CQorvikSpecialCustomGui::PlainText(const wxString& text) const {
  wxString plain = DecodeXmlEntities(text);
  // Undoes the doubling meant for labels: "A&amp;B" is decoded to "A&&B" and ends here as "A&B".
  plain.Replace("&&", "&");
  return plain;
}

wxString CQorvikSpecialCustomGui::StripLabelColon(const wxString& text) {
  const size_t colon = text.find(':');
  // Only the first colon counts, and only in the last or last but one place: "Size: " becomes
  // "Size " with its blank kept, while "1:10" stays whole. A lone ":" stays too, so the label does
  // not become empty.
  if (text.length() > 1 && colon != wxString::npos && colon + 2 >= text.length()) {
    wxString stripped = text;
    stripped.erase(colon, 1);
    return stripped;
  }
  return text;
}

void CQorvikSpecialCustomGui::ApplyControlStyle(int windowId, const wxString& style) {
  if (windowId <= 0 || style.empty()) return;
  wxWindow* const control = FindControl(windowId);
  if (!control) return;
  // The size and weight steps below change this one copy, so a style with both ends up with both.
  // It starts from this window's font, not from the control's own.
  wxFont font = GetFont();
  if (style.Contains("Enabled"))
    control->Enable(true);
  else if (style.Contains("Disabled"))
    control->Enable(false);
  static const struct {
    const char* word;
    wxColour colour;
  } kColours[] = {{"Black", wxColour(0, 0, 0)},       {"Dark", wxColour(64, 64, 64)},
                  {"Gray", wxColour(128, 128, 128)},  {"Light", wxColour(192, 192, 192)},
                  {"White", wxColour(255, 255, 255)}, {"Red", wxColour(255, 0, 0)},
                  {"Yellow", wxColour(254, 237, 36)}, {"Green", wxColour(0, 255, 0)},
                  {"Blue", wxColour(0, 0, 255)},      {"Brown", wxColour(155, 79, 0)}};
  // The first word found in table order wins: "DarkGray" matches "Dark" and gets 64, 64, 64, so
  // reordering the table changes such styles.
  for (const auto& c : kColours)
    if (style.Contains(c.word)) {
      control->SetForegroundColour(c.colour);
      break;
    }
  // Sizes are tried from 15 downwards and the first whose digits occur in the style is taken; a
  // style with no match keeps the size the font came with.
  for (int size = 15; size >= 6; --size)
    if (style.Contains(wxString::Format("%d", size))) {
      font.SetPointSize(size);
      control->SetFont(font);
      break;
    }
  if (style.Contains("Normal")) {
    font.SetNumericWeight(400);
    control->SetFont(font);
  } else if (style.Contains("Bold")) {
    font.SetNumericWeight(700);
    control->SetFont(font);
  }
}

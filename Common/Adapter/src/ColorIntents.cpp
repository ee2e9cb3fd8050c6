// The per-space keys of a ticket, and its rendering intents: shown as translated texts, stored
// as an intent code plus the space's bits of the shared black-point field.
#include <Localization/MessageKeys.h>
#include <Localization/TranslationDictionary.h>

#include "Adapter/ColorAdapter.h"
#include "Adapter/SupportedFeatureAdapter.h"

namespace {

constexpr const char* kDestinationIntentKey = "CMM/DestinationRenderintent";
constexpr const char* kSpotIntentKey = "CMM/RenderIntentSpotColor";
const wxString kRelativeBpc = "Relative colorimetric with black point compensation";
const wxString kAbsoluteBpc = "Absolute colorimetric with black point compensation";

// The texts of the intent codes 0 to 8.
const wxString& IntentKey(int code) {
  // Holds addresses, not copies, and the index is the intent code, so the order of entries must
  // not change.
  static const wxString* const kKeys[9] = {&kRI_PERCEPTUAL,          &kRI_RELATIVE, &kRI_SATURATED,
                                           &kRI_ABSOLUTE,            &kRI_ABSOLUTE_PERCEPTUAL, &kRelativeBpc,
                                           &kAbsoluteBpc,            &kRI_RelColorimetric_XYZ_BPC,
                                           &kRI_SATURATED_PRESENTATION};
  // There is no range check here; callers must pass 0 to 8, as the clamp in GetRenderingIntentText
  // ensures.
  return *kKeys[code];
}

// The per-ticket keys exist for five spaces only.
struct SpaceKeys {
  int space;
  const char* profileKey;
  const char* intentKey;
  int bpcBit;
  int xyzBit;
};
// The destination has its own two bits in the same field, apart from those of the five spaces.
constexpr int kDestinationBpc = 0x10;
constexpr int kDestinationXyz = 0x400;
// No bit may appear twice, since all rows share one integer. Each xyzBit is its bpcBit shifted
// left by six: 0x2 pairs with 0x80.
constexpr SpaceKeys kSpaces[] = {
    {kColorSpaceCMYK, "CMM/ReferenceProfileCMYK", "CMM/RenderIntentCMYK", 0x1, 0x40},
    {kColorSpaceRGB, "CMM/ReferenceProfileRGB", "CMM/RenderIntentRGB", 0x2, 0x80},
    {kColorSpaceGray, "CMM/ReferenceProfileGray", "CMM/RenderIntentGray", 0x4, 0x100},
    {kColorSpaceCLR6, "CMM/ReferenceProfileCLR6", "CMM/RenderIntentCLR6", 0x8, 0x200},
    {kColorSpaceLab, "CMM/ReferenceProfileLAB", "CMM/RenderIntentLAB", 0x20, 0x800},
};
const SpaceKeys* FindSpace(int space) {
  for (const SpaceKeys& s : kSpaces)
    if (s.space == space) return &s;
  return nullptr;
}

int BlackPointState(int field, int bpcBit, int xyzBit) {
  // The bpcBit wins if both bits are set. WriteIntent clears one whenever it sets the other.
  if (field & bpcBit) return 1;
  return (field & xyzBit) ? 2 : 0;
}

}  // namespace

// Joins a stored code with its black-point state to find the text. Code 3 with state 1 becomes 6;
// a pair without a rule, such as 0 with state 1, keeps its plain code.
wxString ColorAdapter::GetRenderingIntentText(int code, int state) {
  if (state == 1 && code == 1) code = 5;
  else if (state == 1 && code == 3) code = 6;
  else if (state == 1 && code == 2) code = 8;
  else if (state == 2 && code == 1) code = 7;
  if (code < 0 || code > 8) code = 1;
  return TranslateKey(IntentKey(code));
}

int ColorAdapter::GetRenderingIntentCode(const wxString& text) {
  // The order matters only if two texts translate alike, when the earlier code wins. Unknown text
  // ends as 0, the perceptual intent.
  static const int kOrder[] = {3, 0, 2, 8, 4, 1, 5, 6, 7};
  for (const int code : kOrder)
    if (text == TranslateKey(IntentKey(code))) return code;
  return 0;
}

wxString ColorAdapter::GetReferenceProfile(int space, wxString& path) {
  const SpaceKeys* keys = FindSpace(space);
  if (keys) return GetFileName(keys->profileKey, path);
  // Clears the output so that a path from an earlier call is not taken for this space's profile.
  path.clear();
  return wxString();
}

wxString ColorAdapter::GetRenderingIntent(int space) {
  const SpaceKeys* keys = FindSpace(space);
  if (!keys) return wxString();
  // Read from the ticket, not from m_BlackPoint. For CMYK, field 0x40 gives state 2, and with
  // stored code 1 the text is that of code 7.
  const int field = GetIntValue(kBlackPointKey, kAbsentBlackPoint);
  return GetRenderingIntentText(GetIntValue(keys->intentKey, 3), BlackPointState(field, keys->bpcBit, keys->xyzBit));
}

wxString ColorAdapter::GetDestinationRenderingIntent() {
  const int field = GetIntValue(kBlackPointKey, kAbsentBlackPoint);
  return GetRenderingIntentText(GetIntValue(kDestinationIntentKey, 0),
                                BlackPointState(field, kDestinationBpc, kDestinationXyz));
}

void ColorAdapter::SetRenderingIntent(int space, const wxString& text) {
  if (const SpaceKeys* keys = FindSpace(space)) WriteIntent(keys->intentKey, keys->bpcBit, keys->xyzBit, text);
}

void ColorAdapter::SetDestinationRenderingIntent(const wxString& text) {
  WriteIntent(kDestinationIntentKey, kDestinationBpc, kDestinationXyz, text);
}

// Splits a text into a plain code and two bits, the reverse of GetRenderingIntentText. For RGB
// with m_BlackPoint 0x80, the text of code 6 turns the field into 0x2 and stores 3, which reads
// back as 6.
void ColorAdapter::WriteIntent(const char* intentKey, int bpcBit, int xyzBit, const wxString& text) {
  const int code = GetRenderingIntentCode(text);
  int stored = code;
  if (code == 7) {
    m_BlackPoint = (m_BlackPoint & ~bpcBit) | xyzBit;
    stored = 1;
  } else if (code == 5 || code == 6 || code == 8) {
    m_BlackPoint = (m_BlackPoint | bpcBit) & ~xyzBit;
    stored = code == 5 ? 1 : code == 6 ? 3 : 2;
  } else {
    // Both bits must go, or a plain code 1 would read back as 5 or 7.
    m_BlackPoint &= ~(bpcBit | xyzBit);
  }
  // Writes the whole field from the cached copy, so bits of other spaces survive only if Attach
  // loaded them.
  SetIntValue(kBlackPointKey, m_BlackPoint);
  SetIntValue(intentKey, stored);
}

wxString ColorAdapter::GetSpotColorRenderingIntent() {
  // Anything but 3 is shown as relative; an absent key reads as 3.
  return TranslateKey(GetIntValue(kSpotIntentKey, 3) == 3 ? kRI_ABSOLUTE : kRI_RELATIVE);
}

void ColorAdapter::SetSpotColorRenderingIntent(const wxString& text) {
  // Stores the code directly, without black-point bits. The two texts offered for spot colours
  // give 3 and 1.
  SetIntValue(kSpotIntentKey, GetRenderingIntentCode(text));
}

void ColorAdapter::PopulateRenderingIntents(wxArrayString& texts) {
  for (const wxString* key : {&kRI_ABSOLUTE, &kRI_PERCEPTUAL, &kRI_SATURATED, &kRI_ABSOLUTE_PERCEPTUAL, &kRI_RELATIVE,
                              &kRelativeBpc, &kAbsoluteBpc})
    texts.Add(TranslateKey(*key));
  // The text of code 7 is offered only where the feature is supported, though a ticket already
  // holding it still shows it.
  if (SupportedFeatureAdapter().IsFeature1Supported()) texts.Add(TranslateKey(kRI_RelColorimetric_XYZ_BPC));
}

void ColorAdapter::PopulateSpotColorRenderingIntents(wxArrayString& texts) {
  texts.Add(TranslateKey(kRI_ABSOLUTE));
  texts.Add(TranslateKey(kRI_RELATIVE));
}

// Positions in this list are not order codes: the entries correspond to -1, 1, 2, 3 and 0 in
// GetSpotColorSearchOrder.
void ColorAdapter::PopulateSearchPriorityItems(wxArrayString& texts) {
  for (const wxString* key : {&kNone, &kINTERNAL, &kLAB}) texts.Add(TranslateKey(*key));
  texts.Add(TranslateKey("CMYK"));
  texts.Add(TranslateKey(kSOURCE_FILE));
}

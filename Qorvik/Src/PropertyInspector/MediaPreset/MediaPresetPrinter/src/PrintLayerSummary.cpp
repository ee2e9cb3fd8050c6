/*
 * Builds the one-line text that lists the printed layers in order, such as "No. 1: White,   No. 2:
 * CMYK". The inputs first get defaults for missing sections, then become on/off switches and
 * pairings, which say what inks may share a layer. From these BuildPrintingLayerSummary picks the
 * CMYK layer, decides which inks need a row of their own and numbers the rows that are on. Ink set
 * names, "2x" marks and primer merges are then edited into the joined text, so those steps depend
 * on its exact wording.
 */
#include "MediaPresetPrinter/PrintLayerSummary.h"

#include <initializer_list>

#include <wx/wxcrt.h>

#include "Localization/TranslationDictionary.h"

namespace {

bool In(int value, std::initializer_list<int> set) {
  for (const int v : set)
    if (v == value) return true;
  return false;
}
bool Between(int value, int low, int high) { return value >= low && value <= high; }

// Which inks may share a layer with CMYK or with each other.
struct Pairing {
  // The field all stands for white, metallic and CMYK in one layer. It is separate because a model
  // can allow both pairs but not the three together.
  bool white = false, metallic = false, clear = false, all = false, primerCmyk = false, primerWhite = false;
};

// The switches of the inputs; each is off when its section is absent.
struct Switches {
  bool cmyk, white, additionalWhite, metallic, matte, gloss, embossMatte, embossGloss, emboss, primer;
  bool colorOnEmboss, whiteOnEmboss;
};

// An ink is on when its section exists, its mode is not the off value and it has passes. The off
// value is 2 for CMYK but 3 for the others.
Switches MakeSwitches(const PrintLayerSummaryInputs& in) {
  Switches s{};
  s.cmyk = in.hasCmyk && in.cmykMode != 2 && in.cmykPasses > 0;
  s.white = in.hasWhite && in.whiteMode != 3 && in.whitePasses > 0;
  s.additionalWhite = in.hasWhite && in.additionalWhiteMode != 3 && in.additionalWhitePasses > 0;
  s.metallic = in.hasMetallic && in.metallicMode != 3 && in.metallicPasses > 0;
  s.matte = in.hasClear && in.matteMode != 3 && in.mattePasses > 0;
  s.gloss = in.hasClear && in.glossMode != 3 && in.glossPasses > 0;
  // A zero in either the passes or the coverage makes the product 0 and drops the layer.
  s.embossMatte = in.hasClear && in.embossMode != 3 && in.embossMattePasses * in.embossMatteCoverage > 0;
  s.embossGloss = in.hasClear && in.embossMode != 3 && in.embossGlossPasses * in.embossGlossCoverage > 0;
  s.emboss = s.embossMatte || s.embossGloss;
  s.primer = in.hasPrimer && in.primerMode != 3 && in.primerPasses > 0;
  // Both are negations, so they are true when the clear section is absent. Later code reads them
  // together with an emboss switch, which is false then.
  s.colorOnEmboss = !in.embossOnColor;
  s.whiteOnEmboss = !in.embossOnWhite;
  return s;
}

// Model limits can clear pairings but not set them, and they leave the primer pairings alone.
// Order 2, the mixed order, exempts white and metallic from their limits; clear and some uses of
// all are cleared regardless.
void ApplyModelRules(const PrintLayerSummaryInputs& in, Pairing& p) {
  const int model = in.modelId;
  const double x = in.resolutionX;
  const double y = in.resolutionY;
  const auto at = [x, y](double ax, double ay) { return x == ax && y == ay; };
  const int quality = in.printQuality == 1 || in.printQuality == 2 ? in.printQuality : 2;
  const bool whiteMixed = in.whiteOrder == 2;
  const bool metallicMixed = in.metallicOrder == 2;
  // The common limit for a resolution that cannot combine inks. With white mixed and metallic at
  // order 0, white stays paired while metallic and all are cleared.
  const auto ruleR = [&] {
    if (!whiteMixed) p.white = p.all = false;
    if (!metallicMixed) p.metallic = p.all = false;
  };
  if (In(model, {406, 407, 408, 471, 484, 485, 487, 498, 499}) || Between(model, 414, 420)) {
    p.all = false;
    if (at(360, 720) && !whiteMixed) p.white = false;
    if (model == 406 && at(720, 720)) {
      if (!whiteMixed) p.white = false;
      p.clear = false;
    }
  } else if (In(model, {401, 402, 403, 492}) || Between(model, 429, 432)) {
    if (!at(1440, 720)) ruleR();
  } else if (In(model, {377, 379, 382, 384, 387, 389})) {
    if (!at(720, 720) && !at(1440, 720)) ruleR();
  } else if (In(model, {378, 383, 388})) {
    if (!at(720, 720) && !at(1440, 720))
      ruleR();
    else if (in.metallicOrder == 1)
      p.metallic = false;
  } else if (In(model, {482, 483, 495})) {
    if (!at(720, 1440)) ruleR();
  } else if (model == 412) {
    if (quality == 1 && in.metallicOrder == 1) p.metallic = false;
    if (x <= 720 && !metallicMixed) p.metallic = false;
  } else if (model == 433) {
    if (y < 1080 && !whiteMixed) p.white = false;
  } else if (model == 435) {
    if (x != 720 && !whiteMixed) p.white = false;
  } else if (model == 436) {
    if (!metallicMixed) {
      // At 540 x 720 order 0 keeps its pairing and order 1 loses it. Other resolutions lose both
      // unless the width is 720.
      if (at(540, 720)) {
        if (in.metallicOrder == 1) p.metallic = false;
      } else if (x != 720) {
        p.metallic = false;
      }
    }
  } else if (model == 437) {
    if (at(540, 720)) {
      if (!whiteMixed) p.white = false;
      if (in.metallicOrder == 1) p.metallic = false;
      p.all = false;
    } else if (x != 720) {
      ruleR();
    }
  } else if (In(model, {372, 373})) {
    if (x == 720) p.clear = false;
  } else if (model == 472) {
    ruleR();
  }
}

// Two inks can share a layer when passes and direction agree. Direction 2 stands for the general
// direction, so it is resolved first: CMYK at 2 with a general direction of 1 matches white at 1.
Pairing MakePairing(const PrintLayerSummaryInputs& in, const Switches& s) {
  const auto direction = [&in](int value) { return value == 2 ? in.generalDirection : value; };
  const int cmykDirection = direction(in.cmykDirection);
  const int whiteDirection = direction(in.whiteDirection);
  Pairing p;
  p.white = in.whitePasses == in.cmykPasses && whiteDirection == cmykDirection;
  p.metallic = in.metallicPasses == in.cmykPasses && direction(in.metallicDirection) == cmykDirection;
  p.clear = in.mattePasses == in.cmykPasses && direction(in.clearDirection) == cmykDirection;
  // Settled once: a later step that clears just white or metallic leaves all as it is.
  p.all = p.white && p.metallic;
  p.primerCmyk = in.primerPasses == in.cmykPasses && direction(in.primerDirection) == cmykDirection;
  p.primerWhite = in.primerPasses == in.whitePasses && direction(in.primerDirection) == whiteDirection;
  // Without the same-layer setting, white and metallic can still pair with CMYK in the mixed order
  // 2; the other pairings are dropped.
  if (!in.sameLayer) {
    p.white = p.white && in.whiteOrder == 2;
    p.metallic = p.metallic && in.metallicOrder == 2;
    p.clear = p.all = p.primerCmyk = p.primerWhite = false;
  }
  ApplyModelRules(in, p);
  if (s.cmyk) {
    if (s.white) {
      // Differing switches mean that the emboss lies between colour and white, so the two cannot
      // share a layer.
      if (s.emboss && s.colorOnEmboss != s.whiteOnEmboss) p.white = false;
      if (s.metallic && in.whiteOrder == 2 && in.metallicOrder != 2) p.metallic = p.all = false;
    }
    const bool whiteOrder13 = in.whiteOrder == 1 || in.whiteOrder == 3;
    if ((s.matte && s.emboss && !s.colorOnEmboss) || (s.white && s.matte && whiteOrder13)) p.clear = false;
  }
  return p;
}

enum class CmykLayer { kNone, kWithWhiteAndMetallic, kWithMetallic, kWithWhite, kWithMatte, kAlone };

// White order 0 puts white first, 1 and 3 put it last, and other values are mixed. Metallic
// differs: 0 is first, 1 is last, and 3 already counts as mixed.
wxString CmykLayerText(CmykLayer layer, int whiteOrder, int metallicOrder) {
  const auto T = [](const char* key) { return TranslateKey(key); };
  const wxString plus = " + ";
  const bool whiteOrder13 = whiteOrder == 1 || whiteOrder == 3;
  switch (layer) {
    case CmykLayer::kWithWhiteAndMetallic:
      if (whiteOrder == 2 && metallicOrder == 2)
        return T("Mixed") + " " + T("CMYK") + "-" + T("White") + "-" + T("Metallic");
      if (!whiteOrder13) return T("White") + plus + T("CMYK-Metallic");
      return T("CMYK-Metallic") + plus + T("White");
    case CmykLayer::kWithWhite:
      if (whiteOrder == 0) return T("White") + plus + T("CMYK");
      if (whiteOrder13) return T("CMYK") + plus + T("White");
      return T("Mixed") + " " + T("CMYK") + "-" + T("White");
    case CmykLayer::kWithMetallic:
      if (metallicOrder == 0) return T("Metallic") + plus + T("CMYK");
      if (metallicOrder == 1) return T("CMYK") + plus + T("Metallic");
      return T("Mixed") + " " + T("CMYK") + "-" + T("Metallic");
    case CmykLayer::kWithMatte:
      return T("CMYK") + plus + T("Matte");
    case CmykLayer::kAlone:
      return T("CMYK");
    case CmykLayer::kNone:
      break;
  }
  return wxString();
}

void InsertBefore(wxString& text, const wxString& what, const wxString& insert) {
  const int at = text.Find(what);
  if (at != wxNOT_FOUND) text.insert(static_cast<size_t>(at), insert);
}

// The cut is fixed at four characters, the length of "CMYK": "No. 1: CMYK" becomes "No. 1:
// CMYKOG".
void ReplaceFourAt(wxString& text, const wxString& what, const wxString& by) {
  const int at = text.Find(what);
  if (at != wxNOT_FOUND) text.replace(static_cast<size_t>(at), 4, by);
}

void ApplyInkSetName(wxString& text, int model) {
  if (In(model, {369, 441, 445, 449, 459}))
    ReplaceFourAt(text, "CMYK", "CMYKOGcm");
  else if (Between(model, 390, 393))
    ReplaceFourAt(text, "CMYK", "CMYKOG");
  else if (Between(model, 434, 436))
    ReplaceFourAt(text, TranslateKey("CMYK"), TranslateKey("CMYKcmk"));
  else if (In(model, {401, 402, 403, 437, 492}) || Between(model, 429, 432))
    ReplaceFourAt(text, TranslateKey("CMYK"), TranslateKey("CMYKcm"));
}

// After a merge the entries behind the first are numbered 2, 3, ...
void RenumberFrom(wxString& text, size_t from) {
  const wxString mark = "No. ";
  int number = 2;
  size_t at = text.find(mark, from);
  while (at != wxString::npos) {
    const size_t digits = at + mark.length();
    size_t end = digits;
    while (end < text.length() && wxIsdigit(text[end])) ++end;
    const wxString replacement = wxString::Format("%d", number++);
    text.replace(digits, end - digits, replacement);
    // The search resumes behind the new digits, whose length can differ from the old: "10" becomes
    // "9".
    at = text.find(mark, digits + replacement.length());
  }
}

// With texts equal to their keys, "No. 1: Primer,   No. 2: CMYK,   No. 3: Gloss,   " becomes "No.
// 1: Primer + CMYK,   No. 2: Gloss,   ". A text that does not open with those two entries is left
// alone and gives false.
bool MergeFirstTwo(wxString& text, const wxString& second, const char* mergedKey) {
  const wxString head = wxString("No. 1: Primer,   ") + second;
  if (!text.StartsWith(head)) return false;
  const wxString merged = "No. 1: " + TranslateKey(mergedKey) + ",   ";
  text.replace(0, head.length(), merged);
  RenumberFrom(text, merged.length());
  return true;
}

// A section the printer lacks counts with its defaults, whatever its values say.
PrintLayerSummaryInputs WithAbsentSectionDefaults(PrintLayerSummaryInputs in) {
  // The argument is a copy, so the caller's values survive. Directions take the general value
  // instead of a default, so an absent ink compares as if it followed the general direction.
  const PrintLayerSummaryInputs defaults;
  const int general = in.generalDirection;
  if (!in.hasCmyk) {
    in.cmykMode = defaults.cmykMode;
    in.cmykPasses = defaults.cmykPasses;
    in.cmykDirection = general;
    in.sameLayer = in.postCure = false;
  }
  if (!in.hasWhite) {
    in.whiteMode = defaults.whiteMode;
    in.whitePasses = defaults.whitePasses;
    in.whiteDoubleHeads = defaults.whiteDoubleHeads;
    in.whiteOrder = defaults.whiteOrder;
    in.additionalWhiteMode = defaults.additionalWhiteMode;
    in.additionalWhitePasses = defaults.additionalWhitePasses;
    in.whiteDirection = general;
  }
  if (!in.hasClear) {
    in.matteMode = defaults.matteMode;
    in.mattePasses = defaults.mattePasses;
    in.glossMode = defaults.glossMode;
    in.glossPasses = defaults.glossPasses;
    in.embossMode = defaults.embossMode;
    in.embossOnColor = in.embossOnWhite = false;
    in.embossMattePasses = defaults.embossMattePasses;
    in.embossMatteCoverage = defaults.embossMatteCoverage;
    in.embossGlossPasses = defaults.embossGlossPasses;
    in.embossGlossCoverage = defaults.embossGlossCoverage;
    in.clearDoubleHeads = defaults.clearDoubleHeads;
    in.clearDirection = general;
  }
  if (!in.hasMetallic) {
    in.metallicMode = defaults.metallicMode;
    in.metallicPasses = defaults.metallicPasses;
    in.metallicOrder = defaults.metallicOrder;
    in.metallicDirection = general;
  }
  if (!in.hasPrimer) {
    in.primerMode = defaults.primerMode;
    in.primerPasses = defaults.primerPasses;
    in.primerOrder = defaults.primerOrder;
    in.primerDirection = general;
  }
  return in;
}

}  // namespace

wxString BuildPrintingLayerSummary(const PrintLayerSummaryInputs& given) {
  const PrintLayerSummaryInputs in = WithAbsentSectionDefaults(given);
  const Switches s = MakeSwitches(in);
  const Pairing p = MakePairing(in, s);

  CmykLayer cmykLayer = CmykLayer::kNone;
  // The order of these tests is the priority: three inks, then metallic, white and matte. If white
  // and metallic can both pair with CMYK but all is off, metallic wins and white gets its own row.
  if (s.cmyk) {
    if (s.white && s.metallic && p.all)
      cmykLayer = CmykLayer::kWithWhiteAndMetallic;
    else if (s.metallic && p.metallic)
      cmykLayer = CmykLayer::kWithMetallic;
    else if (s.white && p.white)
      cmykLayer = CmykLayer::kWithWhite;
    else if (s.matte && p.clear)
      cmykLayer = CmykLayer::kWithMatte;
    else
      cmykLayer = CmykLayer::kAlone;
  }
  const bool metallicSeparate = s.metallic && cmykLayer != CmykLayer::kWithWhiteAndMetallic &&
                                cmykLayer != CmykLayer::kWithMetallic;
  const bool whiteSeparate =
      s.white && cmykLayer != CmykLayer::kWithWhiteAndMetallic && cmykLayer != CmykLayer::kWithWhite;
  const bool matteSeparate = s.matte && cmykLayer != CmykLayer::kWithMatte;
  // primerOrder 0 can join the primer with CMYK and 1 with white, provided that ink stands alone
  // in its row.
  const bool primerMergesCmyk = s.primer && cmykLayer == CmykLayer::kAlone && p.primerCmyk && in.primerOrder == 0;
  const bool primerMergesWhite = s.primer && whiteSeparate && p.primerWhite && in.primerOrder == 1;

  const int wo = in.whiteOrder;
  const bool w1 = wo == 1;
  const bool w13 = wo == 1 || wo == 3;
  const bool coe = s.colorOnEmboss;
  const bool woe = s.whiteOnEmboss;
  const bool metallic1 = in.metallicOrder == 1;

  bool whiteBefore = false;  // rows 5 and 17, the white layer without emboss between
  bool whiteAfter = false;
  // A separate white gets exactly one row. With emboss, the cases that leave both flags false are
  // covered by the two White rows of the table that test s.emboss. For example, order 0 with coe
  // and woe both true sets neither flag and uses the White row ahead of the CMYK layer.
  if (whiteSeparate) {
    if (!s.emboss) {
      whiteBefore = !w13;
      whiteAfter = w13;
    } else if (!w13) {
      whiteBefore = !woe;
      whiteAfter = woe && !coe;
    } else if (w1) {
      whiteBefore = woe && !coe;
      whiteAfter = coe && !woe;
    } else {
      whiteBefore = coe && !woe;
      whiteAfter = woe && !coe;
    }
  }

  // The table order is the print order. Where an ink has several rows, their conditions exclude
  // each other, so it appears once: with coe true and order 0, matte emboss takes its row before
  // CMYK and not one of its three others.
  const struct {
    bool on;
    wxString text;
  } entries[] = {
      {s.primer, TranslateKey("Primer")},
      {s.additionalWhite && w1, TranslateKey("Additional white")},
      {s.gloss && w1, TranslateKey("Gloss")},
      {matteSeparate && w1, TranslateKey("Matte")},
      {whiteBefore, TranslateKey("White")},
      {s.embossMatte && coe && !w1, TranslateKey("Emboss-matte")},
      {s.embossGloss && ((coe && !w1) || (!coe && w1)), TranslateKey("Emboss-gloss")},
      {s.embossMatte && !coe && w1, TranslateKey("Emboss-matte")},
      {whiteSeparate && s.emboss && !w13 && coe && woe, TranslateKey("White")},
      {metallicSeparate && metallic1 == w1, TranslateKey("Metallic")},
      {cmykLayer != CmykLayer::kNone, CmykLayerText(cmykLayer, wo, in.metallicOrder)},
      {metallicSeparate && metallic1 != w1, TranslateKey("Metallic")},
      {whiteSeparate && s.emboss && w13 && coe == woe, TranslateKey("White")},
      {s.embossMatte && !coe && !w1, TranslateKey("Emboss-matte")},
      {s.embossGloss && ((coe && w1) || (!coe && !w1)), TranslateKey("Emboss-gloss")},
      {s.embossMatte && coe && w1, TranslateKey("Emboss-matte")},
      {whiteAfter, TranslateKey("White")},
      {matteSeparate && !w1, TranslateKey("Matte")},
      {s.gloss && !w1, TranslateKey("Gloss")},
      {s.additionalWhite && !w1, TranslateKey("Additional white")},
      {in.hasCmyk && in.postCure, TranslateKey("Post-cure")},
  };
  const wxString format = TranslateKey("No. %d: ");
  wxString text;
  int number = 1;
  for (const auto& entry : entries)
    if (entry.on) text << wxString::Format(format, number++) << entry.text << ",   ";
  if (w1) text << TranslateKey("mirrored");

  ApplyInkSetName(text, in.modelId);
  // The search is case-sensitive, so in the untranslated text "White" skips "Additional white" and
  // "Matte" skips "Emboss-matte".
  if (in.whiteDoubleHeads == 1) InsertBefore(text, TranslateKey("White"), "2x");
  if (in.clearDoubleHeads == 1) {
    InsertBefore(text, TranslateKey("Matte"), "2x");
    InsertBefore(text, TranslateKey("Emboss-matte"), "2x");
  }
  if (s.primer) {
    const bool merged = primerMergesCmyk && MergeFirstTwo(text, "No. 2: CMYK,   ", "Primer + CMYK");
    if (!merged && primerMergesWhite) MergeFirstTwo(text, "No. 2: White,   ", "Primer + White");
  }
  // An entry ends in a comma and three blanks, so the comma of the last one sits four from the end
  // and is blanked: "No. 1: CMYK,   " then ends in four blanks. A text closing with the
  // untranslated "mirrored" has a letter there and stays unchanged.
  if (text.length() >= 5 && text[text.length() - 4] == ',') text[text.length() - 4] = ' ';
  return text;
}

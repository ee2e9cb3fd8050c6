/*
 * Holds the fixed names of wedge images, reference files and presets used in verification, and
 * answers questions about them by comparing strings. FillReferenceLists builds five lists of
 * reference files, and ReferenceListFor then picks the one that suits a chart by looking for parts
 * of its file name. The caller owns the lists and must fill them before asking, because the
 * selection only reads them. The remaining functions work directly on the constant tables, some
 * matching parts of a name and others the whole name.
 */
#include "Verify/VerifierCatalogue.h"

#include <algorithm>

#include "Localization/TranslationDictionary.h"

namespace verifier_catalogue {
namespace {

// The entries are translated at the moment they are added, so a list keeps the language that was
// active when it was filled.
void AddFixedEntries(wxArrayString& list) {
  list.Add(TranslateKey("kNone"));
  list.Add(TranslateKey("Generate from reference profile"));
  list.Add(TranslateKey("Open Measurement File"));
}

// Both ends are included, so 33 to 44 gives twelve names. `format` must contain exactly one %d,
// because a single int is passed for it.
void AddNumbered(wxArrayString& list, const char* format, int from, int to) {
  for (int number = from; number <= to; ++number) list.Add(wxString::Format(format, number));
}

// Each table is appended in the order written here, and that is also the order of the entries in
// the finished list.
const char* const kIso2009Files[] = {
    "GRACoLCoated1_ISO12647-7_ControlStrip2009_Ref.it8", "SWOPCoated3_ISO12647-7_ControlStrip2009_Ref.it8",
    "SWOPCoated5_ISO12647-7_ControlStrip2009_Ref.it8", "VarnockJMPA3_IDEAlliance.it8"};

const char* const kControlWedge2013Files[] = {
    "TR006-IDEAlliance ISO 12647-7 CW 2013 GRACoL2006 Coated1 Ref.it8",
    "TR003-IDEAlliance ISO 12647-7 CW 2013 SWOP2006 Coated3 Ref.it8",
    "TR005-IDEAlliance ISO 12647-7 CW 2013 SWOP2006 Coated5 Ref.it8",
    "CRPC1-IDEAlliance ISO 12647-7 CW 2013 CGATS21-2-CRPC1 Ref.it8",
    "CRPC2-IDEAlliance ISO 12647-7 CW 2013 CGATS21-2-CRPC2 Ref.it8",
    "CRPC3-IDEAlliance ISO 12647-7 CW 2013 GRACoL2013UNC_CRPC3 Ref.it8",
    "CRPC4-IDEAlliance ISO 12647-7 CW 2013 CGATS21-2-CRPC4 Ref.it8",
    "CRPC5-IDEAlliance ISO 12647-7 CW 2013 SWOP2013C3_CRPC5 Ref.it8",
    "IDEAlliance ISO 12647-7 CW 2013 SWOP2013C5 Ref.it8",
    "CRPC6-IDEAlliance ISO 12647-7 CW 2013 GRACoL2013_CRPC6 Ref.it8",
    "CRPC7-IDEAlliance ISO 12647-7 CW 2013 CGATS21-2-CRPC7 Ref.it8"};

// These names do not follow the numbered FOGRA pattern, so they are spelled out and added after
// the names AddNumbered produces.
const char* const kMkCheck10Tail[] = {
    "IFRA26L_blackbacking_MKCheck10.it8", "IFRA26L_whitebacking_MKCheck10.it8", "IFRA30L_blackbacking_MKCheck10.it8",
    "IFRA30L_whitebacking_MKCheck10.it8", "PSRgravureHWC_MKCheck10.it8",        "PSRgravureLWC_MKCheck10.it8",
    "PSRgravureMF_MKCheck10.it8",         "PSRgravureSC_MKCheck10.it8",         "SWOP2006_Coated3_MKCheck10.it8",
    "SWOP2006_Coated5_MKCheck10.it8",     "SWOP_MKCheck10.it8"};

const char* const kMkCheck11Tail[] = {
    "FOGRA_PSR2_LWC_Plus_MKCheck11.it8", "FOGRA_PSR2_LWC_STD_MKCheck11.it8",  "FOGRA_PSR2_SC_PLUS_MKCheck11.it8",
    "FOGRA_PSR2_SC_STD_MKCheck11.it8",   "IFRA26_blackbacking_MKCheck11.it8", "IFRA26_whitebacking_MKCheck11.it8",
    "PSRgravureHWC_MKCheck11.it8",       "PSRgravureLWC_MKCheck11.it8",       "PSRgravureMF_MKCheck11.it8",
    "PSRgravureSC_MKCheck11.it8",        "FOGRA_PaCSpace_MKCheck11.it8",      "VarnockJMPA3_MKCheck11.it8"};

// The spelling matters beyond display. ReferenceListFor and IsPsdCapableChart recognise a chart by
// parts of its file name, so a new entry needs wording they match, or it gets only the fixed
// reference entries and does not count as PSD capable.
const char* const kMediaWedgeImages[] = {
    "3DAPv3 CMYK Wedge Epson SpectroProofer.tif",
    "Varnock Color Verifier Chart Epson SpectroProofer.tif",
    "Varnock Color Verifier Chart US Epson SpectroProofer.tif",
    "Ugra Fogra-MediaWedge V2.2 Epson SpectroProofer.tif",
    "Ugra Fogra-MediaWedge V3.0 Epson SpectroProofer.tif",
    "Varnock MediaWedge Canon Spectro.tif",
    "Fogra MediaWedge V3.0 XC (Canon Spectrophotometer).tif",
    "Fogra MediaWedge V3.0 XE 1Z (EPSON Px5x SpectroProofer ILS30).tif",
    "Fogra MediaWedge V3.0 XE 1Z (EPSON SpectroProofer ILS30).tif",
    "Fogra MediaWedge V3.0 XE 2Z (EPSON Px5x SpectroProofer ILS30).tif",
    "Fogra MediaWedge V3.0 XE 2Z (EPSON SpectroProofer ILS30).tif",
    "Fogra MediaWedge V3.0 XE 3Z (EPSON Px5x SpectroProofer ILS30).tif",
    "Fogra MediaWedge V3.0 XE 3Z (EPSON SpectroProofer ILS30).tif",
    "Ugra Fogra-MediaWedge V3.0a (KX2200_i1Pro).tif",
    "Ugra Fogra-MediaWedge V3.0a (KX4400_i1Pro2).tif",
    "Ugra Fogra-MediaWedge V3.0a (KX6600).tif",
    "Ugra Fogra-MediaWedge V3.0a (Konica Minolta FD-9).tif",
    "Ugra Fogra-MediaWedge V3.0a (Konica Minolta MYRIO-1).tif",
    "Ugra Fogra-MediaWedge V3.0a (KonicaMinolta FD-5BT).tif",
    "Ugra Fogra-MediaWedge V3.0a (i1Pro3).tif",
    "Ugra Fogra-MediaWedge V3.0a (i1iO3).tif",
    "Ugra Fogra-MediaWedge V3.0ai (iO).tif",
    "Ugra Fogra-MediaWedge V3.0ai (iO2).tif",
    "Ugra Fogra-MediaWedge V3.0e (SpectroScan).tif",
    "Varnock MediaWedge i1Pro3+.tif",
    "Varnock MediaWedge i1iO3+.tif",
    "IDEAlliance ISO 12647-7 Control Wedge 2013 (Canon Spectrophotometer).tif",
    "IDEAlliance ISO 12647-7 Control Wedge 2013 (EPSON ILS30EP 2rows).tif",
    "IDEAlliance ISO 12647-7 Control Wedge 2013 (EPSON ILS30EP 3rows).tif",
    "IDEAlliance ISO 12647-7 Control Wedge 2013 (EPSON Px5x ILS30EP 2rows).tif",
    "IDEAlliance ISO 12647-7 Control Wedge 2013 (EPSON Px5x ILS30EP 3rows).tif",
    "IDEAlliance ISO 12647-7 Control Wedge 2013 (KX2200_i1Pro).tif",
    "IDEAlliance ISO 12647-7 Control Wedge 2013 (KX4400_i1Pro2).tif",
    "IDEAlliance ISO 12647-7 Control Wedge 2013 (KX6600).tif",
    "IDEAlliance ISO 12647-7 Control Wedge 2013 (Epson SpectroProofer).tif",
    "IDEAlliance ISO 12647-7 Control Wedge 2013 (HP Zx100).tif",
    "IDEAlliance ISO 12647-7 Control Wedge 2013 (Konica Minolta MYRIO-1).tif",
    "IDEAlliance ISO 12647-7 Control Wedge 2013 (KonicaMinolta FD-5BT).tif",
    "IDEAlliance ISO 12647-7 Control Wedge 2013 (SpectroLFP qb_2mm_6mmAperture).tif",
    "IDEAlliance ISO 12647-7 Control Wedge 2013 (SpectroLFP qb_8mmAperture).tif",
    "IDEAlliance ISO 12647-7 Control Wedge 2013 (SpectroLFP_2mm_6mmAperture).tif",
    "IDEAlliance ISO 12647-7 Control Wedge 2013 (SpectroLFP_8mmAperture).tif",
    "IDEAlliance ISO 12647-7 Control Wedge 2013 (SpectroLFP_Basic).tif",
    "IDEAlliance ISO 12647-7 Control Wedge 2013 (SpectroPad).tif",
    "IDEAlliance ISO 12647-7 Control Wedge 2013 (SpectroScan).tif",
    "IDEAlliance ISO 12647-7 Control Wedge 2013 (SpectroSwing).tif",
    "IDEAlliance ISO 12647-7 Control Wedge 2013 (i1Pro3).tif",
    "IDEAlliance ISO 12647-7 Control Wedge 2013 (i1iO).tif",
    "IDEAlliance ISO 12647-7 Control Wedge 2013 (i1iO2).tif",
    "IDEAlliance ISO 12647-7 Control Wedge 2013 (i1iO3).tif",
    "IDEAlliance ISO 12647-7 Control Wedge 2013 (iSis).tif",
    "IDEAlliance ISO 12647-7 Control Wedge 2013 KonicaMinolta FD-9.tif",
    "IDEAlliance ISO 12647-7 Control Wedge 2013 i1Pro3+.tif",
    "IDEAlliance ISO 12647-7 Control Wedge 2013 i1iO3+.tif",
    "IDEAlliance ISO 12647-7 2009 (Konica Minolta MYRIO-1).tif",
    "IDEAlliance ISO 12647-7 2009 KX2200_i1Pro.tif",
    "IDEAlliance ISO 12647-7 2009 KX4400_i1Pro2.tif",
    "IDEAlliance ISO 12647-7 2009 KX6600.tif",
    "IDEAlliance ISO 12647-7 2009 Epson SpectroProofer.tif",
    "IDEAlliance ISO 12647-7 2009 HP_Zx100.tif",
    "IDEAlliance ISO 12647-7 2009 IO.tif",
    "IDEAlliance ISO 12647-7 2009 IO2.tif",
    "IDEAlliance ISO 12647-7 2009 KonicaMinolta FD-5BT.tif",
    "IDEAlliance ISO 12647-7 2009 KonicaMinolta FD-9.tif",
    "IDEAlliance ISO 12647-7 2009 SpectroLFP Basic.tif",
    "IDEAlliance ISO 12647-7 2009 SpectroLFP qb_6mmAperture.tif",
    "IDEAlliance ISO 12647-7 2009 SpectroLFP_2mmAperture.tif",
    "IDEAlliance ISO 12647-7 2009 SpectroLFP_6mmAperture.tif",
    "IDEAlliance ISO 12647-7 2009 SpectroScan.tif",
    "IDEAlliance ISO 12647-7 2009 SpectroSwing_2mmAperture.tif",
    "IDEAlliance ISO 12647-7 2009 i1Pro3+.tif",
    "IDEAlliance ISO 12647-7 2009 i1iO3+.tif",
    "IDEAlliance ISO 12647-7 2009 i1Pro3.tif",
    "IDEAlliance ISO 12647-7 2009 i1iO3.tif",
    "IDEAlliance ISO 12647-7 2009 iSis.tif",
    "IDEAlliance ISO 12647-7 2009 iSisUV.tif",
    "Japan Color Control Strip (KX2200_i1Pro).tif",
    "Japan Color Control Strip (KX4400_i1Pro2).tif",
    "Japan Color Control Strip (KX6600).tif",
    "Japan Color Control Strip (Epson SpectroProofer).tif",
    "Japan Color Control Strip (Konica Minolta MYRIO-1).tif",
    "Japan Color Control Strip (i1Pro3).tif",
    "Japan Color Control Strip (i1iO3).tif",
    "Japan Color Control Strip KonicaMinolta FD-9.tif",
    "Japan Color Control Strip i1Pro3+.tif",
    "Japan Color Control Strip i1iO3+.tif",
    "JapanColor 54ControlStrip_EPSON_ILS30EP_1line.tif",
    "JapanColor 54ControlStrip_EPSON_ILS30EP_2lines.tif",
    "JapanColor 54ControlStrip_EPSON_Px5x_ILS30EP_1line.tif",
    "JapanColor 54ControlStrip_EPSON_Px5x_ILS30EP_2lines.tif",
};

// Each entry is the beginning of a family of names: "Ugra Fogra-MediaWedge V3.0" also covers the
// V3.0a, V3.0ai and V3.0e charts.
const char* const kPsdFamilies[] = {"Ugra Fogra-MediaWedge V2.2", "Ugra Fogra-MediaWedge V3.0",
                                    "IDEAlliance ISO 12647-7 2009", "IDEAlliance ISO 12647-7 Control Wedge 2013"};
// Exceptions to the families above. They are written out up to the extension, so an entry rules
// out one chart and leaves its relatives alone: the 2009 chart for "HP_Zx100" is excluded, the one
// for "iSis" is not.
const char* const kPsdExcluded[] = {
    "Ugra Fogra-MediaWedge V2.2 Epson SpectroProofer.tif",
    "Ugra Fogra-MediaWedge V2.2 HP Zx100.tif",
    "Ugra Fogra-MediaWedge V2.2 HP Zx100_nonUV.tif",
    "Fogra MediaWedge V3.0 XC (Canon Spectrophotometer).tif",
    "Ugra Fogra-MediaWedge V3.0 Epson SpectroProofer.tif",
    "IDEAlliance ISO 12647-7 2009 Epson SpectroProofer.tif",
    "IDEAlliance ISO 12647-7 2009 HP_Zx100.tif",
    "IDEAlliance ISO 12647-7 Control Wedge 2013 (Epson SpectroProofer).tif",
    "IDEAlliance ISO 12647-7 Control Wedge 2013 (HP Zx100).tif",
    "IDEAlliance ISO 12647-7 Control Wedge 2013 (Canon Spectrophotometer).tif"};

// Preset names are compared as a whole, including case and punctuation, so a renamed preset has to
// be changed here too.
const char* const kPsdSideBySide[] = {"Fogra PSD Side-by-Side (ISO/TS 15311)", "Fogra PSD Media-Relative (ISO/TS 15311)",
                                      "Fogra PSD 2016 Side-by-Side",           "Fogra PSD 2016 Media-Relative",
                                      "Fogra PSD 2018 Side-by-Side",           "Fogra PSD 2018 Media-Relative"};
const char* const kPsdSpot[] = {"Fogra PSD 2016 Spot Colors", "Fogra PSD 2018 Spot Colors",
                                "Fogra PSD Spot Colors (ISO/TS 15311)"};
const char* const kContractProofSpot[] = {"ISO/DIS 12647-7:2016 Contract Proof \"Spot Color\"",
                                          "ISO 12647-7:2016 Contract Proof \"Spot Color\""};

// N is deduced from the array, so tables of different lengths can be passed without a separate
// count. The comparison is exact and sensitive to case.
template <size_t N>
bool IsOneOf(const wxString& name, const char* const (&names)[N]) {
  return std::any_of(std::begin(names), std::end(names), [&](const char* n) { return name == n; });
}

}  // namespace

// The parameter is a reference to an array of exactly five lists, so an array of another size does
// not compile. Each list starts with the three fixed entries, and kFixed receives nothing more,
// which makes it the fallback for charts without files of their own.
void FillReferenceLists(wxArrayString (&lists)[5]) {
  for (wxArrayString& list : lists) {
    // Clearing first allows the function to be called again, for instance after a change of
    // language, without doubling the entries.
    list.Clear();
    AddFixedEntries(list);
  }
  wxArrayString& mk10 = lists[kMkCheck10];
  mk10.Add("FOGRA9_MKCheck10.it8");
  // Numbers 11 to 32 carry an "L" in the file name and 33 to 44 do not, hence two calls. The
  // finished list has 49 entries: 3 fixed, FOGRA9, 22 and 12 numbered, and 11 from the tail.
  AddNumbered(mk10, "FOGRA%dL_MKCheck10.it8", 11, 32);
  AddNumbered(mk10, "FOGRA%d_MKCheck10.it8", 33, 44);
  for (const char* name : kMkCheck10Tail) mk10.Add(name);
  wxArrayString& mk11 = lists[kMkCheck11];
  AddNumbered(mk11, "FOGRA%d_MKCheck11.it8", 27, 32);
  // The numbers 33 to 38 are left out on purpose of the two ranges. With 3 fixed, 6 and 14
  // numbered and 12 from the tail, this list has 35 entries.
  AddNumbered(mk11, "FOGRA%d_MKCheck11.it8", 39, 52);
  for (const char* name : kMkCheck11Tail) mk11.Add(name);
  for (const char* name : kIso2009Files) lists[kIso2009].Add(name);
  for (const char* name : kControlWedge2013Files) lists[kControlWedge2013].Add(name);
}

// The first match wins, so the order of the tests is part of the logic. The result is a copy, and
// the caller can change it without affecting `lists`.
wxArrayString ReferenceListFor(const wxString& chartFile, const wxArrayString (&lists)[5]) {
  const wxString lower = chartFile.Lower();
  if (lower.Contains("fogra-mediawedge v2.")) return lists[kMkCheck10];
  // Two spellings are needed because some chart names have a hyphen, as in "Ugra Fogra-MediaWedge
  // V3.0a", and others a space, as in "Fogra MediaWedge V3.0 XE".
  if (lower.Contains("fogra-mediawedge v3.") || lower.Contains("fogra mediawedge v3.0")) return lists[kMkCheck11];
  // The searched name is already in lower case, so the text to look for must be lowered as well or
  // it could not match.
  if (lower.Contains(wxString("Varnock Color Verifier Chart").Lower())) return lists[kFixed];
  // Must stand before the shorter "idealliance iso" test, which also matches these names and would
  // hand "IDEAlliance ISO 12647-7 Control Wedge 2013 (iSis).tif" the 2009 files.
  if (lower.Contains("idealliance iso 12647-7 control wedge 2013")) return lists[kControlWedge2013];
  if (lower.Contains("idealliance iso")) return lists[kIso2009];
  if (lower.Contains("japan")) {
    // There is no prepared list for these charts among the five, so one is built on the spot with
    // the three fixed entries and a single file.
    wxArrayString japan;
    AddFixedEntries(japan);
    japan.Add("JapanColor.it8");
    return japan;
  }
  if (lower.Contains("dynamicwedge")) {
    // This list deliberately lacks the fixed entries: a dynamic wedge offers only the note that a
    // reference does not apply.
    wxArrayString wedge;
    wedge.Add(TranslateKey("Not applicable"));
    return wedge;
  }
  // Reached by names no test recognises, such as "Varnock MediaWedge i1Pro3+.tif"; they still get
  // the three fixed entries.
  return lists[kFixed];
}

// Replaces the previous contents, so repeated calls do not pile up, and keeps the order of the
// table.
void FillMediaWedgeImageList(std::vector<wxString>& images) {
  images.clear();
  for (const char* name : kMediaWedgeImages) images.emplace_back(name);
}

// A chart counts when its name contains a family and none of the exceptions. "Ugra
// Fogra-MediaWedge V3.0a (i1Pro3).tif" passes; "Ugra Fogra-MediaWedge V3.0 Epson
// SpectroProofer.tif" belongs to a family but is excluded. Because parts are matched, a path in
// front of the name does no harm. Unlike ReferenceListFor, this test is sensitive to case.
bool IsPsdCapableChart(const wxString& chartFile) {
  const bool family =
      std::any_of(std::begin(kPsdFamilies), std::end(kPsdFamilies), [&](const char* f) { return chartFile.Contains(f); });
  const bool excluded =
      std::any_of(std::begin(kPsdExcluded), std::end(kPsdExcluded), [&](const char* e) { return chartFile.Contains(e); });
  return family && !excluded;
}

// Also true for the "Media-Relative" presets, which share the table with the side-by-side ones.
bool IsPsdSideBySidePreset(const wxString& name) { return IsOneOf(name, kPsdSideBySide); }
bool IsPsdSpotColorPreset(const wxString& name) { return IsOneOf(name, kPsdSpot); }
bool IsContractProofSpotColorPreset(const wxString& name) { return IsOneOf(name, kContractProofSpot); }
// The quotation marks around Media Wedge are part of the preset's name and must be present for a
// match.
bool IsMediaWedgeValidationPreset(const wxString& name) {
  return name == "ISO 12647-8:2021 Validation Print \"Media Wedge\"";
}

}  // namespace verifier_catalogue

#pragma once
// What colour verification offers for a control strip: the reference data lists of the
// characterisation-data choice, the chart images for which the media wedge validation preset
// applies, and the preset names with rules of their own.
#include <vector>

#include <wx/arrstr.h>
#include <wx/string.h>

namespace verifier_catalogue {

enum ReferenceList { kMkCheck10 = 0, kMkCheck11 = 1, kFixed = 2, kIso2009 = 3, kControlWedge2013 = 4 };

// The five lists, each beginning with the translated fixed entries, in the order of ReferenceList.
void FillReferenceLists(wxArrayString (&lists)[5]);
// The list for a control-strip file name: one of the five, the Japan Color list or the single
// "Not applicable" entry of a dynamic wedge.
wxArrayString ReferenceListFor(const wxString& chartFile, const wxArrayString (&lists)[5]);
void FillMediaWedgeImageList(std::vector<wxString>& images);

bool IsPsdCapableChart(const wxString& chartFile);
bool IsPsdSideBySidePreset(const wxString& name);
bool IsPsdSpotColorPreset(const wxString& name);
bool IsContractProofSpotColorPreset(const wxString& name);
bool IsMediaWedgeValidationPreset(const wxString& name);

}  // namespace verifier_catalogue

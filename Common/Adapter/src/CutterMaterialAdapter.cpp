/*
 * Reads the material recorded on the adapter's ticket, turns material data into display labels and
 * copies one listed material into the job. Two groups of keys divide the work: single values under
 * ContourCutting describe the chosen material, while arrays under Cutter hold the selectable ones.
 * GetMaterialList reads the arrays from this adapter's own ticket. CopyMaterialToJob instead reads
 * them from the material ticket the job refers to and writes the single values back through this
 * adapter.
 */
#include "Adapter/CutterMaterialAdapter.h"

#include "Adapter/TicketTypes.h"

namespace {

constexpr const char* kMaterialName = "ContourCutting/Material/Name";
constexpr const char* kDescription = "ContourCutting/Material/Description";
constexpr const char* kMaterialType = "ContourCutting/Material/Type";
constexpr const char* kGuid = "ContourCutting/Material/GUID";

// These keys name parallel arrays: one index must describe the same material in all four.
constexpr const char* kListName = "Cutter/Material/Name";
constexpr const char* kListDescription = "Cutter/Material/Description";
constexpr const char* kListType = "Cutter/Material/Type";
constexpr const char* kListGuid = "Cutter/Material/GUID";

}  // namespace

wxString CutterMaterialAdapter::FormatMaterialLabel(const wxString& name, const wxString& description,
                                                    const wxString& type) {
  // "Vinyl", "glossy" and "Roll" give "Vinyl glossy,Roll". Separators stay even when a part is
  // empty.
  return name + " " + description + "," + type;
}

wxString CutterMaterialAdapter::GetMaterialLabel() {
  return FormatMaterialLabel(GetMaterialName(), GetMaterialDescription(), GetMaterialType());
}
wxString CutterMaterialAdapter::GetMaterialName() { return GetStringValue(kMaterialName, wxString()); }
wxString CutterMaterialAdapter::GetMaterialDescription() { return GetStringValue(kDescription, wxString()); }
wxString CutterMaterialAdapter::GetMaterialType() { return GetStringValue(kMaterialType, wxString()); }
wxString CutterMaterialAdapter::GetMaterialGUID() { return GetStringValue(kGuid, wxString()); }
wxString CutterMaterialAdapter::GetCutterManufacturer() {
  return GetStringValue("ContourCutting/CutterManufacturer", wxString());
}

void CutterMaterialAdapter::GetMaterialList(wxArrayString& labels) {
  labels.clear();
  wxArrayString names, types, descriptions;
  GetStringValues(kListName, names);
  GetStringValues(kListType, types);
  GetStringValues(kListDescription, descriptions);
  // Entries are paired by position, so lists of unequal length leave labels empty rather than
  // mixing up materials.
  if (names.empty() || names.size() != types.size() || names.size() != descriptions.size()) return;
  for (size_t i = 0; i < names.size(); ++i) labels.Add(FormatMaterialLabel(names[i], descriptions[i], types[i]));
}

void CutterMaterialAdapter::CopyMaterialToJob(int index) {
  const int materialTicket = GetIntValue("Workflow/ContourCut/MaterialTicketID", -1);
  // The default of -1 makes an absent material ticket end here, with the job's values untouched.
  if (materialTicket < 0) return;
  // A second adapter does the reading so that this one stays on the job ticket it writes to.
  CutterMaterialAdapter material;
  material.SetTicket(TT_CUTMATERIAL, materialTicket);
  const struct {
    const char* from;
    const char* to;
  } copies[] = {{kListName, kMaterialName},
                {kListDescription, kDescription},
                {kListType, kMaterialType},
                {kListGuid, kGuid}};
  for (const auto& c : copies) SetStringValue(c.to, material.GetStringValue(index, c.from, wxString()), -1);
}

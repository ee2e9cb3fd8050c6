#pragma once
// Cut materials: the material a job or workflow uses (its own copy of the four texts and the id
// of the cut-material ticket it chose from), and the materials of a cut-material ticket
// (TT_CUTMATERIAL, parallel lists). A material is shown as "name description,type".
#include <wx/arrstr.h>
#include <wx/string.h>

#include "Adapter/PropertyAdapter.h"

class CutterMaterialAdapter : public BasePropertyAdapter {
 public:
  CutterMaterialAdapter() = default;
  ~CutterMaterialAdapter() override = default;

  // On a job or workflow.
  wxString GetMaterialLabel();
  wxString GetMaterialName();
  wxString GetMaterialDescription();
  wxString GetMaterialType();
  wxString GetMaterialGUID();
  // Copies material `index` of the cut-material ticket in use into the ticket as pending changes;
  // nothing without a material ticket. An index past the lists copies four empty texts.
  void CopyMaterialToJob(int index);

  // On a cut-material ticket.
  wxString GetCutterManufacturer();
  // Emptied first; one label per material when the name, type and description lists have the
  // same length, none otherwise.
  void GetMaterialList(wxArrayString& labels);

  static wxString FormatMaterialLabel(const wxString& name, const wxString& description, const wxString& type);
};

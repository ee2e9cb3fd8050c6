/*
 * Builds a three-column tree on a test frame and gives tests short ways to add rows, reach the row
 * window and show the page. Rows hang under a hidden root and are added before Show, which waits
 * until the layout has settled, so that item positions can be read afterwards.
 */
#pragma once
// The verifier tree as the colour-verification page sets it up.
#include <wx/valtext.h>

#include "OlderTestSupport.h"
#include "TreeListView/ADVCTRLS/CVerifierTreelistctrl.h"
#include "TreeListView/ADVCTRLS/VerifierEditors.h"

namespace verifiertest {

constexpr long kPageStyle = wxBORDER_SIMPLE | treelist::kHiddenItems | wxTR_FULL_ROW_HIGHLIGHT | wxTR_HIDE_ROOT |
                            wxTR_EDIT_LABELS | wxTR_TWIST_BUTTONS | wxTR_NO_LINES;

struct VerifierPage {
  explicit VerifierPage(wxPoint position = wxPoint(20, 20), long style = kPageStyle)
      : frame(wxSize(370, 350), position) {
    control = new ADVCTRLS::CVerifierTreelistctrl(frame.Panel(), 1012, wxDefaultPosition, wxSize(370, 350), style,
                                                  wxDefaultValidator, "CVerifierTreelistctrl");
    control->SetSize(370, 350);
    control->SetImageList(oldtest::Images(16));
    control->SetLineHeight(20);
    wxTextValidator validator(wxFILTER_INCLUDE_CHAR_LIST);
    // The numeric cell editor's own list has no comma, so a test can tell this validator from that
    // one.
    validator.SetCharIncludes("0123456789.,");
    control->SetEditValidator(new wxTextValidator(validator));
    control->AddColumn("Criteria", 240);
    control->AddColumn("k_Client_Tolerance", 100, wxALIGN_CENTRE);
    control->AddColumn("Status", 130, wxALIGN_CENTRE);
    control->SetTripleValueColumn(1);
    root = control->AddRoot("Root");
  }
  wxTreeItemId Add(const wxString& name, const wxString& tolerance, const wxString& status = "Normative") {
    const wxTreeItemId item = control->AppendItem(root, name);
    control->SetItemText(item, 1, tolerance);
    control->SetItemText(item, 2, status);
    return item;
  }
  ADVCTRLS::CVerifierTreeListMainWindow* Rows() const {
    return dynamic_cast<ADVCTRLS::CVerifierTreeListMainWindow*>(control->GetMainWindow());
  }
  void Show() {
    frame.Show();
    uitest::PumpUntil([this] { return !Rows()->IsDirty(); });
    // Repaints once the layout is done, so that later captures see the final positions.
    control->Refresh();
    uitest::PumpPaints(control);
  }

  uitest::TestFrame frame;
  // A child of the frame's panel, so wxWidgets destroys it with its parent; nothing here deletes
  // it.
  ADVCTRLS::CVerifierTreelistctrl* control;
  wxTreeItemId root;
};

}  // namespace verifiertest

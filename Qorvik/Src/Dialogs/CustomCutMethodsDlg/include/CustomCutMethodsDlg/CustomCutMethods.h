#pragma once
// The server's custom contour-cut methods: add one under a generated name, rename one in place,
// remove the selected ones, and hand the chosen one back after OK. Every change goes to the
// server's system ticket at once, and one the server does not take is said in a popup; Cancel
// only closes.
#include <wx/treebase.h>

#include "Adapter/ProductionAdapter.h"
#include "CustomCutMethodsDlg/CustomCutMethodsDialog_fbp.h"
#include "Event/SetmultiparWithBroadcast.h"
#include "Event/TarvoClientView.h"

class wxTreeEvent;

class CCustomCutMethods : public CCustomCutMethodsDialog_fbp, public TarvoClientView {
 public:
  CCustomCutMethods(int ticketType, int ticketId, wxWindow* parent, int id, const wxString& title,
                    const wxPoint& pos, const wxSize& size, long style);

  const wxString& GetSelectedMethodName() const { return m_chosenName; }

 protected:
  void OnRemoveMethods(wxCommandEvent& event) override;
  void OnAddMethod(wxCommandEvent& event) override;
  void OnOK(wxCommandEvent& event) override;
  void OnCancel(wxCommandEvent& event) override;

 private:
  void OnEndLabelEdit(wxTreeEvent& event);
  void OnSelectionChanged(wxTreeEvent& event);
  void SetUpList();
  void FillMethodList();
  wxString MakeNewMethodName() const;
  wxTreeItemId AppendMethod(const wxString& name);
  // The stored index of the custom entry of the name.
  int CustomEntryOf(const wxString& name);
  void ShowError(const char* messageKey);

  int m_ticketType;
  int m_ticketId;
  CSetmultiparWithBroadcast m_changes;
  wxString m_chosenName;
  ProductionAdapter m_adapter;
  wxTreeItemId m_root;

  wxDECLARE_EVENT_TABLE();
};

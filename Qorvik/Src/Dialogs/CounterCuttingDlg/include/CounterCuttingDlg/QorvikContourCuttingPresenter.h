#pragma once
// The logic of the contour-cutting dialog: fills the view from the workflow and the system's
// contour-colour list, turns each edit into pending changes of the workflow (renames and
// deletions reach the server's list at once, a rename the workflow's entry too) and puts
// everything back on Cancel.
#include <memory>
#include <utility>
#include <vector>

#include <wx/arrstr.h>
#include <wx/event.h>

#include "Adapter/TicketUpdateList.h"

class CQorvikContourCuttingSubscriber;
class CQorvikContourCuttingView;
class IModel;
struct GridCellEditRecord;
class wxBitmap;

// Posted to the view to rebuild the grid once the current event has finished.
wxDECLARE_EVENT(wxEVT_UPDATE_CONTOUR_GRID, wxCommandEvent);

class CQorvikContourCuttingPresenter {
 public:
  CQorvikContourCuttingPresenter(IModel* model, CQorvikContourCuttingView* view, int workflowId);
  ~CQorvikContourCuttingPresenter();
  CQorvikContourCuttingPresenter(const CQorvikContourCuttingPresenter&) = delete;
  CQorvikContourCuttingPresenter& operator=(const CQorvikContourCuttingPresenter&) = delete;

  void SetCutterManufacturerId(int id) { m_cutterManufacturerId = id; }
  void SetCutterModelIndex(const int& index) { m_cutterModelIndex = index; }

  // Once, when the dialog starts: labels, material, switch, grid; then the view's events flow.
  void InitalizeView();
  void UpdateGrid();
  // Puts the grid back to what the workflow held when the dialog opened; nothing when no edit
  // was made.
  void RevertChanges();
  bool ShowHideCutMaterialChoice();

  void OnGridValueChange(int row, int column);
  void OnContourGridLButtonClick(int row, int column);
  void OnAddSpotColorToList();
  // Takes ownership of the record.
  void OnCellTextEdited(GridCellEditRecord* record);
  void OnDeleteSpotColorFromList();
  void OnUpdateDeleteButton();
  void OnContourActiveChanged();
  void OnCutMaterialChanged();
  void OnGridEditorShown();
  void OnGridEditorHidden(int row, int column);
  void PostUpdateGrid();

 private:
  struct Cutter {
    int modelId;
    wxString manufacturer;
    wxString model;
  };
  Cutter ReadCutter() const;
  int Family(const Cutter& cutter) const;
  void PopulateGrid();
  void FillGridValues();
  void ApplyReadOnlyCells();
  void ApplyReadOnlyCells(int row, int family);
  void SetIcon(int row, const wxString& method, int family);
  wxString ChooseCustomMethod(int row, const Cutter& cutter);
  void StoreRow(int row);
  void StorePageBox();
  void ShowError(const char* messageKey);
  void ShowNameError(const wxString& newName);

  // The first lists taken are kept: they are what Cancel restores.
  void SnapshotSystemLists();

  std::vector<int> m_cutTypes;
  wxArrayString m_spotNames;
  // The workflow's pending changes when the dialog opened.
  TICKET_UPDATE_LIST::TicketState m_opened;
  // (old, new) of each rename the server took, in order.
  std::vector<std::pair<wxString, wxString>> m_serverRenames;
  // The system's list and types as the dialog found them.
  wxArrayString m_systemNamesSnapshot;
  std::vector<int> m_systemTypesSnapshot;
  bool m_systemSnapshotTaken = false;
  IModel* m_model;
  CQorvikContourCuttingView* m_view;
  std::unique_ptr<CQorvikContourCuttingSubscriber> m_subscriber;
  int m_workflowId;
  int m_cutterModelIndex = 0;
  int m_cutterManufacturerId = 0;
  bool m_changed = false;
  int m_addedRow = 0;
};

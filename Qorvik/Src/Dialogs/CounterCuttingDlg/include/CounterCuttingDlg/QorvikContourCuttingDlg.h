#pragma once
// The modal contour-cutting dialog of one workflow: which spot colours mark cut contours and how
// each is cut, the page box of the first level, the contour switch and the cut material. OK keeps
// every change; Cancel puts back what the dialog found.
#include <memory>

#include "Dialogs/BaseDialog.h"

class CQorvikContourCuttingPresenter;
class CQorvikContourCuttingView;
class IModel;
class wxButton;

class CQorvikContourCuttingDlg : public CBaseDialog {
 public:
  CQorvikContourCuttingDlg(wxWindow* parent, IModel* model, wxWindowID id, int workflowId, const wxString& title,
                           const wxPoint& position = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                           long style = wxDEFAULT_DIALOG_STYLE, const wxString& name = wxASCII_STR(wxDialogNameStr));
  ~CQorvikContourCuttingDlg() override;

  // The cutter type ticket id of the workflow's cutter manufacturer.
  void SetCutterManufacturerId(int id);
  // The cutter's position in that manufacturer's model list.
  void SetCutterModelIndex(const int& index);

  CQorvikContourCuttingView* GetView() const { return m_view; }
  CQorvikContourCuttingPresenter* GetPresenter() const { return m_presenter.get(); }

 private:
  void OnInit(wxInitDialogEvent& event);
  void OnCancel(wxCommandEvent& event);

  wxButton* m_ok;
  wxButton* m_cancel;
  std::unique_ptr<CQorvikContourCuttingPresenter> m_presenter;
  CQorvikContourCuttingView* m_view;
  bool m_initialized = false;

  wxDECLARE_EVENT_TABLE();
};

#pragma once
// Deletes custom media sizes of a media preset's printer; a deletion takes effect at once.
#include <memory>

#include "Dialogs/BaseDialog.h"

class CDeleteCustomMediaPresenter;
class CDeleteCustomMediaView;
class IModel;

class CDeleteCustomMediaDlg : public CBaseDialog {
 public:
  CDeleteCustomMediaDlg(wxWindow* parent, IModel* model, int id, int mediaPresetId, const wxString& title,
                        int mediaSource = -1, const wxPoint& position = wxDefaultPosition,
                        const wxSize& size = wxDefaultSize, long style = wxDEFAULT_DIALOG_STYLE | wxBORDER_NONE,
                        const wxString& name = wxEmptyString);
  ~CDeleteCustomMediaDlg() override;

  CDeleteCustomMediaView* GetView() const { return m_view; }

 private:
  void OnInitDialog(wxInitDialogEvent& event);

  CDeleteCustomMediaView* m_view;
  std::unique_ptr<CDeleteCustomMediaPresenter> m_presenter;

  wxDECLARE_EVENT_TABLE();
};

// What the media settings panel's button does: lists the preset's custom media, modally.
void ShowDeleteCustomMediaDialog(wxWindow* panel, IModel* model, int mediaPresetId);

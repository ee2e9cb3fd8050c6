#pragma once
// The "Server File Paths" server view: the server's six working folders, each with a folder
// chooser and a warning icon while a move to a new location waits for a server restart;
// Apply sends the chosen moves, Reset takes them back. Only on the server computer itself;
// for another server a note stands in place of the folders. Made by class name, then built
// with its model.
#include <array>
#include <memory>

#include "Dialogs/BaseDialog.h"

class CFilePathCtrl;
class CServerFilePathPresenter;
class IModel;
class wxButton;
class wxSizer;
class wxStaticBitmap;

class CServerFilePath : public CBaseView {
 public:
  enum Row { kReferenceProfiles, kMediaProfiles, kJobs, kOutput, kTemporary, kJDFExport, kRowCount };
  static constexpr int kApplyId = 1001;
  static constexpr int kFirstRowId = 1002;
  static constexpr int kResetId = 1008;

  CServerFilePath();
  ~CServerFilePath() override;

  // Creates the window, its controls, presenter and subscriber, and fills it.
  bool Build(wxWindow* parent, IModel* model, wxWindowID id = wxID_ANY);

  wxString GetRowPath(Row row) const;
  // Only a folder that exists on this computer is shown.
  void SetRowPath(Row row, const wxString& path);
  void SetRowWarning(Row row, bool show, const wxString& tooltip);
  void ShowRemoteServerNote();
  bool IsRemoteServerNoteShown() const;

  CFilePathCtrl* GetRowCtrl(Row row) const { return m_rows[row]; }
  wxStaticBitmap* GetRowWarning(Row row) const { return m_warnings[row]; }
  wxButton* GetApplyButton() const { return m_apply; }
  wxButton* GetResetButton() const { return m_reset; }
  CServerFilePathPresenter* GetPresenter() const { return m_presenter.get(); }

 private:
  std::array<CFilePathCtrl*, kRowCount> m_rows{};
  std::array<wxStaticBitmap*, kRowCount> m_warnings{};
  wxSizer* m_folderSection = nullptr;
  wxSizer* m_noteSection = nullptr;
  wxButton* m_apply = nullptr;
  wxButton* m_reset = nullptr;
  std::unique_ptr<CServerFilePathPresenter> m_presenter;

  wxDECLARE_DYNAMIC_CLASS(CServerFilePath);
  wxDECLARE_EVENT_TABLE();
};

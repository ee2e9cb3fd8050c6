#pragma once
// The "File Uploader" server view: sends colour files from this computer to the server, either
// standard files (reference profiles, spot colour tables, linearisations, screenings), each into
// the server folder of its kind, or one media profile with one printer calibration into the
// "My Profiles" folder of the server's paper profiles. A host constructs it directly.
#include <memory>

#include <wx/scrolwin.h>

class CFileUploaderPresenter;
class IModel;
class wxButton;
class wxRadioButton;
class wxSizer;
class wxTextCtrl;

class CFileUploader : public wxScrolledWindow {
 public:
  enum Id {
    kStandardModeId = 1001,
    kProfileModeId = 1002,
    kStandardFilesId = 1003,
    kMediaProfileId = 1004,
    kCalibrationId = 1005,
    kBrowseStandardFilesId = 1006,
    kBrowseMediaProfileId = 1007,
    kBrowseCalibrationId = 1008,
    kUploadId = 1009,
    kClearId = 1010,
  };

  CFileUploader(wxWindow* parent, IModel* model, wxWindowID id = wxID_ANY);
  ~CFileUploader() override;

  wxString GetStandardFiles() const;
  void AppendStandardFiles(const wxString& text);
  void ClearStandardFiles();
  wxString GetMediaProfile() const;
  void AppendMediaProfile(const wxString& text);
  void ClearMediaProfile();
  wxString GetCalibration() const;
  void AppendCalibration(const wxString& text);
  void ClearCalibration();
  bool IsStandardModeSelected() const;
  bool IsProfileModeSelected() const;
  void EnableUploadButtons(bool enable);
  void UpdateSections();

  wxRadioButton* GetStandardModeButton() const { return m_standardMode; }
  wxRadioButton* GetProfileModeButton() const { return m_profileMode; }
  wxTextCtrl* GetStandardFilesField() const { return m_standardFiles; }
  wxTextCtrl* GetMediaProfileField() const { return m_mediaProfile; }
  wxTextCtrl* GetCalibrationField() const { return m_calibration; }
  wxButton* GetBrowseButton(Id id) const;
  wxButton* GetUploadButton() const { return m_upload; }
  wxButton* GetClearButton() const { return m_clear; }
  CFileUploaderPresenter* GetPresenter() const { return m_presenter.get(); }

 private:
  wxTextCtrl* AddFileRow(wxSizer* section, int fieldId, const char* label, int browseId, const char* usage);

  wxRadioButton* m_standardMode = nullptr;
  wxRadioButton* m_profileMode = nullptr;
  wxTextCtrl* m_calibration = nullptr;
  wxTextCtrl* m_standardFiles = nullptr;
  wxTextCtrl* m_mediaProfile = nullptr;
  wxSizer* m_standardSection = nullptr;
  wxSizer* m_profileSection = nullptr;
  wxButton* m_upload = nullptr;
  wxButton* m_clear = nullptr;
  std::unique_ptr<CFileUploaderPresenter> m_presenter;
};

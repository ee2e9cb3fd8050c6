/*
 * Gives a presenter a form to read and write by meaning, such as an engine count or a preview
 * mode, while the raw controls stay reachable through pointer getters. An object starts empty,
 * with null pointers, and becomes usable only after Build has made its window and controls. Its
 * own members are control pointers, one sizer and the presenter, so the values on show live in the
 * controls and not in a second copy here. The Fill methods supply the entries of the drop-down
 * lists and belong before the matching Select calls.
 */
#pragma once
// The "Server Info & Configuration" server view: the server's name, version, disks and memory,
// and the server-wide settings an administrator changes from here (engine counts, colour
// tables, JDF communication, previews, monitor profile, the RTL number reset). Changes stay
// pending until OK sends them; Cancel drops them and reloads the view. Made by class name,
// then built with its model.
#include <memory>

#include "Dialogs/BaseDialog.h"

// Pointers and a unique_ptr member need only these names. wxChoice, wxString and std::vector are
// not declared here, so they have to arrive through BaseDialog.h.
class CDiskInfoDisplay;
class CSelectFileCtrl;
class CServerInfoPresenter;
class IModel;
class wxBoxSizer;
class wxButton;
class wxCheckBox;
class wxGridSizer;
class wxHyperlinkCtrl;
class wxRadioButton;
class wxSpinCtrl;
class wxStaticBitmap;
class wxStaticText;

class CServerInfo : public CBaseView {
 public:
  // Event tables match on these numbers, so they must stay distinct within the view. Other views
  // use the same range: 1001 is also the first category box of CMaintainance. A handler bound by
  // id on a common parent could therefore catch the wrong control's event.
  enum Id {
    kResetRTLId = 1001,
    kPostScriptEnginesId = 1003,
    kPDFEnginesId = 1005,
    kPantonePlusId = 1007,
    kJDFStartStopId = 1009,
    kUpdateNotificationId = 1011,
    kReservedId = 1012,
    kPreviewByResolutionId = 1013,
    kPreviewByQualityId = 1014,
    kPreviewResolutionId = 1015,
    kPreviewQualityId = 1016,
    kFastRipId = 1017,
    kColorVerifierId = 1018,
    kFaceDetectionId = 1019,
    kPrintPreviewId = 1020,
    kMonitorProfileId = 1021,
  };

  // Takes no arguments because creation by class name can pass none; the parent and model come
  // later, with Build.
  CServerInfo();
  // Must be defined where CServerInfoPresenter is a complete type, since destroying the unique_ptr
  // deletes it.
  ~CServerInfo() override;

  // Creates the window, its controls, presenter and subscriber, and fills it.
  bool Build(wxWindow* parent, IModel* model, wxWindowID id = wxID_ANY);

  int GetSelectedPostScriptEngines() const;
  void SelectPostScriptEngines(int count);
  int GetSelectedPDFEngines() const;
  void SelectPDFEngines(int count);
  // A wxChoice can select only an entry it holds, and refilling it loses the selection, so select
  // the counts again after each fill.
  void FillEngineChoices(const std::vector<int>& postScript, const std::vector<int>& pdf);
  void ShowPostScriptRestartIcon(bool show, const wxString& tooltip);
  void ShowPDFRestartIcon(bool show, const wxString& tooltip);
  bool GetPantonePlus() const;
  void SetPantonePlus(bool on);
  bool GetColorVerifier() const;
  void SetColorVerifier(bool on);
  bool GetUpdateNotification() const;
  void SetUpdateNotification(bool on);
  bool GetFastRip() const;
  void SetFastRip(bool on);
  bool GetFaceDetection() const;
  void SetFaceDetection(bool on);
  bool GetPrintPreview() const;
  int GetPreviewResolution() const;
  void SetPreviewResolution(int value);
  int GetSelectedPreviewQuality() const;
  void SelectPreviewQuality(int value);
  // Texts and values travel in separate lists, so the caller has to keep both in the same order
  // and of equal length.
  void FillPreviewQualityChoice(const std::vector<wxString>& texts, const std::vector<int>& values);
  bool IsPreviewByResolution() const;

  void SetJDFStatus(const wxString& status, const wxString& action);
  // Setting a wxRadioButton from code sends no command event, so a handler for the user's click
  // does not run as a result.
  void SetPreviewMode(bool byResolution);
  void EnablePreviewControls(bool byResolution);
  // Only when the server supports print previews.
  void SetPrintPreviewValue(bool on);
  void ShowPrintPreviewOption(bool show);
  void SetMonitorProfilePath(const wxString& fullPath);
  void SetMonitorProfileName(const wxString& name);
  wxString GetMonitorProfilePath() const;
  // All figures arrive as finished text, which leaves units and number formats to the caller. The
  // disks come as a list because their number varies by server.
  void SetServerFigures(const wxString& name, const wxString& version, const wxString& memory,
                        const std::vector<wxString>& disks);

  wxChoice* GetPostScriptEnginesChoice() const { return m_postScriptEngines; }
  wxStaticBitmap* GetPostScriptRestartIcon() const { return m_postScriptRestart; }
  wxChoice* GetPDFEnginesChoice() const { return m_pdfEngines; }
  wxStaticBitmap* GetPDFRestartIcon() const { return m_pdfRestart; }
  wxCheckBox* GetPantonePlusBox() const { return m_pantonePlus; }
  wxCheckBox* GetColorVerifierBox() const { return m_colorVerifier; }
  wxButton* GetJDFStartStopButton() const { return m_jdfStartStop; }
  wxStaticText* GetJDFStatusText() const { return m_jdfStatus; }
  wxCheckBox* GetUpdateNotificationBox() const { return m_updateNotification; }
  wxCheckBox* GetFastRipBox() const { return m_fastRip; }
  wxCheckBox* GetFaceDetectionBox() const { return m_faceDetection; }
  // Not inline like its neighbours: turning a wxStaticText pointer into a wxWindow pointer needs
  // the full class, which is only forward declared above.
  wxWindow* GetPrintPreviewCompanion() const;
  wxCheckBox* GetPrintPreviewBox() const { return m_printPreview; }
  wxRadioButton* GetPreviewByResolutionButton() const { return m_byResolution; }
  wxSpinCtrl* GetPreviewResolutionCtrl() const { return m_resolution; }
  wxRadioButton* GetPreviewByQualityButton() const { return m_byQuality; }
  wxChoice* GetPreviewQualityChoice() const { return m_quality; }
  CDiskInfoDisplay* GetDiskDisplay() const { return m_diskDisplay; }
  CSelectFileCtrl* GetMonitorProfileCtrl() const { return m_monitorProfile; }
  wxHyperlinkCtrl* GetResetRTLLink() const { return m_resetRTL; }
  wxButton* GetOkButton() const { return m_ok; }
  wxButton* GetCancelButton() const { return m_cancel; }
  CServerInfoPresenter* GetPresenter() const { return m_presenter.get(); }

  void OnSize(wxSizeEvent& event);

 private:
  void BuildFigures(wxBoxSizer* column);
  void BuildEngines(wxBoxSizer* column);
  void BuildSwitches(wxBoxSizer* column);
  void BuildPreview(wxBoxSizer* column, IModel* model);
  void BuildButtons(wxBoxSizer* column);
  wxCheckBox* AddCheckBox(wxBoxSizer* column, int id, const char* label, const char* usage);
  void LayOut();

  // wxWidgets deletes child windows along with their parent, so these raw pointers must not be
  // deleted here.
  wxChoice* m_postScriptEngines = nullptr;
  wxStaticBitmap* m_postScriptRestart = nullptr;
  wxChoice* m_pdfEngines = nullptr;
  wxStaticBitmap* m_pdfRestart = nullptr;
  wxCheckBox* m_pantonePlus = nullptr;
  wxCheckBox* m_colorVerifier = nullptr;
  wxButton* m_jdfStartStop = nullptr;
  wxStaticText* m_jdfStatus = nullptr;
  wxCheckBox* m_updateNotification = nullptr;
  wxCheckBox* m_fastRip = nullptr;
  wxCheckBox* m_faceDetection = nullptr;
  wxStaticText* m_printPreviewCompanion = nullptr;
  wxCheckBox* m_printPreview = nullptr;
  wxRadioButton* m_byResolution = nullptr;
  wxSpinCtrl* m_resolution = nullptr;
  wxRadioButton* m_byQuality = nullptr;
  wxChoice* m_quality = nullptr;
  CDiskInfoDisplay* m_diskDisplay = nullptr;
  CSelectFileCtrl* m_monitorProfile = nullptr;
  wxHyperlinkCtrl* m_resetRTL = nullptr;
  wxButton* m_ok = nullptr;
  wxButton* m_cancel = nullptr;
  wxStaticText* m_serverName = nullptr;
  wxStaticText* m_serverVersion = nullptr;
  wxStaticText* m_memory = nullptr;
  // A sizer is not a window; it is deleted by the sizer or window it was added to.
  wxGridSizer* m_disks = nullptr;
  // Members are destroyed before the base class, so the presenter goes while the child controls
  // still exist. Moving its ownership elsewhere could leave it with a dead view.
  std::unique_ptr<CServerInfoPresenter> m_presenter;

  // Both macros need their matching implementation in one source file. They also contain access
  // specifiers, so a member added below them would not reliably be private.
  wxDECLARE_DYNAMIC_CLASS(CServerInfo);
  wxDECLARE_EVENT_TABLE();
};

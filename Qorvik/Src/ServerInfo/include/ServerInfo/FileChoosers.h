#pragma once
// Two compound controls that let the user pick a local path: a file (label, read-only field
// and browse button) and a folder (field and browse button, drive roots refusable). Each tells
// its window about a choice with an event of its own carrying the path.
#include <wx/event.h>
#include <wx/panel.h>

class wxFlatButton;
class wxStaticText;
class wxTextCtrl;

class CSelectFileEvent : public wxNotifyEvent {
 public:
  explicit CSelectFileEvent(wxEventType type = wxEVT_NULL, int id = -1, const wxString& path = wxString())
      : wxNotifyEvent(type, id), m_path(path) {}
  ~CSelectFileEvent() override;
  const wxString& GetPath() const { return m_path; }
  wxEvent* Clone() const override { return new CSelectFileEvent(*this); }

 private:
  wxString m_path;
  wxDECLARE_DYNAMIC_CLASS(CSelectFileEvent);
};

class CFilePathEvent : public wxNotifyEvent {
 public:
  explicit CFilePathEvent(wxEventType type = wxEVT_NULL, int id = -1, const wxString& path = wxString())
      : wxNotifyEvent(type, id), m_path(path) {}
  ~CFilePathEvent() override;
  const wxString& GetPath() const { return m_path; }
  wxEvent* Clone() const override { return new CFilePathEvent(*this); }

 private:
  wxString m_path;
  wxDECLARE_DYNAMIC_CLASS(CFilePathEvent);
};

wxDECLARE_EVENT(EVT_SELECT_FILE, CSelectFileEvent);
wxDECLARE_EVENT(EVT_FILE_PATH_CHANGED, CFilePathEvent);

typedef void (wxEvtHandler::*CSelectFileEventFunction)(CSelectFileEvent&);
typedef void (wxEvtHandler::*CFilePathEventFunction)(CFilePathEvent&);
#define CSelectFileEventHandler(func) wxEVENT_HANDLER_CAST(CSelectFileEventFunction, func)
#define CFilePathEventHandler(func) wxEVENT_HANDLER_CAST(CFilePathEventFunction, func)
#define EVT_SELECT_FILE_ID(id, func) wx__DECLARE_EVT1(EVT_SELECT_FILE, id, CSelectFileEventHandler(func))
#define EVT_FILE_PATH_CHANGED_ID(id, func) wx__DECLARE_EVT1(EVT_FILE_PATH_CHANGED, id, CFilePathEventHandler(func))

class CSelectFileCtrl : public wxPanel {
 public:
  static constexpr int kBrowseId = 10001;

  CSelectFileCtrl(wxWindow* parent, int id, const wxString& message, const wxString& defaultDir,
                  const wxString& defaultFile, const wxString& wildcard, int dialogStyle,
                  const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                  long style = wxTAB_TRAVERSAL, const wxString& name = "CSelectFileCtrl", int textWidth = 300);

  wxString GetPath() const;
  // An empty path changes nothing.
  void SetPath(const wxString& path);
  wxString GetDefaultDir() const { return m_defaultDir; }
  void SetDefaultDir(const wxString& folder) { m_defaultDir = folder; }
  void SetDefaultFile(const wxString& file) { m_defaultFile = file; }
  void SetLabelText(const wxString& text);
  void SetButtonLabel(const wxString& text);
  void SetTextToolTip(const wxString& text);

  wxTextCtrl* GetTextField() const { return m_text; }
  wxFlatButton* GetBrowseButton() const { return m_browse; }

 private:
  void OnBrowse(wxCommandEvent& event);

  wxString m_message;
  wxString m_defaultDir;
  wxString m_defaultFile;
  wxString m_wildcard;
  int m_dialogStyle;
  wxStaticText* m_label;
  wxTextCtrl* m_text;
  wxFlatButton* m_browse;

  wxDECLARE_EVENT_TABLE();
};

class CFilePathCtrl : public wxPanel {
 public:
  static constexpr int kBrowseId = 10001;

  CFilePathCtrl(wxWindow* parent, int id, const wxString& path, bool rejectRoots,
                const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                long style = wxTAB_TRAVERSAL, const wxString& name = "CFilePathCtrl", int textWidth = 300);

  virtual bool RejectsRootDirectories() const { return m_rejectRoots; }
  // The chosen folder, read through the window's name.
  wxString GetName() const override;
  // Only a folder that exists is taken.
  void SetPathIfExists(const wxString& path);
  // Shows the path as given, whether or not this computer has the folder.
  void SetPath(const wxString& path);
  void SetButtonLabel(const wxString& text);

  wxTextCtrl* GetTextField() const { return m_text; }
  wxFlatButton* GetBrowseButton() const { return m_browse; }

 private:
  void OnBrowse(wxCommandEvent& event);

  wxTextCtrl* m_text;
  wxFlatButton* m_browse;
  bool m_rejectRoots;

  wxDECLARE_EVENT_TABLE();
};

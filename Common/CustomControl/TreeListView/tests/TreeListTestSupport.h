#pragma once
// What the tree-list tests share: a recording assertion handler, a shown control in a frame,
// a record of the tree events it sends, and a control whose rows record what they are asked.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/treectrl.h>

#include "TreeListView/wxNewTreelistctrl2.h"
#include "UiTestSupport.h"

namespace tltest {

struct Failure {
  std::string condition;
  std::string message;
};

// Records failed checks in place of the test program's failing handler while it lives.
class AssertRecorder {
 public:
  AssertRecorder() {
    Current() = this;
    m_previous = wxSetAssertHandler(&AssertRecorder::Record);
  }
  ~AssertRecorder() {
    wxSetAssertHandler(m_previous);
    Current() = nullptr;
  }
  AssertRecorder(const AssertRecorder&) = delete;
  AssertRecorder& operator=(const AssertRecorder&) = delete;

  const std::vector<Failure>& Failures() const { return m_failures; }
  bool Saw(const std::string& condition, const std::string& message) const {
    for (const Failure& failure : m_failures) {
      if (failure.condition == condition && failure.message == message) return true;
    }
    return false;
  }
  void Clear() { m_failures.clear(); }

 private:
  static AssertRecorder*& Current() {
    static AssertRecorder* current = nullptr;
    return current;
  }
  static void Record(const wxString&, int, const wxString&, const wxString& condition, const wxString& message) {
    if (Current()) Current()->m_failures.push_back({condition.utf8_string(), message.utf8_string()});
  }
  wxAssertHandler_t m_previous;
  std::vector<Failure> m_failures;
};

struct TreeEventRecord {
  wxEventType type;
  treelist::Item* item;
  treelist::Item* oldItem;
  int integer;
  std::string label;
  bool cancelled;
};

// Records the tree events a control sends; can veto one type.
class EventLog {
 public:
  explicit EventLog(wxWindow* control) : m_control(control) {
    for (const wxEventType type : kTypes) m_control->Bind(wxEventTypeTag<wxTreeEvent>(type), &EventLog::OnEvent, this);
  }
  ~EventLog() {
    for (const wxEventType type : kTypes)
      m_control->Unbind(wxEventTypeTag<wxTreeEvent>(type), &EventLog::OnEvent, this);
  }
  EventLog(const EventLog&) = delete;
  EventLog& operator=(const EventLog&) = delete;

  std::vector<TreeEventRecord> Of(wxEventType type) const {
    std::vector<TreeEventRecord> found;
    for (const TreeEventRecord& record : records) {
      if (record.type == type) found.push_back(record);
    }
    return found;
  }

  std::vector<TreeEventRecord> records;
  wxEventType veto = wxEVT_NULL;
  std::string replaceLabel;

 private:
  void OnEvent(wxTreeEvent& event) {
    records.push_back({event.GetEventType(), treelist::ItemOf(event.GetItem()), treelist::ItemOf(event.GetOldItem()),
                       event.GetInt(), event.GetLabel().utf8_string(), event.IsEditCancelled()});
    if (event.GetEventType() == veto) event.Veto();
    if (!replaceLabel.empty() && event.GetEventType() == wxEVT_TREE_END_LABEL_EDIT)
      event.SetLabel(wxString::FromUTF8(replaceLabel));
  }
  inline static const wxEventType kTypes[] = {
      wxEVT_TREE_DELETE_ITEM,    wxEVT_TREE_SEL_CHANGING,   wxEVT_TREE_SEL_CHANGED,
      wxEVT_TREE_ITEM_EXPANDING, wxEVT_TREE_ITEM_EXPANDED,  wxEVT_TREE_ITEM_COLLAPSING,
      wxEVT_TREE_ITEM_COLLAPSED, wxEVT_TREE_BEGIN_LABEL_EDIT, wxEVT_TREE_END_LABEL_EDIT};
  wxWindow* m_control;
};

// Rows that record the editor rectangle they are asked for and the scroll-bar updates.
class RecordingMainWindow : public ADVCTRLSNEW::wxNewTreeListMainWindow2 {
 public:
  using wxNewTreeListMainWindow2::wxNewTreeListMainWindow2;
  treelist::EditTextCtrl* CreateEditControl(int x, int y, int width, int height, long style,
                                            const wxString& text) override {
    askedEditor = wxRect(x, y, width, height);
    askedStyle = style;
    return wxNewTreeListMainWindow2::CreateEditControl(x, y, width, height, style, text);
  }
  void UpdateScrollbars() override {
    ++scrollbarUpdates;
    wxNewTreeListMainWindow2::UpdateScrollbars();
  }
  wxRect askedEditor;
  long askedStyle = -1;
  int scrollbarUpdates = 0;
};

// Creates its rows through the factories, as the program layer does.
class RecordingCtrl : public ADVCTRLSNEW::wxNewTreeListCtrl2 {
 public:
  RecordingCtrl(wxWindow* parent, long style) { Create(parent, wxID_ANY, wxPoint(0, 0), wxSize(360, 200), style); }
  bool Create(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size, long style,
              const wxValidator& validator = wxDefaultValidator, const wxString& name = "CTreelistctrl") override {
    if (!CreateControl(parent, id, position, size, style, validator, name)) return false;
    rows = new RecordingMainWindow(this, -1, wxPoint(0, 0), size, MainWindowStyle(style), validator);
    AttachWindows(rows, CreateHeaderWindow(this, -1, rows, wxPoint(0, 0), wxDefaultSize, wxTAB_TRAVERSAL));
    UpdateHeaderHeight();
    return true;
  }
  RecordingMainWindow* rows = nullptr;
};

// A shown frame with one tree list filling it.
class TreeFrame {
 public:
  // Frames that are captured get a place of their own on the screen, away from other tests' frames.
  explicit TreeFrame(long style, wxSize size = wxSize(360, 200), wxPoint position = wxPoint(20, 20))
      : m_frame(size, position) {
    control = new RecordingCtrl(m_frame.Panel(), style);
    control->SetSize(size);
    rows = control->rows;
  }
  void Show() {
    m_frame.Show();
    uitest::Pump();
  }
  wxFrame* Frame() const { return m_frame.Frame(); }
  treelist::HeaderWindow* Header() const { return control->GetHeaderWindow(); }

  RecordingCtrl* control;
  RecordingMainWindow* rows;

 private:
  uitest::TestFrame m_frame;
};

inline treelist::Item* I(const wxTreeItemId& id) { return treelist::ItemOf(id); }

}  // namespace tltest

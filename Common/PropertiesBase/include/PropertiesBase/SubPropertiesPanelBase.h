#pragma once
// The base of every panel of the preset inspectors: one panel fills one foldable section of a
// property page. The page hands it the model and the ticket and calls its virtual operations
// when the section is shown, expanded, switched on or saved; the panel talks back to the page
// through the page events.
#include <utility>
#include <vector>

#include <wx/arrstr.h>
#include <wx/panel.h>
#include <wx/vector.h>

#include "Event/TarvoClientView.h"
#include "custom_control/Automation.h"

class IModel;
class wxChoice;

// The interface every properties view shares.
class PropertiesBase {
 public:
  virtual ~PropertiesBase() = default;
};

class SubPropertiesPanelBase : public AUTLLabelledT<SubPropertiesPanelBase, wxPanel>,
                               public PropertiesBase,
                               public TarvoClientView {
 public:
  SubPropertiesPanelBase(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                         const wxSize& size = wxDefaultSize);

  // Brings the section caption in line with the ticket.
  virtual void RefreshFoldPanelState() {}
  // Whether the panel applies to the current ticket.
  virtual bool IsApplicable() { return true; }
  // Reloads every control from the ticket.
  virtual void UpdateProperties() = 0;
  virtual void LockPanel();
  virtual void UnlockPanel();
  virtual bool IsPanelLocked() { return m_locked; }
  // The panel's workspace subgroup id.
  virtual int GetPanelId() = 0;
  virtual void EnablePanel(bool enable) { Enable(enable); }
  // Called by SetTicket once the fields hold the new ticket.
  virtual void OnTicketChanged(int /*type*/, int /*id*/) {}
  virtual void OnTicketIdListChanged(const std::vector<int>& /*ids*/) {}
  // Enables or disables the direct children.
  virtual void EnableChildren(bool enable);
  // The user switched the section's feature on or off with the caption's check box.
  virtual void SetActive(bool /*active*/) {}
  virtual bool IsActiveInTicket() { return false; }
  // False stops a save; the panel reports its own message.
  virtual bool ValidateInput() { return true; }
  virtual bool CanApply() { return true; }
  virtual void OnModelSet(IModel* /*model*/) {}
  // Shows or hides rows by what the model offers, once the model is known.
  virtual void RelayoutPanel() {}

  void SetFoldPanelId(int id) { m_foldPanelId = id; }
  int GetFoldPanelId() const { return m_foldPanelId; }
  int GetTicketType() const { return m_ticketType; }
  int GetTicketId() const { return m_ticketId; }
  void GetTicket(int& type, int& id) const;
  // The kind of the ticket id read as a job (0 invalid ... 5 child job).
  int GetJobKind() const { return m_jobKind; }
  // Empties the ticket id list: set the ticket first, then the list.
  void SetTicket(int type, int id);
  void SetTicketIdList(const std::vector<int>& ids);
  void GetTicketIdList(std::vector<int>& out) const { out = m_ticketIds; }
  // The tickets of the inspector the panel sits in (outside one, its own ticket and what no
  // open window claims): what a commit of the panel's own may take along.
  std::vector<std::pair<int, int>> GetInspectorTickets() const;
  IModel* GetModel() const { return m_model; }
  void SetModel(IModel* model);

  // Control events are to be ignored between these two.
  void BeginChange() { m_canHandleChange = false; }
  void EndChange();
  bool CanHandleChange() const { return m_canHandleChange; }

  // Ask the page to enable or check the caption's check box of this panel's section.
  void NotifyFoldPanelEnabled(bool enable);
  void NotifyFoldPanelChecked(bool checked);
  // The page re-lays out its sections once the queued request arrives.
  void PostRelayout();

  // Choice helpers. Client data are ids, compared as integers.
  // Selects select when found, else the old selection when it still exists, else entry 0.
  static void FillChoiceKeepSelection(wxChoice* choice, const wxArrayString& names, const wxVector<int>& ids,
                                      wxString select);
  // An empty name list leaves the choice untouched.
  static void FillChoiceWithMapper(wxChoice* choice, const wxArrayString& names, wxString select,
                                   int (*mapper)(const wxString&));
  static void FillChoiceWithNone(wxChoice* choice, const wxArrayString& names, bool addNone);
  static void FillChoice(wxChoice* choice, const std::vector<wxString>& names);
  // Names and ids of different counts leave the choice empty.
  static void FillChoiceWithIds(wxChoice* choice, const std::vector<wxString>& names, const std::vector<int>& ids);
  static void SelectChoiceById(wxChoice* choice, int id);
  // True when the id was found; otherwise entry 0 is selected (selectedId -1 for an empty choice).
  static bool SelectChoiceByIdOrFirst(wxChoice* choice, const int& id, int* selectedId);
  static bool SelectChoiceByString(wxChoice* choice, const wxString& text);

 private:
  void OnLeftDown(wxMouseEvent& event);
  void OnRightDown(wxMouseEvent&) {}
  void OnMouseWheel(wxMouseEvent& event);
  void OnChangeDone(wxCommandEvent& event);

  int m_foldPanelId = -1;
  int m_ticketType = -1;
  int m_ticketId = -1;
  int m_jobKind = 0;
  std::vector<int> m_ticketIds;
  IModel* m_model = nullptr;
  bool m_canHandleChange = true;
  bool m_locked = false;

  wxDECLARE_EVENT_TABLE();
};

// Asks the manager that holds the window to save; its answer, false without one.
bool RequestApplySave(wxWindow* window);
// Enables or disables every descendant of window and then window itself, with freezeWindow
// frozen meanwhile. A window without children is left as it is.
void EnablePanelTree(wxWindow* freezeWindow, wxWindow* window, bool enable);

#pragma once
// The window a popup-layout action opens: a copy of the tab that shows one group of the
// description, as a modal dialog (W = wxDialog) or a frame of its own (W = wxFrame). M is the
// action manager of the tab that opened it.
#include <set>
#include <type_traits>
#include <utility>

#include <wx/app.h>
#include <wx/checkbox.h>
#include <wx/dialog.h>
#include <wx/evtloop.h>
#include <wx/frame.h>
#include <wx/icon.h>
#include <wx/sizer.h>
#include <wx/toplevel.h>
#include <wx/weakref.h>

#include <custom_control/ModalSeam.h>

#include "Adapter/QorvikMediaPrinterOptionsAdapter.h"
#include "Adapter/TicketTypes.h"

template <class M>
class ICustomActionPopupWindow {
 public:
  virtual ~ICustomActionPopupWindow() = default;
  virtual void ShowPopup(bool requestAttention) = 0;
  virtual void SetLayoutContent(const std::set<wxString>& groups, bool showDoNotShowAgain) = 0;

  bool IsModalPopup() const { return m_modal; }
  int GetSpecialSettingsId() const { return m_specialSettingsId; }
  int GetAnchorCtrlId() const { return m_anchorCtrlId; }
  const wxString& GetOptionKey() const { return m_optionKey; }

 protected:
  bool m_modal = false;
  int m_specialSettingsId = -1;
  int m_anchorCtrlId = -1;
  wxString m_optionKey;
  M* m_manager = nullptr;
};

template <class W, class M>
class CustomActionPopupWindow : public W, public ICustomActionPopupWindow<M> {
  static_assert(std::is_same_v<W, wxDialog> || std::is_same_v<W, wxFrame>);
  using Gui = std::remove_pointer_t<decltype(std::declval<M&>().gui())>;

 public:
  CustomActionPopupWindow(M* manager, int windowId, wxWindow* anchor, const wxString& optionKey, bool modal,
                          bool stayOnTop);
  ~CustomActionPopupWindow() override;
  CustomActionPopupWindow(const CustomActionPopupWindow&) = delete;
  CustomActionPopupWindow& operator=(const CustomActionPopupWindow&) = delete;

  void ShowPopup(bool requestAttention) override;
  void SetLayoutContent(const std::set<wxString>& groups, bool showDoNotShowAgain) override;

  // The copy of the tab the popup shows; null while it is empty.
  Gui* GetLayoutGui() const { return m_layout; }
  // The "Do not show again" box; null when the popup has none.
  wxCheckBox* GetDoNotShowAgainCheckBox() const { return m_doNotShowAgain; }

 private:
  // The events that end the application's first window.
  template <class Visit>
  static void ForEachClosingEvent(Visit visit) {
    visit(wxEVT_CLOSE_WINDOW);
    visit(wxEVT_END_SESSION);
    visit(wxEVT_QUERY_END_SESSION);
  }
  void PlaceLayoutGui(Gui* layout, bool showDoNotShowAgain);
  void AddDoNotShowAgainCheckBox(wxSizer* sizer);
  // Whether the printer's options ticket the popup was made for is still on the server.
  bool TicketExists();
  // A frame destroys itself; a dialog, owned by the action that shows it, only ends its loop.
  void EndPopup();

  void OnDoNotShowAgain(wxCommandEvent& event);
  void OnMouseEnter(wxMouseEvent& event);
  void OnClose(wxCloseEvent& event);
  void OnApplicationClosing(wxCloseEvent& event);

  // The tab may go before a frame popup does: the popup then no longer reaches its manager.
  wxWeakRef<wxWindow> m_tab;
  int m_presetId = -1;
  wxWeakRef<wxWindow> m_appWindow;
  Gui* m_layout = nullptr;
  wxCheckBox* m_doNotShowAgain = nullptr;
};

template <class W, class M>
CustomActionPopupWindow<W, M>::CustomActionPopupWindow(M* manager, int windowId, wxWindow* anchor,
                                                       const wxString& optionKey, bool modal, bool stayOnTop) {
  long style = wxDEFAULT_FRAME_STYLE;
  if (modal) style = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | (stayOnTop ? wxSTAY_ON_TOP : 0);
  const char* const name = std::is_same_v<W, wxDialog> ? wxDialogNameStr : wxFrameNameStr;
  W::Create(nullptr, windowId, wxString(), wxDefaultPosition, wxDefaultSize, style, name);
  this->m_modal = modal;
  this->m_anchorCtrlId = anchor ? anchor->GetId() : -1;
  this->m_optionKey = optionKey;
  this->m_manager = manager;
  m_tab = manager->gui();
  m_presetId = manager->gui()->GetTicketId();
  QorvikMediaSpecialSettingsAdapter adapter(m_presetId);
  this->SetTitle((anchor ? anchor->GetLabel() : wxString()) + " [" + adapter.GetConnectedPrinterName() + "]");
  this->m_specialSettingsId = adapter.GetSpecialSettingsTicketID();
  if (const wxIcon& icon = manager->getPopupIcon(); icon.IsOk()) this->SetIcon(icon);
  this->Bind(wxEVT_ENTER_WINDOW, &CustomActionPopupWindow::OnMouseEnter, this, this->GetId());
  this->Bind(wxEVT_CLOSE_WINDOW, &CustomActionPopupWindow::OnClose, this, this->GetId());
  // This toolkit sends no session-end events; they are bound all the same.
  wxWindow* const first = wxTopLevelWindows.GetFirst() ? wxTopLevelWindows.GetFirst()->GetData() : nullptr;
  if (first && first != this) {
    m_appWindow = first;
    ForEachClosingEvent([&](const auto& type) { first->Bind(type, &CustomActionPopupWindow::OnApplicationClosing, this); });
  }
}

template <class W, class M>
CustomActionPopupWindow<W, M>::~CustomActionPopupWindow() {
  this->Unbind(wxEVT_ENTER_WINDOW, &CustomActionPopupWindow::OnMouseEnter, this, this->GetId());
  this->Unbind(wxEVT_CLOSE_WINDOW, &CustomActionPopupWindow::OnClose, this, this->GetId());
  this->Unbind(wxEVT_CHECKBOX, &CustomActionPopupWindow::OnDoNotShowAgain, this);
  if (wxWindow* const first = m_appWindow.get())
    ForEachClosingEvent([&](const auto& type) { first->Unbind(type, &CustomActionPopupWindow::OnApplicationClosing, this); });
}

template <class W, class M>
void CustomActionPopupWindow<W, M>::ShowPopup(bool requestAttention) {
  this->CentreOnScreen(wxBOTH);
  if constexpr (std::is_same_v<W, wxDialog>) {
    if (this->m_modal) {
      // This toolkit asks for attention only for a window on the screen, from a running loop.
      if (requestAttention)
        this->CallAfter([this] {
          if (this->IsShown() && wxEventLoopBase::GetActive()) this->RequestUserAttention(wxUSER_ATTENTION_INFO);
        });
      ShowModalDialog(*this);
      if (wxWindow* const tab = m_tab.get()) tab->Layout();
      return;
    }
  }
  this->Show();
  if (m_tab.get()) this->m_manager->requestReload();
}

template <class W, class M>
void CustomActionPopupWindow<W, M>::SetLayoutContent(const std::set<wxString>& groups, bool showDoNotShowAgain) {
  if (!m_tab.get()) return;
  Gui* const layout = this->m_manager->createLayoutGui(this, groups);
  if (layout) PlaceLayoutGui(layout, showDoNotShowAgain);
}

template <class W, class M>
void CustomActionPopupWindow<W, M>::PlaceLayoutGui(Gui* layout, bool showDoNotShowAgain) {
  m_layout = layout;
  auto* const inner = new wxBoxSizer(wxVERTICAL);
  auto* const middle = new wxBoxSizer(wxVERTICAL);
  auto* const outer = new wxBoxSizer(wxVERTICAL);
  layout->CreateControls();
  inner->Add(layout, 0, wxEXPAND | wxLEFT, 5);
  if (showDoNotShowAgain) AddDoNotShowAgainCheckBox(inner);
  middle->Add(inner, 0, wxEXPAND | wxLEFT | wxRIGHT, 5);
  middle->Add(16, 16);
  outer->Add(middle, 0, wxEXPAND, 0);
  // The build hides the items of the sizer that holds the copy; showing the outer sizer below
  // brings them back.
  layout->InitializeDataMembers();
  outer->ShowItems(true);
  this->SetSizer(outer);
  this->Layout();
  outer->Fit(this);
  this->SetAutoLayout(true);
  this->SetFocus();
}

template <class W, class M>
void CustomActionPopupWindow<W, M>::AddDoNotShowAgainCheckBox(wxSizer* sizer) {
  if (!this->m_modal || !sizer || this->m_optionKey.empty()) return;
  m_doNotShowAgain = new wxCheckBox(this, wxID_ANY, this->m_manager->translateText("Do not show again"));
  QorvikMediaSpecialSettingsAdapter adapter(m_presetId);
  m_doNotShowAgain->SetValue(adapter.GetSpecialSettingsInt(this->m_optionKey, 0) != 0);
  this->Bind(wxEVT_CHECKBOX, &CustomActionPopupWindow::OnDoNotShowAgain, this);
  sizer->Add(m_doNotShowAgain, 0, wxEXPAND | wxALL, 5);
}

template <class W, class M>
bool CustomActionPopupWindow<W, M>::TicketExists() {
  return QorvikMediaSpecialSettingsAdapter(m_presetId).TicketExists(TT_PRINTEROPTIONS, this->m_specialSettingsId) != 0;
}

template <class W, class M>
void CustomActionPopupWindow<W, M>::EndPopup() {
  if constexpr (std::is_same_v<W, wxDialog>) {
    if (this->m_modal) {
      if (this->IsModal())
        this->EndModal(wxID_CANCEL);
      else
        this->Hide();
      return;
    }
  }
  this->Destroy();
}

template <class W, class M>
void CustomActionPopupWindow<W, M>::OnDoNotShowAgain(wxCommandEvent& event) {
  if (!TicketExists()) {
    EndPopup();
    return;
  }
  auto* const box = dynamic_cast<wxCheckBox*>(event.GetEventObject());
  if (!box) {
    event.Skip();
    return;
  }
  QorvikMediaSpecialSettingsAdapter(m_presetId)
      .SaveSpecialSettingsKey(this->m_specialSettingsId, this->m_optionKey, box->GetValue() ? 1 : 0);
}

template <class W, class M>
void CustomActionPopupWindow<W, M>::OnMouseEnter(wxMouseEvent& event) {
  if (TicketExists()) {
    event.Skip();
    return;
  }
  EndPopup();
}

template <class W, class M>
void CustomActionPopupWindow<W, M>::OnClose(wxCloseEvent& event) {
  event.Skip();
  if (this->m_modal || !m_tab.get() || !TicketExists()) return;
  if (QorvikMediaSpecialSettingsAdapter(m_presetId).GetSpecialSettingsTicketID() == this->m_specialSettingsId)
    this->m_manager->requestReload();
}

template <class W, class M>
void CustomActionPopupWindow<W, M>::OnApplicationClosing(wxCloseEvent& event) {
  event.Skip();
  EndPopup();
}

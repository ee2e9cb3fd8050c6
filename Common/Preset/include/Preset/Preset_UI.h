#pragma once
// The preset bar of a properties panel: a choice of the family's presets (first entry: no
// preset), Save Preset and Delete Preset. The panel creates it through the control factory,
// calls Init once and, on every ticket load, SetTicket and SelectPresetById.
#include <memory>
#include <string>

#include <wx/event.h>
#include <wx/panel.h>

#include "Event/Subscriber.h"

class CImageButton;
class CPreset_UI;
class Preset;
class wxChoice;
class wxStaticText;

// Queued by the bar after it applied a preset; the key changes of the apply come before it.
wxDECLARE_EVENT(wxEVT_PRESET_UI_APPLY_DONE, wxCommandEvent);

constexpr int kPresetChoiceId = 1450;
constexpr int kSavePresetId = 1451;
constexpr int kDeletePresetId = 1452;

// Keeps the choice in step with the server and drops the reference on a hand edit.
class CPreset_UISubscriber : public CSubscriber {
 public:
  CPreset_UISubscriber(CPreset_UI* bar, const char* createdKey, int presetType, int notificationId,
                       const char* const* keys);

  void OnUpdateEvt(const UpdateViewEvent* event) override;
  void OnServerNotificationEvt(const ServerNotificationEvent* event) override;
  void OnDiscardEvt(const DiscardEvent*) override {}

  const char* const* CreatedKeyList() const { return m_createdKeyList; }
  const char* const* Keys() const { return m_keys; }

 private:
  CPreset_UI* m_bar;
  std::string m_createdKey;
  const char* m_createdKeyList[2];
  int m_presetType;
  int m_notificationId;
  const char* const* m_keys;
};

class CPreset_UI : public wxPanel {
 public:
  CPreset_UI(wxWindow* parent, wxWindowID id);
  ~CPreset_UI() override;

  // A preset the server does not create brings the name dialog back with the reason.
  virtual void OnSavePreset();
  virtual void OnDeletePreset();
  // Unchanged state: false and nothing else. Enabling sets the buttons by the selection and
  // the family's presets.
  bool Enable(bool enable = true) override;

  void Init(int presetType, const char* const* keys, const char* nameKey, const char* idKey,
            const char* lastModifiedKey, const char* createdKey, int notificationId, const char* flagKey);
  void SetTicket(int type, int id);
  void PopulatePresetChoice();
  void SelectPresetIndex(int index);
  void SelectPresetById(int presetId);

  wxStaticText* GetPresetsLabel() const { return m_label; }
  wxChoice* GetChoice() const { return m_choice; }
  CImageButton* GetSaveButton() const { return m_saveButton; }
  CImageButton* GetDeleteButton() const { return m_deleteButton; }
  Preset* GetAdapter() const { return m_adapter.get(); }
  int GetTicketType() const { return m_ticketType; }
  int GetTicketId() const { return m_ticketId; }
  bool IsApplying() const { return m_applying; }

  // The preset id an entry carries (-1 for the no-preset entry).
  int PresetIdAt(int index) const;
  int FindPresetEntry(int presetId) const;

 private:
  void OnPresetSelected(wxCommandEvent& event);
  void OnSaveClicked(wxCommandEvent& event);
  void OnDeleteClicked(wxCommandEvent& event);
  void OnApplyDone(wxCommandEvent& event);
  void AppendEntry(const wxString& text, int presetId);
  bool HasPresets();

  wxStaticText* m_label = nullptr;
  wxChoice* m_choice = nullptr;
  CImageButton* m_saveButton = nullptr;
  CImageButton* m_deleteButton = nullptr;
  std::unique_ptr<Preset> m_adapter;
  int m_ticketType = -1;
  int m_ticketId = -1;
  std::unique_ptr<CPreset_UISubscriber> m_subscriber;
  bool m_applying = false;

  friend class CPreset_UISubscriber;
  wxDECLARE_EVENT_TABLE();
};

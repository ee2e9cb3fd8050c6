#pragma once
// The modal editor of a job's or a workflow's printed job-ticket footer: a footer image (a logo
// held by the server) and six lines of items. Edits of the ticket are collected and recorded
// as its pending changes on OK; job-ticket presets and logo files go to the server at once.
#include <array>
#include <cstdint>

#include "Adapter/ProductionAdapter.h"
#include "Event/SetmultiparWithBroadcast.h"
#include "Event/TarvoClientView.h"
#include "JobTicketDlg/JobTicketContentDialog_fbp.h"

class ServerNotificationEvent;
class UpdateViewEvent;

class FooterJobTicket : public JobTicketContentDialog_fbp, public TarvoClientView {
 public:
  // The placeholder item of the preset choice.
  static constexpr int kNoPreset = -999;
  static constexpr int kExpanded = 13792;
  static constexpr int kCollapsed = 13793;
  static constexpr int kFileReceivedEventId = 10000110;
  static constexpr int kTextLimit = 255;

  // normalFooter false: the nesting footer's keys.
  FooterJobTicket(int ticketType, int ticketId, bool normalFooter, wxWindow* parent, wxWindowID id,
                  const wxString& title, const wxPoint& position = wxDefaultPosition,
                  const wxSize& size = wxDefaultSize,
                  long style = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxMAXIMIZE_BOX | wxRESIZE_BORDER);
  ~FooterJobTicket() override;

  // The section's state, kExpanded or kCollapsed.
  int64_t GetSectionState(int section) const { return m_sectionStates.at(static_cast<size_t>(section)); }
  // The changes OK would record.
  const CSetmultiparWithBroadcast& GetPendingBatch() const { return m_pendingBatch; }
  // The upload status row's text; hidden while nothing is uploaded.
  wxStaticText* GetLogoStatusText() const { return m_statusText; }
  wxStaticBitmap* GetPreview() const { return m_preview; }

 protected:
  void OnScrolledWindowPaint(wxPaintEvent& event) override;
  void OnHeaderClick(wxMouseEvent& event) override;
  void OnFooterImageHeaderPaint(wxPaintEvent& event) override;
  void OnFooterImageContentPaint(wxPaintEvent& event) override;
  void OnLine1HeaderPaint(wxPaintEvent& event) override;
  void OnLine1ContentPaint(wxPaintEvent& event) override;
  void OnLine2HeaderPaint(wxPaintEvent& event) override;
  void OnLine2ContentPaint(wxPaintEvent& event) override;
  void OnLine3HeaderPaint(wxPaintEvent& event) override;
  void OnLine3ContentPaint(wxPaintEvent& event) override;
  void OnLine4HeaderPaint(wxPaintEvent& event) override;
  void OnLine4ContentPaint(wxPaintEvent& event) override;
  void OnLine5HeaderPaint(wxPaintEvent& event) override;
  void OnLine5ContentPaint(wxPaintEvent& event) override;
  void OnLine6HeaderPaint(wxPaintEvent& event) override;
  void OnLine6ContentPaint(wxPaintEvent& event) override;

 private:
  void InitControls();
  void EnableLine(int switchId, bool enable, int& lineIndex);
  void UpdateGUIandRequestFileFromServer(ProductionAdapter& adapter, bool normal, bool enable);
  void CollectFooterSettings();
  void SetLogoFileKey(const wxString& name);
  void SetPresetReference(const wxString& name, int id);
  void SetCommentKey(const wxString& text);
  void SetPsdAssessmentKey(const wxString& text);
  void EnableReset();
  void ConnectHeaderMouseEvents();
  void DisconnectHeaderMouseEvents();
  void PaintGradientBackground(wxWindow* window, bool recolourChildren);
  const char* const* FooterKeys() const;
  wxCheckBox* Item(int id) const;

  // Presets.
  void FillPresetChoice(wxChoice* choice);
  void ClearPresetItems();
  bool IsPlaceholderSelected() const;
  void ApplyPresetButtonRule();
  void NoPresetFallback();
  void WritePresetTicket();
  // The name loop of a new preset; `refusePlaceholder` also refuses the two placeholder texts.
  void AskNameAndCreatePreset(bool refusePlaceholder);
  // False when the server did not make the whole preset (none is left then).
  bool CreatePreset(const wxString& name, int& id);
  // Accepts the preset ticket's pending changes and writes them into the server's ticket;
  // false, with the changes dropped, when the server did not take them.
  bool AcceptPresetOnServer(int id);

  // Logos.
  void FillLogoChoice();
  void LoadLogoPreviewImage(const wxString& localPath);
  void RequestLogoFromServer();
  void ShowNoLogoPicture();
  void ShowLogoStatus(const wxString& text);
  void HideLogoStatus();
  // Empty for a name that is not a plain file name: such a name reaches no local path.
  wxString LocalLogoPath(const wxString& name) const;
  // The logo half of a key change; true when it ends the event's handling.
  bool OnLogoUpdate(const UpdateViewEvent& event);

  // Handlers.
  void OnLineSwitchChecked(wxCommandEvent& event);
  void OnItemChecked(wxCommandEvent& event);
  void OnCommentTextChanged(wxCommandEvent& event);
  void OnPsdAssessmentTextChanged(wxCommandEvent& event);
  void OnTextChanged(wxTextCtrl* text, wxString& last, void (FooterJobTicket::*record)(const wxString&));
  void OnSavePresetButtonClicked(wxCommandEvent& event);
  void OnDeletePresetButtonClicked(wxCommandEvent& event);
  void OnOk(wxCommandEvent& event);
  void OnCancel(wxCommandEvent& event);
  void OnPresetSelected(wxCommandEvent& event);
  void OnLogoUploadButtonClicked(wxCommandEvent& event);
  void OnLogoSelected(wxCommandEvent& event);
  void OnUpdateView(UpdateViewEvent& event);
  void OnLogoFileReceived(ServerNotificationEvent& event);
  void OnLogoDeleteButtonClicked(wxCommandEvent& event);
  void OnReset(wxCommandEvent& event);
  void OnCloseRequest(wxCommandEvent& event);
  void OnHeaderMouseDown(wxMouseEvent& event) { OnHeaderClick(event); }
  void EndWith(int code);

  bool m_normalFooter;
  ProductionAdapter m_presetAdapter;
  ProductionAdapter m_ticketAdapter;
  ItemListArray m_presetList;
  wxString m_pendingUploadName;
  wxString m_requestedLogoName;
  wxString m_localLogoFolder;
  wxString m_lastComment;
  wxString m_lastAssessment;
  int m_ticketType;
  int m_ticketId;
  CSetmultiparWithBroadcast m_pendingBatch;
  std::array<int64_t, kSections> m_sectionStates{};
  bool m_resetting = false;

  wxDECLARE_EVENT_TABLE();
};

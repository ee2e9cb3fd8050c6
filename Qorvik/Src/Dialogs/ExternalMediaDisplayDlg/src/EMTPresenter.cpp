/*
 * Drives the media table for two uses: choosing one medium to load, and deleting several. Each
 * presenter pushes its own subscriber onto the view, so button, selection and search events arrive
 * there before the view and its parents see them. Filling the table asks the model for ids and
 * mapping flags and hands both to the view, which later calls back through the provider methods
 * for the cell texts. When choosing, each fill and each selection change is followed by a check
 * that sets the Load button and the message together.
 */
#include "ExternalMediaDisplayDlg/EMTPresenter.h"

#include <wx/listbase.h>
#include <wx/treebase.h>

#include "Adapter/ServerFailure.h"
#include "Adapter/ToUpperLocaleAware.h"
#include "Dialogs/InfoPopup.h"
#include "Localization/TranslationDictionary.h"
#include "Model/IModel.h"

wxBEGIN_EVENT_TABLE(CEMTSubscriber, CSubscriber)
  EVT_BUTTON(5100, CEMTSubscriber::OnLoad)
  EVT_TREE_SEL_CHANGED(1500, CEMTSubscriber::OnSelection)
  EVT_LIST_COL_CLICK(1500, CEMTSubscriber::OnColumnClick)
  EVT_TEXT(1501, CEMTSubscriber::OnSearch)
wxEND_EVENT_TABLE()

// The dialog closes itself on the same button, unless the server refused the mapping.
void CEMTSubscriber::OnLoad(wxCommandEvent& event) {
  if (m_presenter->OnLoadButtonClicked()) event.Skip();
}
void CEMTSubscriber::OnSelection(wxTreeEvent&) { m_presenter->OnSelectionChanged(); }
void CEMTSubscriber::OnColumnClick(wxListEvent&) { m_presenter->OnColumnClicked(); }
void CEMTSubscriber::OnSearch(wxCommandEvent&) { m_presenter->OnSearchTextChanged(); }

CEMTPresenter::CEMTPresenter(IModel* model, CEMTView* view, int ticketId, EMTCONTEXT context)
    : m_model(model),
      m_view(view),
      m_subscriber(std::make_unique<CEMTSubscriber>(this)),
      m_ticketId(ticketId),
      m_context(context) {
  // The view holds a plain pointer to the subscriber, so the destructor must remove it before the
  // unique_ptr frees it. Removing by pointer works even if another handler was pushed on top
  // later.
  m_view->PushEventHandler(m_subscriber.get());
}

CEMTPresenter::~CEMTPresenter() { m_view->RemoveEventHandler(m_subscriber.get()); }

int CEMTPresenter::LoadDeviceLimits() {
  // In the device context the ticket is the printer's own id. Otherwise it is a media preset: the
  // limits come from the preset, and the connected printer is looked up only to be returned.
  if (m_context == EMT_CONTEXT_DEVICE) {
    m_model->GetPrinterMediaSize(m_ticketId, m_maximumWidth, m_maximumHeight);
    m_rollAllowed = m_model->IsPrinterMediaRoll(m_ticketId);
    m_sheetAllowed = m_model->IsPrinterMediaSheet(m_ticketId);
    return m_ticketId;
  }
  const int device = m_model->GetMediaPresetConnectedPrinterId(m_ticketId);
  m_model->GetMediaPresetMediaSize(m_ticketId, m_maximumWidth, m_maximumHeight);
  m_rollAllowed = m_model->IsMediaPresetRoll(m_ticketId);
  m_sheetAllowed = m_model->IsMediaPresetSheet(m_ticketId);
  return device;
}

void CEMTPresenter::Fill(const std::vector<int>& ids) {
  // The limits are loaded with each fill, so the ShowCheck that follows it compares against
  // current values. The returned device decides which mappings the model reports.
  const int device = LoadDeviceLimits();
  std::vector<bool> mapped;
  m_model->GetExternalMediaPresetMappingsForDevice(ids, device, mapped);
  m_view->FillMediaList(ids, mapped);
}

void CEMTPresenter::ShowCheck() {
  wxString message;
  // The check fills the message while the button is being set, so this line must come before
  // SetMessage. An empty message hides the message area.
  m_view->EnableLoadButton(CheckSelectedMedia(message));
  m_view->SetMessage(message);
}

void CEMTPresenter::InitalizeView() {
  std::vector<int> ids;
  m_model->GetExternalMediaIDs(ids);
  // Fill appends rows, so this expects an empty table; a second call without clearing would list
  // the media twice.
  Fill(ids);
  ShowCheck();
}

void CEMTPresenter::OnSearchTextChanged() {
  std::vector<int> ids;
  m_model->GetExternalMediaIDsByName(ids, m_view->GetSearchText());
  // The old rows have to go before Fill appends the matches.
  m_view->ClearMediaList();
  Fill(ids);
  // The selected row may have been removed with the old rows, so the button and message are worked
  // out again.
  ShowCheck();
}

void CEMTPresenter::OnSelectionChanged() { ShowCheck(); }

bool CEMTPresenter::CheckSelectedMedia(wxString& message) {
  const int id = m_view->GetSelectedMediaId();
  // Both start as true so that an empty selection produces no complaint; the id test in the final
  // result still keeps Load disabled.
  bool sizeFits = true;
  bool typeFits = true;
  if (id >= 0) {
    const double width = m_model->GetExternalMediaWidth(id);
    const double height = m_model->GetExternalMediaHeight(id);
    // The limits are inclusive. With limits of 1600 by 3000, a medium of 1600 by -1 fits, because
    // a negative height never exceeds a positive limit; it then counts as roll media and needs
    // m_rollAllowed. One of 1000 by 700 also fits but needs m_sheetAllowed. A height of 0, or a
    // width of 0 or less, matches neither type.
    sizeFits = !(width > m_maximumWidth) && !(height > m_maximumHeight);
    // No length known (negative height): roll media; a positive height: sheet media.
    typeFits = width > 0 && height != 0 && (height >= 0 || m_rollAllowed) && (height <= 0 || m_sheetAllowed);
    if (!sizeFits) {
      message = TranslateKey("The selected media dimensions are not supported by the device");
      return false;
    }
  }
  const bool mapped = m_view->IsSelectedMediaMapped();
  if (mapped) message = TranslateKey("The selected media is mapped");
  else if (!typeFits) message = TranslateKey("The selected media type is not supported by the device");
  return id != -1 && sizeFits && !mapped && typeFits;
}

bool CEMTPresenter::OnLoadButtonClicked() {
  // For a device there is nothing to map: returning true lets the event travel on, the dialog
  // closes and its caller reads the chosen id.
  if (m_context != EMT_CONTEXT_MEDIA_PRESET) return true;
  if (m_model->MapExternalMedia(m_ticketId, m_view->GetSelectedMediaId())) return true;
  // This text stays until the next selection change or search runs the check again.
  m_view->SetMessage(TranslateKey(NotMadeMessageKey(TakeServerFailure())));
  return false;
}

wxString CEMTPresenter::GetMediaProductId(int mediaId) { return m_model->GetExternalMediaProductId(mediaId); }
wxString CEMTPresenter::GetMediaName(int mediaId) { return m_model->GetExternalMediaName(mediaId); }
// The model's type is used as a translation key, whereas the other three texts are shown as the
// model gives them.
wxString CEMTPresenter::GetMediaType(int mediaId) { return TranslateKey(m_model->GetExternalMediaType(mediaId)); }
wxString CEMTPresenter::GetMediaSizeText(int mediaId) { return m_model->GetExternalMediaSizeText(mediaId); }

// ---- the deletion variant

wxBEGIN_EVENT_TABLE(CExternalMediaDeleteSubscriber, CSubscriber)
  EVT_BUTTON(5100, CExternalMediaDeleteSubscriber::OnDelete)
  EVT_TREE_SEL_CHANGED(1500, CExternalMediaDeleteSubscriber::OnSelection)
  EVT_LIST_COL_CLICK(1500, CExternalMediaDeleteSubscriber::OnColumnClick)
  EVT_TEXT(1501, CExternalMediaDeleteSubscriber::OnSearch)
wxEND_EVENT_TABLE()

void CExternalMediaDeleteSubscriber::OnDelete(wxCommandEvent&) { m_presenter->OnDeleteButtonClicked(); }
void CExternalMediaDeleteSubscriber::OnSearch(wxCommandEvent&) { m_presenter->OnSearchTextChanged(); }

CExternalMediaDeletePresenter::CExternalMediaDeletePresenter(IModel* model, CEMTView* view)
    : m_model(model), m_view(view), m_subscriber(std::make_unique<CExternalMediaDeleteSubscriber>(this)) {
  m_view->PushEventHandler(m_subscriber.get());
}

CExternalMediaDeletePresenter::~CExternalMediaDeletePresenter() { m_view->RemoveEventHandler(m_subscriber.get()); }

void CExternalMediaDeletePresenter::InitalizeView() {
  std::vector<int> ids;
  // The search text is read here too, so the first fill, a new search and the refresh after a
  // deletion share this one path. Rows are appended, so callers with a filled table clear it
  // first.
  m_model->GetExternalMediaIDsByName(ids, m_view->GetSearchText());
  std::vector<bool> mapped;
  m_model->GetExternalMediaPresetMappings(ids, mapped);
  m_view->FillMediaList(ids, mapped);
  // The button stays enabled even without a selection; OnDeleteButtonClicked handles that case by
  // returning early.
  m_view->EnableLoadButton(true);
  m_view->SetMessage(wxEmptyString);
}

void CExternalMediaDeletePresenter::OnSearchTextChanged() {
  m_view->ClearMediaList();
  InitalizeView();
}

void CExternalMediaDeletePresenter::OnDeleteButtonClicked() {
  std::vector<int> selected;
  m_view->GetSelectedMediaIds(selected);
  if (selected.empty()) return;
  std::vector<bool> mapped;
  // The flags are asked for at the moment of the click, not taken from the rows, and only choose
  // the wording: one mapped medium among the selected ones is enough for the stronger warning.
  m_model->GetExternalMediaPresetMappings(selected, mapped);
  bool anyMapped = false;
  for (const bool flag : mapped) anyMapped = anyMapped || flag;
  const char* const text = anyMapped
                               ? "Some of the selected medias are mapped. Are you sure you want to delete selected MIS Media?"
                               : "Are you sure you want to delete selected MIS Media?";
  CInfoPopup confirm(m_view, wxID_ANY, ToUpperLocaleAware(TranslateKey("kWarning")), wxEmptyString, TranslateKey(text),
                     TranslateKey("No"), TranslateKey("Yes"), wxDefaultPosition, wxDefaultSize,
                     wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX, "CInfoPopup");
  // Any other result leaves the media and the table untouched.
  if (confirm.ShowModal() != kPopupOk) return;
  m_model->DeleteExternalMedia(selected);
  // The table is rebuilt from the model rather than by removing the selected rows, so it shows
  // what the model still lists.
  m_view->ClearMediaList();
  InitalizeView();
}

wxString CExternalMediaDeletePresenter::GetMediaProductId(int mediaId) {
  return m_model->GetExternalMediaProductId(mediaId);
}
wxString CExternalMediaDeletePresenter::GetMediaName(int mediaId) { return m_model->GetExternalMediaName(mediaId); }
wxString CExternalMediaDeletePresenter::GetMediaType(int mediaId) {
  return TranslateKey(m_model->GetExternalMediaType(mediaId));
}
wxString CExternalMediaDeletePresenter::GetMediaSizeText(int mediaId) {
  return m_model->GetExternalMediaSizeText(mediaId);
}

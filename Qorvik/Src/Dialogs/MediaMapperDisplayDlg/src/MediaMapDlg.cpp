/*
 * Lets the user tick which calibrations belong to a media preset and hands the choice to the
 * model. The dialog builds the view, then a presenter that pushes its subscriber onto the view's
 * handler chain and also serves as the list's data provider. On initialisation the presenter fills
 * the list from the model; later list and button events reach the subscriber, which passes them on
 * to the presenter. An edit enables Save, and Save sends the ticked ids. The presenter must go
 * before the view does, since it takes its handler off the view.
 */
#include "MediaMapperDisplayDlg/MediaMapDlg.h"

#include <algorithm>

#include <wx/display.h>
#include <wx/sizer.h>
#include <wx/treebase.h>

#include <Quillet/Quillet.h>

#include "Adapter/ToUpperLocaleAware.h"
#include "Localization/TranslationDictionary.h"
#include "Model/IModel.h"
#include "TreeListView/wxNewTreelistctrl2.h"
#include "custom_control/ModalSeam.h"

// 1600 is the list and 5100 the Save button, as the view's constructor numbers them. A newly
// chosen calibration and a toggled tick count alike as an edit.
wxBEGIN_EVENT_TABLE(CMediaMapSubscriber, CSubscriber)
  EVT_BUTTON(5100, CMediaMapSubscriber::OnSave)
  EVT_TREE_SEL_CHANGED(1600, CMediaMapSubscriber::OnSelection)
  wx__DECLARE_EVT1(ADVCTRLSNEW::wxEVT_TREELIST_CHOICE_EDITED, 1600, wxTreeEventHandler(CMediaMapSubscriber::OnEdited))
  wx__DECLARE_EVT1(ADVCTRLSNEW::wxEVT_TREELIST_ITEM_TOGGLED, 1600, wxTreeEventHandler(CMediaMapSubscriber::OnEdited))
wxEND_EVENT_TABLE()

// wxDialog's own handling of the button then closes the dialog with wxID_OK.
void CMediaMapSubscriber::OnSave(wxCommandEvent& event) {
  m_presenter->OnOkButtonClicked();
  event.Skip();
}
void CMediaMapSubscriber::OnSelection(wxTreeEvent&) { m_presenter->OnSelectionChanged(); }
void CMediaMapSubscriber::OnEdited(wxTreeEvent&) { m_presenter->OnMappingEdited(); }

CMediaMapPresenter::CMediaMapPresenter(IModel* model, CMediaMapView* view, int mediaPresetId)
    : m_model(model),
      m_view(view),
      m_subscriber(std::make_unique<CMediaMapSubscriber>(this)),
      m_mediaPresetId(mediaPresetId) {
  // The pushed handler sees the view's events first. The view holds a plain pointer to it, so the
  // destructor has to remove it before the subscriber is freed.
  m_view->PushEventHandler(m_subscriber.get());
}

CMediaMapPresenter::~CMediaMapPresenter() { m_view->RemoveEventHandler(m_subscriber.get()); }

void CMediaMapPresenter::InitalizeView() {
  QTRACE_SCOPE();
  std::vector<int> ids;
  m_model->GetPaperProfileIds(m_model->GetMediaPresetModelGroupId(m_mediaPresetId), ids);
  std::vector<int> mapped;
  m_model->GetMediaPresetMappedLinearisations(m_mediaPresetId, mapped);
  for (const int id : ids) {
    int ink = 0, dot = 0, colour = 0, quality = 0, halftone = 0;
    double resolutionX = 0, resolutionY = 0;
    wxString mediaName, fileName, profile;
    m_model->GetLinearisationProperties(id, ink, resolutionX, resolutionY, dot, colour, quality, halftone, mediaName,
                                        fileName, profile);
    // A calibration starts ticked when its id is among those already mapped to the preset.
    m_view->AddCalibration(ink, resolutionX, resolutionY, dot, colour, quality, halftone, id, fileName, mediaName,
                           std::find(mapped.begin(), mapped.end(), id) != mapped.end());
  }
  m_view->SelectFirstRow();
  // Called directly so that the details are filled even when the list is empty and there is
  // nothing to select.
  OnSelectionChanged();
}

void CMediaMapPresenter::OnSelectionChanged() {
  // The id is -1 when no row is selected, and the model is asked with it all the same.
  const int id = m_view->GetSelectedCalibrationId();
  m_view->SetCalibrationSetText(m_model->GetLinearisationBPLFileName(id));
  m_view->SetMediaNameText(m_model->GetLinearisationMediaName(id));
  m_view->SetFilePathText(m_model->GetLinearisationBPLFolder(id));
  double l = 0, a = 0, b = 0;
  m_model->GetOutputMediaWhitePoint(id, l, a, b);
  m_view->SetWhitePointLab(l, a, b);
  // Starts as white, which stays if the model writes no bytes.
  unsigned char red = 255, green = 255, blue = 255;
  m_model->GetOutputMediaWhitePointBytes(id, red, green, blue);
  m_view->SetWhitePointColour(wxColour(red, green, blue, wxALPHA_OPAQUE));
  m_view->SetCreationTime(m_model->GetLinearisationCreationTime(id));
  m_view->SetPrintDirectionText(m_model->GetLinearisationPrintDirection(id));
}

// Nothing here disables Save again: ticking a row and unticking it leaves the button enabled.
void CMediaMapPresenter::OnMappingEdited() { m_view->EnableSaveButton(true); }

void CMediaMapPresenter::OnOkButtonClicked() {
  QTRACE_SCOPE();
  std::vector<int> ids;
  m_view->GetTickedCalibrationIds(ids);
  // The ids are the whole new selection, not the changes; with no row ticked the list is empty.
  m_model->MapExternalMediaToPreset(m_mediaPresetId, m_model->GetExternalMediaIdOfPreset(m_mediaPresetId), ids);
}

// These getters answer the view's cell requests for one calibration id. They ask the model each
// time and keep no copy.
wxString CMediaMapPresenter::GetInkType(int id) { return m_model->GetLinearisationInkType(id); }
wxString CMediaMapPresenter::GetResolution(int id) { return m_model->GetLinearisationResolution(id); }
wxString CMediaMapPresenter::GetDotSize(int id) { return m_model->GetLinearisationDotSize(id); }
wxString CMediaMapPresenter::GetColorMode(int id) { return m_model->GetLinearisationColorMode(id); }
wxString CMediaMapPresenter::GetPrintMode(int id) { return m_model->GetLinearisationPrintQuality(id); }
wxString CMediaMapPresenter::GetHalftoning(int id) { return TranslateKey(m_model->GetLinearisationHalftone(id)); }
wxString CMediaMapPresenter::GetMediaName(int id) { return m_model->GetLinearisationMediaName(id); }
wxString CMediaMapPresenter::GetCalibrationPath(int id) { return m_model->GetLinearisationBPLFileName(id); }
wxString CMediaMapPresenter::GetIccProfile(int id) { return m_model->GetLinearisationPaperProfile(id); }

wxBEGIN_EVENT_TABLE(CMediaMapDlg, wxDialog)
  EVT_INIT_DIALOG(CMediaMapDlg::OnInitDialog)
wxEND_EVENT_TABLE()

CMediaMapDlg::CMediaMapDlg(wxWindow* parent, IModel* model, int mediaPresetId, int id, const wxString& title,
                           const wxPoint& position, const wxSize& size, long style, const wxString& name)
    : wxDialog(parent, id, title, position, size, style | wxRESIZE_BORDER, name) {
  QTRACE_SCOPE();
  SetBackgroundColour(*wxWHITE);
  auto* const top = new wxBoxSizer(wxVERTICAL);
  m_view = new CMediaMapView(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxBORDER_NONE,
                             "CMediaMapView");
  top->Add(m_view, 1, wxEXPAND, 0);
  const wxRect area = wxDisplay(this).GetClientArea();
  // Four fifths of the display's width and 65 percent of its height: a client area of 1920 by 1040
  // gives 1536 by 676.
  SetSize(wxSize(static_cast<int>(area.width * 0.8), static_cast<int>(area.height * 0.65)));
  SetSizer(top);
  Layout();
  m_presenter = std::make_unique<CMediaMapPresenter>(model, m_view, mediaPresetId);
  // Set before the list is filled, because cells read as empty while the view has no provider.
  m_view->SetMediaDataProvider(m_presenter.get());
  CentreOnScreen(wxBOTH);
}

CMediaMapDlg::~CMediaMapDlg() {
  // The view outlives the presenter, as the base class destroys the child windows later. Without a
  // provider GetCellText returns empty text instead of calling a deleted object.
  m_view->SetMediaDataProvider(nullptr);
  m_presenter.reset();
}

void CMediaMapDlg::OnInitDialog(wxInitDialogEvent&) { m_presenter->InitalizeView(); }

void ShowMediaMapDialog(wxWindow* panel, IModel* model, int mediaPresetId) {
  CMediaMapDlg dialog(panel, model, mediaPresetId, wxID_ANY, ToUpperLocaleAware(TranslateKey("Media Mapping")));
  ShowModalDialog(dialog);
}

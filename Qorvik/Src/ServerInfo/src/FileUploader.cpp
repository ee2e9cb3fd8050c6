/*
 * Builds the scrolled upload page, where two radio buttons choose between a section for standard
 * files and one for a media profile with a printer calibration. The page takes no decisions about
 * an upload: it offers the field texts, the chosen mode and a few setters, and
 * CFileUploaderPresenter reacts to the controls and calls back through these. The sizers and
 * controls have to be complete before the presenter is made, because it hooks its event handler
 * into this window. Entered paths live in the text fields, which are hidden but not emptied when
 * the mode changes.
 */
#include "ServerInfo/FileUploader.h"

#include <wx/button.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "CustomControl/AnalyticControls.h"
#include "Localization/TranslationDictionary.h"
#include "ServerInfo/FileUploaderPresenter.h"

namespace {
constexpr const char* kUploaderPane = "|Tab:Server|Pane:File Uploader";
constexpr int kUploadFieldWidth = 360;

// Makes the usage string of a control: "Clear" becomes "Clear|Tab:Server|Pane:File Uploader".
wxString UploaderUsage(const char* name) { return wxString(name) + kUploaderPane; }
}  // namespace

CFileUploader::CFileUploader(wxWindow* parent, IModel* model, wxWindowID id)
    : wxScrolledWindow(parent, id, wxDefaultPosition, wxDefaultSize, wxHSCROLL | wxVSCROLL, "CFileUploader") {
  SetBackgroundColour(*wxWHITE);
  auto* const column = new wxBoxSizer(wxVERTICAL);
  auto* const title = new wxStaticText(this, wxID_ANY, TranslateKey("kFileUploader"));
  title->SetFont(title->GetFont().Bold());
  column->Add(title, 0, wxALL, 10);
  auto* const modes = new wxBoxSizer(wxHORIZONTAL);
  // wxRB_GROUP starts a group and the next radio button joins it, so choosing one mode clears the
  // other.
  m_standardMode = new wxRadioButton(this, kStandardModeId, TranslateKey("Standard files"), wxDefaultPosition,
                                     wxDefaultSize, wxRB_GROUP);
  m_profileMode = new wxRadioButton(this, kProfileModeId, TranslateKey("Media profile and calibration"));
  modes->Add(m_standardMode, 0, wxRIGHT, 20);
  modes->Add(m_profileMode, 0, 0, 0);
  column->Add(modes, 0, wxLEFT | wxRIGHT | wxBOTTOM, 10);

  m_standardSection = new wxBoxSizer(wxVERTICAL);
  m_standardFiles = AddFileRow(m_standardSection, kStandardFilesId, "Standard files to send", kBrowseStandardFilesId,
                               "Choose Standard Files");
  column->Add(m_standardSection, 0, wxLEFT | wxRIGHT, 10);
  m_profileSection = new wxBoxSizer(wxVERTICAL);
  m_mediaProfile = AddFileRow(m_profileSection, kMediaProfileId, "Media profile (ICC)", kBrowseMediaProfileId,
                              "Choose Media Profile");
  m_calibration = AddFileRow(m_profileSection, kCalibrationId, "Printer calibration (EPL)", kBrowseCalibrationId,
                             "Choose Printer calibration(EPL)");
  column->Add(m_profileSection, 0, wxLEFT | wxRIGHT, 10);

  auto* const buttons = new wxBoxSizer(wxHORIZONTAL);
  m_clear = GetAnalyticControlFactory()->CreateFlatButton(this, kClearId, TranslateKey("Clear"), wxDefaultPosition,
                                                          wxDefaultSize, UploaderUsage("Clear"));
  m_upload = GetAnalyticControlFactory()->CreateFlatButton(this, kUploadId, TranslateKey("Upload"), wxDefaultPosition,
                                                           wxDefaultSize, UploaderUsage("Upload"));
  buttons->Add(m_clear, 0, wxRIGHT, 10);
  buttons->Add(m_upload, 0, 0, 0);
  column->Add(buttons, 0, wxALL, 10);
  SetSizer(column);
  SetScrollRate(10, 10);
  // These calls need the sizer set and both buttons made. They run before the presenter exists, so
  // its handlers do not see the starting state. The fields start empty, hence the disabled
  // buttons.
  m_standardMode->SetValue(true);
  EnableUploadButtons(false);
  UpdateSections();
  m_presenter = std::make_unique<CFileUploaderPresenter>(this, model);
}

// The presenter takes its subscriber off the view, so it goes first.
CFileUploader::~CFileUploader() { m_presenter.reset(); }

// Puts a label and, below it, a text field with a browse button into the section. The controls are
// children of this window; the section only lays them out. The browse button is not returned, but
// GetBrowseButton finds it by its id.
wxTextCtrl* CFileUploader::AddFileRow(wxSizer* section, int fieldId, const char* label, int browseId,
                                      const char* usage) {
  section->Add(new wxStaticText(this, wxID_ANY, TranslateKey(label)), 0, wxBOTTOM, 4);
  auto* const row = new wxBoxSizer(wxHORIZONTAL);
  auto* const field = new wxTextCtrl(this, fieldId, wxEmptyString, wxDefaultPosition, wxSize(kUploadFieldWidth, -1));
  auto* const browse = GetAnalyticControlFactory()->CreateFlatButton(
      this, browseId, TranslateKey("kBrowse"), wxDefaultPosition, wxDefaultSize, UploaderUsage(usage));
  row->Add(field, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 10);
  row->Add(browse, 0, wxALIGN_CENTER_VERTICAL);
  section->Add(row, 0, wxBOTTOM, 12);
  return field;
}

wxString CFileUploader::GetStandardFiles() const { return m_standardFiles->GetValue(); }
// AppendText and Clear both send a text event, and the presenter relies on it to update the
// buttons and its edited flags.
void CFileUploader::AppendStandardFiles(const wxString& text) { m_standardFiles->AppendText(text); }
void CFileUploader::ClearStandardFiles() { m_standardFiles->Clear(); }
wxString CFileUploader::GetMediaProfile() const { return m_mediaProfile->GetValue(); }
void CFileUploader::AppendMediaProfile(const wxString& text) { m_mediaProfile->AppendText(text); }
void CFileUploader::ClearMediaProfile() { m_mediaProfile->Clear(); }
wxString CFileUploader::GetCalibration() const { return m_calibration->GetValue(); }
void CFileUploader::AppendCalibration(const wxString& text) { m_calibration->AppendText(text); }
void CFileUploader::ClearCalibration() { m_calibration->Clear(); }
bool CFileUploader::IsStandardModeSelected() const { return m_standardMode->GetValue(); }
bool CFileUploader::IsProfileModeSelected() const { return m_profileMode->GetValue(); }

void CFileUploader::EnableUploadButtons(bool enable) {
  m_upload->Enable(enable);
  m_clear->Enable(enable);
}

// Layout closes the gap of the section just hidden, and FitInside then works out the scroll range
// for the new height.
void CFileUploader::UpdateSections() {
  GetSizer()->Show(m_standardSection, IsStandardModeSelected(), true);
  GetSizer()->Show(m_profileSection, IsProfileModeSelected(), true);
  Layout();
  FitInside();
}

// Gives null if no child has this id or if the window found is not a wxButton.
wxButton* CFileUploader::GetBrowseButton(Id id) const { return wxDynamicCast(FindWindow(id), wxButton); }

/*
 * Builds the section in which a workflow's media preset is shown and picked. UpdateProperties
 * fills the choice with the presets of the workflow's printer and then selects the one the
 * workflow names, in that order, because an entry must exist before it can be selected by id. A
 * pick by the user goes the other way: the id attached to the entry is read back and set through
 * the workflow adapter. The ticket id is asked for again at each step, so the panel keeps no copy
 * of it.
 */
#include "Output/MediaPresetMapperProperties.h"

#include <iterator>
#include <vector>

#include <Quillet/Quillet.h>
#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "Adapter/MediaPresetHelper.h"
#include "Adapter/OutputDeviceAdapter.h"
#include "Adapter/PrinterAdapter.h"
#include "Adapter/SupportedFeatureAdapter.h"
#include "Adapter/WorkflowPresetAdapter.h"
#include "CustomControl/AnalyticControls.h"
#include "CustomControl/Button.h"
#include "HelperClass/UiResources.h"
#include "HelperClass/WindowLabels.h"
#include "Localization/TranslationDictionary.h"
#include "Model/IModel.h"

namespace {

const char kPrompt[] = "Select a Media for the workflow";
const char kHint[] =
    "If the Medias available is not suitable for your needs, you can create more medias from the MEDIA tab and can "
    "be selected here.";
// The null pointer ends the list, so a new key goes before it. Constructor and destructor pass
// this same array, which keeps registering and unregistering in step.
const char* const kMapperListenedKeys[] = {"MediaPreset/Name", "MediaPreset/Ticket/CreatedTime", nullptr};
// The panel listens to no event types: the list holds only its end marker.
const int kNoEvents[] = {-1};

// A static text does not wrap by itself on GTK: the hint keeps to the width of a narrow section.
constexpr int kHintWidth = 320;

// Printer types that have no media preset of their own unless the server maps them.
bool IsTypeWithoutMediaPresets(int printerType) { return printerType == 5 || printerType == 15; }

}  // namespace

wxBEGIN_EVENT_TABLE(CMediaPresetMapperProperties, SubPropertiesPanelBase)
  EVT_CHOICE(1302, CMediaPresetMapperProperties::OnMediaPresetSelected)
wxEND_EVENT_TABLE()

CMediaPresetMapperProperties::CMediaPresetMapperProperties(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                                                           const wxSize& size)
    : SubPropertiesPanelBase(parent, id, pos, size) {
  QTRACE_SCOPE();
  SetLabel("CMediaPresetMapperProperties");
  auto* const outer = new wxBoxSizer(wxVERTICAL);
  auto* const content = new wxBoxSizer(wxVERTICAL);
  m_promptLabel = new wxStaticText(this, 1301, TranslateKey(kPrompt), wxDefaultPosition, wxDefaultSize, 0);
  m_mediaPresetChoice = GetAnalyticControlFactory()->CreateChoice(
      this, 1302, wxDefaultPosition, wxSize(235, -1), "Default Media Preset|Tab:Printer|Pane:Media Associated", 0);
  const wxBitmap info = LoadIcon("qorvik_info.png", wxBITMAP_TYPE_PNG);
  m_hintButton = new CImageButton(this, 1303, info, info, info, wxDefaultPosition, wxDefaultSize, wxEmptyString);
  m_hintButton->SetBackgroundColour(GetBackgroundColour());
  m_hintText = new wxStaticText(this, 1304, TranslateKey(kHint), wxDefaultPosition, wxDefaultSize, 0);

  content->Add(m_promptLabel, 0, wxEXPAND, 0);
  content->Add(-1, 5);
  content->Add(m_mediaPresetChoice, 0, 0, 0);
  content->Add(-1, 5);
  auto* const hintRow = new wxBoxSizer(wxHORIZONTAL);
  hintRow->Add(m_hintButton, 0, wxALIGN_CENTER_VERTICAL, 0);
  // Proportion 1 gives the text all the width the icon leaves in the row.
  hintRow->Add(m_hintText, 1, wxALIGN_CENTER_VERTICAL, 0);
  content->Add(hintRow, 0, wxEXPAND, 0);
  outer->Add(content, 1, wxEXPAND | wxALL, 1);
  SetSizer(outer);
  Layout();

  const WINDOW_LABEL_ENTRY labels[] = {{1301, kPrompt}, {1304, kHint}};
  TranslateWindowLabels(this, labels, static_cast<int>(std::size(labels)));
  // Wrap puts line breaks into the label as it stands at that moment, so it follows the
  // translation; setting the label again later would lose the breaks. The second Layout then makes
  // room for the extra lines.
  m_hintText->Wrap(kHintWidth);
  Layout();
  RegisterForEvents(kNoEvents, this);
  RegisterKeyListeners(kMapperListenedKeys, this);
}

CMediaPresetMapperProperties::~CMediaPresetMapperProperties() {
  UnregisterFromEvents(kNoEvents, this);
  UnregisterKeyListeners(kMapperListenedKeys, this);
}

// Follows the chain from workflow to connected output device to parent printer and judges by that
// printer's type. Support for feature 5 overrides the type: type 15 gives false without it and
// true with it, while type 3 gives true either way.
bool CMediaPresetMapperProperties::IsApplicable() {
  int type = -1;
  int id = -1;
  GetTicket(type, id);
  const int device = CWorkflowPresetAdapter(id).GetConnectedPrinterID();
  const int printer = COutputDeviceAdapter(device).GetParentPrinterId();
  const int printerType = CPrinterAdapter(printer).GetPrinterType();
  if (SupportedFeatureAdapter().IsFeature5Supported()) return true;
  return !IsTypeWithoutMediaPresets(printerType);
}

void CMediaPresetMapperProperties::UpdateProperties() {
  EnablePanelTree(this, this, true);
  FillMediaPresetChoice();
  UpdateMediaPresetChoice();
}

// Names and ids run in parallel, so the name at index 2 belongs to the id at index 2. With no
// model or no presets it returns before touching the choice.
void CMediaPresetMapperProperties::FillMediaPresetChoice() {
  IModel* const model = GetModel();
  if (!model) return;
  const int printer = model->GetWorkflowPrinterId(GetTicketId());
  std::vector<int> ids;
  CMediaPresetHelper().GetMediaPresetIDsOfPrinter(printer, ids);
  if (ids.empty()) return;
  std::vector<wxString> names;
  names.reserve(ids.size());
  for (const int id : ids) names.push_back(model->GetMediaPresetName(id));
  FillChoiceWithIds(m_mediaPresetChoice, names, ids);
}

void CMediaPresetMapperProperties::UpdateMediaPresetChoice() {
  QTRACE_SCOPE();
  const int preset = CWorkflowPresetAdapter(GetTicketId()).GetMediaPresetID();
  // A negative id matches no entry; it is logged and the selection stays as it is.
  if (preset < 0) {
    QLOG(6, "CMediaPresetMapperProperties::UpdateMediaPresetChoice: MediaPreset ID is not valid");
    return;
  }
  SelectChoiceById(m_mediaPresetChoice, preset);
}

void CMediaPresetMapperProperties::OnMediaPresetSelected(wxCommandEvent&) {
  const int selection = m_mediaPresetChoice->GetSelection();
  if (selection == wxNOT_FOUND) return;
  // The entry's client data is not a real pointer but the preset id stored as one. The cast goes
  // through wxIntPtr, an integer as wide as a pointer, because a direct cast to int would not
  // compile on 64-bit targets.
  const int preset = static_cast<int>(reinterpret_cast<wxIntPtr>(m_mediaPresetChoice->GetClientData(selection)));
  CWorkflowPresetAdapter(GetTicketId()).SetMediaPresetID(preset);
}

/*
 * Links the source-profile view to one workflow of the model: it fills the lists, shows what is
 * stored and writes the user's choices back when ApplyChanges runs. InitializeView has to come
 * first, since it loads the intent names against which ApplyChanges checks each text. In between,
 * the change handlers write nothing to the model: a profile pick is queued in m_changes as key and
 * value, while an intent or PDF pick raises a flag and is read from the view at apply time. The
 * view must therefore still exist when ApplyChanges is called.
 */
#include "ColorDlg/ColorMgmSourceProfileViewPresenter.h"

#include "ColorDlg/ColorMgmSourceProfileSubscriber.h"
#include "ColorDlg/ColorMgmSourceProfileView.h"
#include "Localization/TranslationDictionary.h"
#include "Model/IModel.h"

namespace {

// Colour-space codes of the model's intent operations.
constexpr int kCMYK = 0;
constexpr int kRGB = 1;
constexpr int kGray = 2;
constexpr int kMultiColor = 4;
constexpr int kLab = 11;

constexpr const char* kUseMediaProfile = "Use media profile";

// An empty stored name means that no profile is set. AddProfile makes the opposite turn when the
// "kNone" entry is chosen.
wxString ShownOrNone(const wxString& name) { return name.empty() ? TranslateKey("kNone") : name; }

}  // namespace

CQorvikColorMgmSourceProfileViewPresenter::CQorvikColorMgmSourceProfileViewPresenter(
    IModel* model, CColorMgmSourceProfileView* view, int workflowId)
    : m_model(model),
      m_view(view),
      m_subscriber(std::make_unique<CQorvikColorMgmSourceProfileSubscriber>(this)),
      m_workflowId(workflowId) {
  // The view gets a bare pointer; m_subscriber stays the owner.
  m_view->PushEventHandler(m_subscriber.get());
}

CQorvikColorMgmSourceProfileViewPresenter::~CQorvikColorMgmSourceProfileViewPresenter() {
  // False keeps wxWidgets from deleting the handler, which the unique_ptr frees afterwards; true
  // would free it twice. The view must still be alive, with the subscriber on top of its handler
  // chain, because the pop takes whichever handler is first.
  m_view->PopEventHandler(false);
}

void CQorvikColorMgmSourceProfileViewPresenter::InitializeView() {
  wxArrayString names, paths;
  m_model->GetWorkflowRGBReferenceProfiles(names, paths, m_workflowId);
  m_view->SetRGBProfiles(names, paths);
  // The arrays serve all four colour spaces in turn, so they are emptied between calls; otherwise
  // RGB entries could turn up in the CMYK list.
  names.Clear();
  paths.Clear();
  m_model->GetWorkflowCMYKReferenceProfiles(names, paths, m_workflowId);
  m_view->SetCMYKProfiles(names, paths);
  names.Clear();
  paths.Clear();
  m_model->GetWorkflowGrayReferenceProfiles(names, paths, m_workflowId);
  m_view->SetGrayProfiles(names, paths);
  names.Clear();
  paths.Clear();
  m_model->GetWorkflowMultiColorReferenceProfiles(names, paths, m_workflowId);
  m_view->SetMultiColorProfiles(names, paths);
  // Lists come before selections: stored names and intents are selected by text, which the view
  // can match only once its choices are filled.
  FillSimulationProfiles();
  PopulateColorManagementChoiceControls();
  InitializeDataChoiceControls();
  m_intentsChanged = false;
  // Set although nobody has touched the box, so that ApplyChanges writes its state even when the
  // user leaves it alone.
  m_pdfIntentPending = true;
}

void CQorvikColorMgmSourceProfileViewPresenter::FillSimulationProfiles() {
  wxArrayString names, paths;
  // The media entry comes first and has its translated name in place of a path, by which
  // OnSimulationProfileChanged recognises it. The four calls that follow share the arrays without
  // a Clear, so they must append for one combined list to result.
  names.Add(TranslateKey(kUseMediaProfile));
  paths.Add(TranslateKey(kUseMediaProfile));
  m_model->GetWorkflowRGBReferenceProfiles(names, paths, m_workflowId);
  m_model->GetWorkflowCMYKReferenceProfiles(names, paths, m_workflowId);
  m_model->GetWorkflowGrayReferenceProfiles(names, paths, m_workflowId);
  m_model->GetWorkflowMultiColorReferenceProfiles(names, paths, m_workflowId);
  m_view->SetSimulationProfiles(names, paths);
}

void CQorvikColorMgmSourceProfileViewPresenter::PopulateColorManagementChoiceControls() {
  // Kept as a member because WriteIntent later accepts only texts from this list.
  m_intents.Clear();
  m_model->PopulateWorkflowRenderingIntents(m_intents, m_workflowId);
  m_view->SetRGBIntents(m_intents);
  m_view->SetCMYKIntents(m_intents);
  m_view->SetGrayIntents(m_intents);
  m_view->SetMultiColorIntents(m_intents);
  m_view->SetLabIntents(m_intents);
  m_view->SetSimulationIntents(m_intents);
}

void CQorvikColorMgmSourceProfileViewPresenter::InitializeDataChoiceControls() {
  m_view->SelectLabIntent(m_model->GetWorkflowRenderingIntent(kLab, m_workflowId));
  // The calls below demand an output argument for the path; only the returned name is used.
  wxString path;
  m_view->SelectCMYKProfile(ShownOrNone(m_model->GetWorkflowReferenceProfile(kCMYK, path, m_workflowId)));
  m_view->SelectCMYKIntent(m_model->GetWorkflowRenderingIntent(kCMYK, m_workflowId));
  m_view->SelectRGBProfile(ShownOrNone(m_model->GetWorkflowReferenceProfile(kRGB, path, m_workflowId)));
  m_view->SelectRGBIntent(m_model->GetWorkflowRenderingIntent(kRGB, m_workflowId));
  m_view->SelectGrayProfile(ShownOrNone(m_model->GetWorkflowReferenceProfile(kGray, path, m_workflowId)));
  m_view->SelectGrayIntent(m_model->GetWorkflowRenderingIntent(kGray, m_workflowId));
  m_view->SelectMultiColorProfile(ShownOrNone(m_model->GetWorkflowReferenceProfile(kMultiColor, path, m_workflowId)));
  m_view->SelectMultiColorIntent(m_model->GetWorkflowRenderingIntent(kMultiColor, m_workflowId));

  wxString simulation = ShownOrNone(m_model->GetWorkflowDestinationProfile(path, m_workflowId));
  // The model holds the media profile under its untranslated key, but the list shows the
  // translation, so the key is swapped before the entry is selected. Letter case does not matter.
  if (simulation.IsSameAs(kUseMediaProfile, false)) simulation = TranslateKey(kUseMediaProfile);
  m_view->SelectSimulationProfile(simulation);
  // Takes the translated text, as SimulationIntentAllowed compares against the translation.
  m_view->EnableSimulationIntent(SimulationIntentAllowed(simulation));
  m_view->SelectSimulationIntent(m_model->GetWorkflowDestinationRenderingIntent(m_workflowId));
  m_view->EnableSourceIntents(m_model->GetWorkflowUseFullGamut(m_workflowId) == 0);
  m_view->SetUsePdfOutputIntent(m_model->IsWorkflowUseEmbeddedProfileDestination(m_workflowId));
}

// Both conditions must hold: with full gamut 0 and a named profile, or "kNone", the intent can be
// chosen; with full gamut 1, or with the media profile shown, it cannot.
bool CQorvikColorMgmSourceProfileViewPresenter::SimulationIntentAllowed(const wxString& shownProfile) const {
  return m_model->GetWorkflowUseFullGamut(m_workflowId) == 0 &&
         !shownProfile.IsSameAs(TranslateKey(kUseMediaProfile), false);
}

// Queues one profile for ApplyChanges. Choosing "kNone" queues an empty string, the form that
// ShownOrNone turns back into "kNone" when the dialog is next filled.
void CQorvikColorMgmSourceProfileViewPresenter::AddProfile(const char* key, const wxString& path) {
  // An entry appended for a stored profile the server no longer lists has no path: choosing
  // it again keeps what is stored.
  if (path.empty()) return;
  // A chosen file is stored as the server names it, its folder as a macro.
  m_changes.AddString(key, path == TranslateKey("kNone") ? wxString() : m_model->GetServerMacroForm(path), -1);
}

void CQorvikColorMgmSourceProfileViewPresenter::OnRGBProfileChanged() {
  m_view->SetRGBProfileToolTip(m_view->GetRGBProfileText());
  AddProfile("CMM/ReferenceProfileRGB", m_view->GetRGBProfilePath());
}
void CQorvikColorMgmSourceProfileViewPresenter::OnCMYKProfileChanged() {
  m_view->SetCMYKProfileToolTip(m_view->GetCMYKProfileText());
  AddProfile("CMM/ReferenceProfileCMYK", m_view->GetCMYKProfilePath());
}
void CQorvikColorMgmSourceProfileViewPresenter::OnGrayProfileChanged() {
  m_view->SetGrayProfileToolTip(m_view->GetGrayProfileText());
  AddProfile("CMM/ReferenceProfileGray", m_view->GetGrayProfilePath());
}
void CQorvikColorMgmSourceProfileViewPresenter::OnMultiColorProfileChanged() {
  m_view->SetMultiColorProfileToolTip(m_view->GetMultiColorProfileText());
  AddProfile("CMM/ReferenceProfileCLR6", m_view->GetMultiColorProfilePath());
}

void CQorvikColorMgmSourceProfileViewPresenter::OnSimulationProfileChanged() {
  const wxString text = m_view->GetSimulationProfileText();
  m_view->SetSimulationProfileToolTip(text);
  wxString path = m_view->GetSimulationProfilePath();
  // The server knows the media profile by the untranslated key, whatever the language.
  if (path.IsSameAs(TranslateKey(kUseMediaProfile), false) && path != TranslateKey("kNone")) path = kUseMediaProfile;
  AddProfile("CMM/DestinationProfile", path);
  // Uses the shown text, not the path, which may just have been replaced by the untranslated key.
  m_view->EnableSimulationIntent(SimulationIntentAllowed(text));
}

void CQorvikColorMgmSourceProfileViewPresenter::OnRenderingIntentChanged(int choiceId) {
  // One flag covers all six choices, because ApplyChanges writes them together; the id matters
  // only for the tooltip.
  m_intentsChanged = true;
  switch (choiceId) {
    case 16162: m_view->SetRGBIntentToolTip(m_view->GetRGBIntentText()); break;
    case 16164: m_view->SetCMYKIntentToolTip(m_view->GetCMYKIntentText()); break;
    case 16166: m_view->SetGrayIntentToolTip(m_view->GetGrayIntentText()); break;
    case 16168: m_view->SetMultiColorIntentToolTip(m_view->GetMultiColorIntentText()); break;
    case 16170: m_view->SetSimulationIntentToolTip(m_view->GetSimulationIntentText()); break;
    case 17013: m_view->SetLabIntentToolTip(m_view->GetLabIntentText()); break;
    default: break;
  }
}

void CQorvikColorMgmSourceProfileViewPresenter::OnUsePdfOutputIntentChanged() { m_pdfIntentPending = true; }

void CQorvikColorMgmSourceProfileViewPresenter::WriteIntent(int space, const wxString& text) {
  // A choice with nothing selected gives a text that is not in the list; skipping it leaves the
  // stored intent as it was.
  if (m_intents.Index(text) == wxNOT_FOUND) return;
  m_model->SetWorkflowRenderingIntent(space, text, m_workflowId);
}

// Sends the queued profiles in one call, then the intents, then the PDF setting. Without any edit
// after InitializeView only the PDF setting is written.
void CQorvikColorMgmSourceProfileViewPresenter::ApplyChanges() {
  if (m_changes.Count() > 0) {
    m_model->SetWorkflowColorValues(m_changes, true, m_workflowId);
    // Emptied so that a second apply does not send the same profiles again.
    m_changes.Clear();
  }
  if (m_intentsChanged) {
    WriteIntent(kRGB, m_view->GetRGBIntentText());
    WriteIntent(kCMYK, m_view->GetCMYKIntentText());
    WriteIntent(kGray, m_view->GetGrayIntentText());
    WriteIntent(kMultiColor, m_view->GetMultiColorIntentText());
    // The simulation intent has its own setter without a colour space, so WriteIntent's check is
    // repeated here.
    const wxString simulation = m_view->GetSimulationIntentText();
    if (m_intents.Index(simulation) != wxNOT_FOUND)
      m_model->SetWorkflowDestinationRenderingIntent(simulation, m_workflowId);
    WriteIntent(kLab, m_view->GetLabIntentText());
  }
  if (m_pdfIntentPending)
    m_model->SetWorkflowUseEmbeddedProfileDestination(m_workflowId, m_view->IsUsePdfOutputIntentChecked() ? 1 : 0);
}

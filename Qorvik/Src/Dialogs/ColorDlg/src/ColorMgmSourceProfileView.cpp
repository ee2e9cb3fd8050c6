/*
 * Gives the source profile form a text and path interface over the controls built by
 * ColorMgmSourceProfilePanel. A profile entry shows a name and carries its path as client data, so
 * the selection can be read either way; an intent entry is plain text. Filling a choice clears its
 * selection, so a caller fills first, then selects, and reads afterwards. Enabling and tooltips
 * are set separately and do not follow from a selection here.
 */
#include "ColorDlg/ColorMgmSourceProfileView.h"

#include <iterator>

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/clntdata.h>

#include "ChoiceSelection.h"
#include "CustomControl/Labels.h"
#include "HelperClass/WindowLabels.h"
#include "Localization/TranslationDictionary.h"

namespace {

// Replaces the provisional headings of the panel by control id. Several ids share one key because
// the same heading appears more than once: 16520 stands above the tick box and 16521 above the
// simulation choice.
const WINDOW_LABEL_ENTRY kProfileLabels[] = {
    {16510, "Manage Source Profiles"},
    {16511, "Source Profiles"},
    {16512, "kRGB"},
    {16513, "Rendering intent"},
    {16514, "CMYK"},
    {16515, "Rendering intent"},
    {16516, "Grayscale"},
    {16517, "Rendering intent"},
    {16518, "k_Client_MulticolorSource"},
    {16519, "Rendering intent"},
    {16520, "kSimulationProfile"},
    {3001, "Use PDF output intent, if available"},
    {16521, "kSimulationProfile"},
    {16522, "Rendering intent"},
    {17010, "kLAB"},
    {17011, "Rendering intent"},
};

// Rebuilds a profile choice with "kNone" at index 0 and names[i] at index i + 1, each entry
// carrying the path that belongs to it. The two arrays are parallel and need the same length.
void FillProfiles(wxChoice* choice, const wxArrayString& names, const wxArrayString& paths) {
  // The choice owns the client objects of its entries and deletes them here, so no pointer to one
  // may be kept across a refill.
  choice->Clear();
  // The "kNone" entry carries its own translated text as its path. Whoever reads the path gets
  // that text, not an empty string, and has to compare with the translation in the current
  // language.
  const wxString none = TranslateKey("kNone");
  choice->Append(none, new wxStringClientData(none));
  // Unequal lengths would pair names with the wrong paths, so the choice is left with "kNone"
  // alone. Two empty arrays give the same result through the loop.
  if (names.size() != paths.size()) return;
  for (size_t i = 0; i < names.size(); ++i) choice->Append(names[i], new wxStringClientData(paths[i]));
}

// The selected entry's path; empty for an entry appended without one.
wxString SelectedPath(const wxChoice* choice) {
  const int index = choice->GetSelection();
  // Before FillProfiles has run, the choice holds no client objects, and wxWidgets asserts if one
  // is requested in that state. Both this case and a missing selection give an empty path.
  if (index == wxNOT_FOUND || !choice->HasClientObjectData()) return wxString();
  // The cast relies on FillProfiles, which attaches wxStringClientData and no other type. Code
  // that adds entries to a profile choice has to do the same.
  const auto* const data = static_cast<const wxStringClientData*>(choice->GetClientObject(index));
  return data ? data->GetData() : wxString();
}

}  // namespace

CColorMgmSourceProfileView::CColorMgmSourceProfileView(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                                                       const wxSize& size, long style)
    : ColorMgmSourceProfilePanel(parent, id, pos, size, style) {
  // Runs after the base constructor has created the controls, since the labels are found by id
  // among the children of this window. The Layout call then adjusts to the translated lengths.
  TranslateWindowLabels(this, kProfileLabels, static_cast<int>(std::size(kProfileLabels)));
  Layout();
}

// The five profile setters work alike: FillProfiles replaces the entries and leaves nothing
// selected, so a Select call should follow.
void CColorMgmSourceProfileView::SetRGBProfiles(const wxArrayString& names, const wxArrayString& paths) {
  FillProfiles(m_rgbProfile, names, paths);
}
// Goes by the selected index and not by the name, so two profiles with the same name still give
// their own paths. With "kNone" selected the result is the translated "kNone" text.
wxString CColorMgmSourceProfileView::GetRGBProfilePath() const { return SelectedPath(m_rgbProfile); }
void CColorMgmSourceProfileView::SelectRGBProfile(const wxString& text) { Select(m_rgbProfile, text); }
// The displayed name, not the path; empty while nothing is selected.
wxString CColorMgmSourceProfileView::GetRGBProfileText() const { return m_rgbProfile->GetStringSelection(); }
void CColorMgmSourceProfileView::SetRGBProfileToolTip(const wxString& text) { m_rgbProfile->SetToolTip(text); }
void CColorMgmSourceProfileView::SetCMYKProfiles(const wxArrayString& names, const wxArrayString& paths) {
  FillProfiles(m_cmykProfile, names, paths);
}
wxString CColorMgmSourceProfileView::GetCMYKProfilePath() const { return SelectedPath(m_cmykProfile); }
void CColorMgmSourceProfileView::SelectCMYKProfile(const wxString& text) { Select(m_cmykProfile, text); }
wxString CColorMgmSourceProfileView::GetCMYKProfileText() const { return m_cmykProfile->GetStringSelection(); }
void CColorMgmSourceProfileView::SetCMYKProfileToolTip(const wxString& text) { m_cmykProfile->SetToolTip(text); }
void CColorMgmSourceProfileView::SetGrayProfiles(const wxArrayString& names, const wxArrayString& paths) {
  FillProfiles(m_grayProfile, names, paths);
}
wxString CColorMgmSourceProfileView::GetGrayProfilePath() const { return SelectedPath(m_grayProfile); }
void CColorMgmSourceProfileView::SelectGrayProfile(const wxString& text) { Select(m_grayProfile, text); }
wxString CColorMgmSourceProfileView::GetGrayProfileText() const { return m_grayProfile->GetStringSelection(); }
void CColorMgmSourceProfileView::SetGrayProfileToolTip(const wxString& text) { m_grayProfile->SetToolTip(text); }
void CColorMgmSourceProfileView::SetMultiColorProfiles(const wxArrayString& names, const wxArrayString& paths) {
  FillProfiles(m_multiColorProfile, names, paths);
}
wxString CColorMgmSourceProfileView::GetMultiColorProfilePath() const { return SelectedPath(m_multiColorProfile); }
void CColorMgmSourceProfileView::SelectMultiColorProfile(const wxString& text) { Select(m_multiColorProfile, text); }
wxString CColorMgmSourceProfileView::GetMultiColorProfileText() const { return m_multiColorProfile->GetStringSelection(); }
void CColorMgmSourceProfileView::SetMultiColorProfileToolTip(const wxString& text) { m_multiColorProfile->SetToolTip(text); }
// Simulation profiles are filled like the source profiles, so "kNone" is the first entry here too.
void CColorMgmSourceProfileView::SetSimulationProfiles(const wxArrayString& names, const wxArrayString& paths) {
  FillProfiles(m_simulationProfile, names, paths);
}
wxString CColorMgmSourceProfileView::GetSimulationProfilePath() const { return SelectedPath(m_simulationProfile); }
void CColorMgmSourceProfileView::SelectSimulationProfile(const wxString& text) { Select(m_simulationProfile, text); }
wxString CColorMgmSourceProfileView::GetSimulationProfileText() const { return m_simulationProfile->GetStringSelection(); }
void CColorMgmSourceProfileView::SetSimulationProfileToolTip(const wxString& text) { m_simulationProfile->SetToolTip(text); }
// Intent entries have neither a "kNone" entry nor client data: the displayed text is the value
// that GetRGBIntentText returns. The other intent setters follow the same pattern. A refill can
// change the width the entries need, which FitIntentChoicesToEntries then has to measure again.
void CColorMgmSourceProfileView::SetRGBIntents(const wxArrayString& texts) {
  m_rgbIntent->Clear();
  m_rgbIntent->Append(texts);
}
void CColorMgmSourceProfileView::SelectRGBIntent(const wxString& text) { Select(m_rgbIntent, text); }
wxString CColorMgmSourceProfileView::GetRGBIntentText() const { return m_rgbIntent->GetStringSelection(); }
void CColorMgmSourceProfileView::SetRGBIntentToolTip(const wxString& text) { m_rgbIntent->SetToolTip(text); }
void CColorMgmSourceProfileView::SetCMYKIntents(const wxArrayString& texts) {
  m_cmykIntent->Clear();
  m_cmykIntent->Append(texts);
}
void CColorMgmSourceProfileView::SelectCMYKIntent(const wxString& text) { Select(m_cmykIntent, text); }
wxString CColorMgmSourceProfileView::GetCMYKIntentText() const { return m_cmykIntent->GetStringSelection(); }
void CColorMgmSourceProfileView::SetCMYKIntentToolTip(const wxString& text) { m_cmykIntent->SetToolTip(text); }
void CColorMgmSourceProfileView::SetGrayIntents(const wxArrayString& texts) {
  m_grayIntent->Clear();
  m_grayIntent->Append(texts);
}
void CColorMgmSourceProfileView::SelectGrayIntent(const wxString& text) { Select(m_grayIntent, text); }
wxString CColorMgmSourceProfileView::GetGrayIntentText() const { return m_grayIntent->GetStringSelection(); }
void CColorMgmSourceProfileView::SetGrayIntentToolTip(const wxString& text) { m_grayIntent->SetToolTip(text); }
void CColorMgmSourceProfileView::SetMultiColorIntents(const wxArrayString& texts) {
  m_multiColorIntent->Clear();
  m_multiColorIntent->Append(texts);
}
void CColorMgmSourceProfileView::SelectMultiColorIntent(const wxString& text) { Select(m_multiColorIntent, text); }
wxString CColorMgmSourceProfileView::GetMultiColorIntentText() const { return m_multiColorIntent->GetStringSelection(); }
void CColorMgmSourceProfileView::SetMultiColorIntentToolTip(const wxString& text) { m_multiColorIntent->SetToolTip(text); }
// L*a*b* has intents but no profile list, because the panel shows a fixed text in the profile
// column.
void CColorMgmSourceProfileView::SetLabIntents(const wxArrayString& texts) {
  m_labIntent->Clear();
  m_labIntent->Append(texts);
}
void CColorMgmSourceProfileView::SelectLabIntent(const wxString& text) { Select(m_labIntent, text); }
wxString CColorMgmSourceProfileView::GetLabIntentText() const { return m_labIntent->GetStringSelection(); }
void CColorMgmSourceProfileView::SetLabIntentToolTip(const wxString& text) { m_labIntent->SetToolTip(text); }
void CColorMgmSourceProfileView::SetSimulationIntents(const wxArrayString& texts) {
  m_simulationIntent->Clear();
  m_simulationIntent->Append(texts);
}
void CColorMgmSourceProfileView::SelectSimulationIntent(const wxString& text) { Select(m_simulationIntent, text); }
wxString CColorMgmSourceProfileView::GetSimulationIntentText() const { return m_simulationIntent->GetStringSelection(); }
void CColorMgmSourceProfileView::SetSimulationIntentToolTip(const wxString& text) { m_simulationIntent->SetToolTip(text); }

// Covers the five source intents including L*a*b*. The simulation intent is left out because it
// has its own switch below, and the profile choices are not affected. A disabled choice keeps its
// selection, so its text can still be read.
void CColorMgmSourceProfileView::EnableSourceIntents(bool enable) {
  for (wxChoice* choice : {m_rgbIntent, m_cmykIntent, m_grayIntent, m_multiColorIntent, m_labIntent})
    choice->Enable(enable);
}
void CColorMgmSourceProfileView::EnableSimulationIntent(bool enable) { m_simulationIntent->Enable(enable); }
// Setting a tick box from code sends no event in wxWidgets, so the subscriber's handler runs only
// when the user clicks it.
void CColorMgmSourceProfileView::SetUsePdfOutputIntent(bool on) { m_usePdfOutputIntent->SetValue(on); }
bool CColorMgmSourceProfileView::IsUsePdfOutputIntentChecked() const { return m_usePdfOutputIntent->GetValue(); }

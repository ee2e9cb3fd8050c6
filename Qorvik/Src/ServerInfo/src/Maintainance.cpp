/*
 * Builds the clean-up page: one check box per file category, a box that stands for all of them,
 * and a button that starts the deletion. Construction has two steps, since the dynamic class macro
 * needs a default constructor; Build then creates the window, its controls and last the presenter.
 * The getters and setters give CMaintainancePresenter the box states and go straight to the
 * controls, so they may be used only after Build has made them.
 */
#include "ServerInfo/Maintainance.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "CustomControl/AnalyticControls.h"
#include "Localization/TranslationDictionary.h"
#include "ServerInfo/MaintainancePresenter.h"

wxIMPLEMENT_DYNAMIC_CLASS(CMaintainance, CBaseView);

wxBEGIN_EVENT_TABLE(CMaintainance, CBaseView)
wxEND_EVENT_TABLE()

namespace {

struct CategoryText {
  const char* label;
  const char* usage;
};
// Indexed by category number in Build, so the order must follow the Category values and there must
// be an entry for each number below kCategoryCount.
constexpr CategoryText kCategoryTexts[] = {
    {"Output Files", "Output Files|Tab:Server|Pane:Maintenance"},
    {"Preview Files", "Perview Files|Tab:Server|Pane:Maintenance"},
    {"Temporary Files", "Temporary Files|Tab:Server|Pane:Maintenance"},
    {"Spot Color Definitions", "Spot Color Definitions|Tab:Server|Pane:Maintenance"},
    {"Job List", "Job List|Tab:Server|Pane:Maintenance"},
    {"Log Files", "Log Files|Tab:Server|Pane:Maintenance"},
};

// The wx defaults are spelled out only to reach the usage argument behind them.
wxCheckBox* NewCheckBox(wxWindow* parent, int id, const char* label, const char* usage) {
  return GetAnalyticControlFactory()->CreateCheckBox(parent, id, TranslateKey(label), wxDefaultPosition,
                                                     wxDefaultSize, 0, wxDefaultValidator,
                                                     wxASCII_STR(wxCheckBoxNameStr), usage);
}

}  // namespace

CMaintainance::CMaintainance() = default;

// The presenter takes its subscriber off the view, so it goes first.
CMaintainance::~CMaintainance() { m_presenter.reset(); }

// Returns false before any control or the presenter is made if the window itself cannot be
// created.
bool CMaintainance::Build(wxWindow* parent, IModel* model, wxWindowID id) {
  if (!Create(parent, id, wxDefaultPosition, wxDefaultSize, wxHSCROLL | wxVSCROLL, "CMaintainance")) return false;
  SetBackgroundColour(*wxWHITE);
  auto* const column = new wxBoxSizer(wxVERTICAL);
  auto* const title = new wxStaticText(this, wxID_ANY, TranslateKey("kMaintainance"));
  title->SetFont(title->GetFont().Bold());
  column->Add(title, 0, wxALL, 10);
  column->Add(new wxStaticText(this, wxID_ANY, TranslateKey("kCleanUP")), 0, wxLEFT | wxRIGHT | wxBOTTOM, 10);
  for (int i = 0; i < kCategoryCount; ++i) {
    // Ids run on from kFirstCategoryId, and the presenter's event table lists each of them, so a
    // further category needs an entry there as well.
    m_categories[i] = NewCheckBox(this, kFirstCategoryId + i, kCategoryTexts[i].label, kCategoryTexts[i].usage);
    column->Add(m_categories[i], 0, wxLEFT | wxRIGHT | wxBOTTOM, 10);
  }
  m_deleteAll = NewCheckBox(this, kDeleteAllId, "kCleanupAll", "Delete All|Tab:Server|Pane:Maintenance");
  column->Add(m_deleteAll, 0, wxLEFT | wxRIGHT | wxBOTTOM, 10);
  m_deleteNow = GetAnalyticControlFactory()->CreateFlatButton(this, kDeleteNowId, TranslateKey("kCleanNow"),
                                                              wxDefaultPosition, wxDefaultSize,
                                                              "Delete Now|Tab:Server|Pane:Maintenance");
  column->Add(m_deleteNow, 0, wxALL, 10);
  SetSizer(column);
  SetScrollRate(10, 10);
  FitInside();
  m_presenter = std::make_unique<CMaintainancePresenter>(this, model);
  return true;
}

bool CMaintainance::GetCategory(Category category) const { return m_categories[category]->GetValue(); }
// Setting a wxCheckBox from code sends no check box event, so the presenter can change boxes
// inside its own handlers without setting off another round.
void CMaintainance::SetCategory(Category category, bool value) { m_categories[category]->SetValue(value); }
bool CMaintainance::GetDeleteAll() const { return m_deleteAll->GetValue(); }
void CMaintainance::SetDeleteAll(bool value) { m_deleteAll->SetValue(value); }

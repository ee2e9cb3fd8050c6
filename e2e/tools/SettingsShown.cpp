// veltrope-settings-shown: opens an installed printer's settings window as the helper opens it
// (login with the stored credentials, the device selector over the server), opens its chosen
// workflow with "Customize workflow..." and says what the pages show, one setting a line:
//   mirror horizontal
//   colour management on
//   CMYK source profile ISOcoated_v2.icc, intent Perceptual
//   copies 3
// then its chosen media with "Customize media...". The selector, every section of every tab
// of both dialogs and the source profiles are captured into CAPTURES. Nothing is changed:
// every dialog ends with Cancel.
//   veltrope-settings-shown PRINTER CAPTURES
// The library's exports are built in, so that the pages' classes are this program's own.
// The machine root is VELTROPE_PLATFORM_ROOT's. Needs a display.
#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/dialog.h>
#include <wx/image.h>
#include <wx/log.h>

#include "Color/QorvikColorManagementProperties.h"
#include "ColorDlg/ColorMgmSourceProfileView.h"
#include "ColorDlg/ColorMgmSourceProfileViewDlg.h"
#include "CustomControl/CaptionBar.h"
#include "CustomControl/FoldPanelBar.h"
#include "CustomControl/FoldPanelItem.h"
#include "DeviceSelection/DeviceSelectorDlg.h"
#include "DeviceSelection/DeviceSelectorView.h"
#include "DeviceSelection/PropertiesDialogs.h"
#include "Layout/LayoutPropertiesPanel.h"
#include "Layout/LayoutPropertiesView.h"
#include "PropertiesBase/PropertyPage.h"
#include "PropertyInspector/VeltropeMediaPresetsPropertyManager.h"
#include "PropertyInspector/VeltropeWorkspacePresetsPropertyManager.h"
#include "SpinControl/SpinCtrlDbl.h"
#include "Stallord/PrinterUniqueId.h"
#include "UiTestSupport.h"
#include "VeltropeApi.h"
#include "custom_control/ModalSeam.h"
#include "platform/text.h"

namespace {

constexpr int kCopiesField = 1001;         // in the Printer tab's print settings
constexpr int kSourceProfilesButton = 1004;  // in the Color tab

// What the pages showed, in the order they were read, and where their captures go.
std::vector<std::string> gShown;
std::string gCaptures;

void Capture(wxWindow& window, const std::string& name) {
  uitest::Capture(&window).SaveFile(wxString::FromUTF8(gCaptures + "/" + name + ".png"), wxBITMAP_TYPE_PNG);
}

void Show(const wxString& line) { gShown.push_back(line.utf8_string()); }

// The panel of a page's only section.
template <class Panel>
Panel* SectionPanel(CPropertyPage& page) {
  for (wxWindow* child : page.GetFoldPanelBar()->GetFoldPanel(0).GetParent()->GetChildren())
    if (auto* panel = dynamic_cast<Panel*>(child)) return panel;
  return nullptr;
}

void ReadLayout(CPropertyPage& page) {
  auto* panel = SectionPanel<CQorvikLayoutPropertiesPanel>(page);
  if (panel == nullptr) return;
  const bool horizontal = panel->GetView()->IsToggled(CQorvikLayoutPropertiesView::kFlipHorizontal);
  const bool vertical = panel->GetView()->IsToggled(CQorvikLayoutPropertiesView::kFlipVertical);
  Show(wxString("mirror ") + (horizontal && vertical ? "both" : horizontal ? "horizontal" : vertical ? "vertical" : "off"));
}

void ReadColour(CPropertyPage& page) {
  auto* section = page.GetFoldPanelBar()->GetFoldPanel(0).GetParent();
  auto* box = dynamic_cast<wxCheckBox*>(section->GetCaptionBar()->FindWindow(kCaptionCheckBoxId));
  if (box != nullptr) Show(wxString("colour management ") + (box->GetValue() ? "on" : "off"));
  // The source profiles are shown in their own dialog.
  if (auto* panel = SectionPanel<QorvikColorManagementProperties>(page))
    if (wxWindow* button = panel->FindWindow(kSourceProfilesButton)) uitest::SendButtonClick(button);
}

void ReadPrinter(CPropertyPage& page) {
  if (auto* copies = dynamic_cast<wxSpinCtrlDbl*>(page.FindWindow(kCopiesField)))
    Show(wxString::Format("copies %g", copies->GetValue()));
}

// Every tab of a preset's dialog and every section of it, unfolded in turn (the bar's own
// state; nothing is stored), captured as PREFIX_<tab>_<page>_<section>.
void CapturePages(wxDialog& dialog, CPropertyManager& inspector, const std::string& prefix) {
  const auto& pages = inspector.GetPages();
  for (size_t i = 0; i < pages.size(); ++i) {
    inspector.SelectPage(static_cast<int>(i));
    CFoldPanelBar* bar = pages[i]->GetFoldPanelBar();
    for (size_t section = 0; section < bar->GetCount(); ++section) {
      bar->Expand(bar->GetFoldPanel(section));
      uitest::PumpPaints(&dialog, 2);
      Capture(dialog, prefix + "_" + std::to_string(i + 1) + "_" + pages[i]->GetName().utf8_string() + "_" +
                          std::to_string(section + 1));
    }
  }
}

void ReadWorkflow(wxDialog& dialog, CVeltropeWorkspacePresetsPropertyManager& inspector) {
  CapturePages(dialog, inspector, "settings_workflow");
  for (CPropertyPage* page : inspector.GetPages()) {
    const std::string name = page->GetName().utf8_string();
    if (name == "CVeltropeWorkSpacePresetLayoutPage") ReadLayout(*page);
    if (name == "CVeltropeWorkSpacePresetColourPage") ReadColour(*page);
    if (name == "CVeltropeWorkSpacePresetPrinter_MediaPage") ReadPrinter(*page);
  }
}

void ReadSourceProfiles(wxDialog& dialog, CColorMgmSourceProfileView& view) {
  uitest::PumpPaints(&dialog, 2);
  Capture(dialog, "settings_source_profiles");
  Show("CMYK source profile " + view.GetCMYKProfileText() + ", intent " + view.CMYKIntentChoice()->GetStringSelection());
}

// The user's part: the selector opens the workflow; the workflow's dialogs are read in real
// modal loops (on the screen when captured); every one ends with Cancel.
int Answer(wxDialog& dialog) {
  // Toolkit messages go to the output, never to a message box that nobody answers; the
  // toolkit's target is the GUI thread's, set up when the toolkit started.
  if (dynamic_cast<wxLogStderr*>(wxLog::GetActiveTarget()) == nullptr) delete wxLog::SetActiveTarget(new wxLogStderr);
  if (wxImage::FindHandler(wxBITMAP_TYPE_PNG) == nullptr) wxImage::AddHandler(new wxPNGHandler);
  if (auto* selector = dynamic_cast<CDeviceSelectorDlg*>(&dialog)) {
    Capture(*selector, "settings_selector");
    uitest::SendButtonClick(selector->FindWindow(CDeviceSelectorView::ID_CUSTOMIZE_WORKFLOW));
    uitest::SendButtonClick(selector->FindWindow(CDeviceSelectorView::ID_CUSTOMIZE_MEDIA));
    return CDeviceSelectorView::ID_CANCEL;
  }
  const ModalHandler answer = SetModalHandler({});
  int result = wxID_CANCEL;
  if (auto* workflow = dynamic_cast<CWorkflowPropertiesDlg*>(&dialog)) {
    result = uitest::ShowModalAndThen(dialog, [workflow](wxDialog& shown) {
      SetModalHandler(Answer);
      if (auto* inspector = workflow->GetView()->GetManager()) ReadWorkflow(shown, *inspector);
      SetModalHandler({});
      shown.EndModal(wxID_CANCEL);
    });
  } else if (auto* media = dynamic_cast<CMediaPropertiesDlg*>(&dialog)) {
    result = uitest::ShowModalAndThen(dialog, [media](wxDialog& shown) {
      SetModalHandler(Answer);
      if (auto* inspector = media->GetView()->GetManager()) CapturePages(shown, *inspector, "settings_media");
      SetModalHandler({});
      shown.EndModal(wxID_CANCEL);
    });
  } else if (auto* profiles = dynamic_cast<CQorvikColorMgmSourceProfileViewDlg*>(&dialog)) {
    result = uitest::ShowModalAndThen(dialog, [profiles](wxDialog& shown) {
      ReadSourceProfiles(shown, *profiles->GetView());
      shown.EndModal(wxID_CANCEL);
    });
  }
  SetModalHandler(answer);
  return result;
}

}  // namespace

int main(int argc, char** argv) {
  ::umask(027);
  if (argc != 3) {
    std::fprintf(stderr, "usage: veltrope-settings-shown PRINTER CAPTURES\n");
    return 2;
  }
  const std::wstring printer = plat::utf8ToWideLenient(argv[1]);
  const std::wstring uniqueId = stallord::ReadUniqueID(printer);
  if (uniqueId.empty()) {
    std::fprintf(stderr, "veltrope-settings-shown: \"%s\" has no unique id; is it installed?\n", argv[1]);
    return 1;
  }
  std::error_code ec;
  std::filesystem::create_directories(argv[2], ec);
  // Absolute: the request moves to the program folder.
  gCaptures = std::filesystem::absolute(argv[2], ec).string();
  // The helper's sequence: the library set up, the settings request, its clean-up (which ends
  // the GUI thread).
  SetModalHandler(Answer);
  Veltrope_Initialize(nullptr);
  const int result = Veltrope_DisplayUI(nullptr, uniqueId.c_str(), printer.c_str());
  Veltrope_Cleanup(nullptr);
  SetModalHandler({});
  for (const std::string& line : gShown) std::printf("%s\n", line.c_str());
  if (result != VR_SUCCESS) {
    std::fprintf(stderr, "veltrope-settings-shown: the settings request ended with %d\n", result);
    return 1;
  }
  return gShown.empty() ? 1 : 0;
}

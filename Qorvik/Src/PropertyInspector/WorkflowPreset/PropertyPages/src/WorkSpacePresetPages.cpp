/*
 * Defines what each of the six workflow-preset pages contains. A page's constructor only hands its
 * title, image stem and id to the common base; CreateCtrls then adds the sections one by one. Each
 * AddSection call gets a title, a number, a flag and a small function that creates the section's
 * panel on the parent window it is given. The pages share no state here, so a section can be added
 * to one without touching the others.
 */
#include "PropertyPages/WorkSpacePresetPages.h"

#include "Color/QorvikColorAdjustmentProperties.h"
#include "Color/QorvikColorManagementProperties.h"
#include "Color/QorvikSpotColorProperties.h"
#include "File/QorvikFileJobMergeProperties.h"
#include "File/QorvikInputGeneralProperties.h"
#include "File/QorvikInputPSPDFProperties.h"
#include "File/QorvikRIPResolutionPanel.h"
#include "File/WorkflowBasicInformationProperties.h"
#include "Finishing/FinishingMarksProperties.h"
#include "Finishing/GrommetMarksProperties.h"
#include "Layout/LayoutPropertiesPanel.h"
#include "Layout/QorvikLayoutFooterProperty.h"
#include "Layout/QorvikNestingProperties.h"
#include "Layout/QorvikTilingProperties.h"
#include "Layout/StepAndRepeatProperties.h"
#include "Output/MediaPresetMapperProperties.h"
#include "Output/QorvikOutputPrintsettingsProperties.h"
#include "Verify/QorvikQualityControlStripProperties.h"
#include "Verify/QorvikQualityVerifierProperties.h"

namespace {

// These are compile-time constants that live as long as the program, so they are ready before any
// page is constructed and outlast all of them.
constexpr WorkSpacePresetPageInfo kFile{"File", "file", kWorkSpacePresetFilePageId};
constexpr WorkSpacePresetPageInfo kLayout{"Layout", "layout", kWorkSpacePresetLayoutPageId};
constexpr WorkSpacePresetPageInfo kFinishing{"Finishing", "finishing", kWorkSpacePresetFinishingPageId};
constexpr WorkSpacePresetPageInfo kColour{"Color", "color", kWorkSpacePresetColourPageId};
// The image stem differs from the title here: the Printer tab takes its pictures from "output".
// Renaming the tab therefore does not call for new image names.
constexpr WorkSpacePresetPageInfo kPrinter{"Printer", "output", kWorkSpacePresetPrinterMediaPageId};
constexpr WorkSpacePresetPageInfo kVerify{"Verify", "verify", kWorkSpacePresetVerifyPageId};

}  // namespace

// ---- the pages, each section in the order it is added.

CWorkSpacePresetFilePage::CWorkSpacePresetFilePage(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                                                   const wxSize& size, long style, const wxString& name)
    : CWorkSpacePresetPageBase(kFile, parent, id, pos, size, style, name) {}

// The numbers run 0, 1, 2, 5, 6, so they are not the position in the list and cannot be worked out
// by counting the calls. Job merge is the one section here whose flag is true.
void CWorkSpacePresetFilePage::CreateCtrls() {
  AddSection("kBasicInformation", 0, false,
             [](wxWindow* parent) { return new WorkflowBasicInformationProperties(parent, wxID_ANY); });
  AddSection("kJobDetection", 1, false,
             [](wxWindow* parent) { return new QorvikInputGeneralProperties(parent, wxID_ANY); });
  AddSection("k_Client_PsEpsPdf", 2, false,
             [](wxWindow* parent) { return new QorvikInputPSPDFProperties(parent, wxID_ANY); });
  AddSection("k_Client_JobMerge", 5, true,
             [](wxWindow* parent) { return new QorvikFileJobMergeProperties(parent, wxID_ANY); });
  AddSection("kfullRipResolution", 6, false,
             [](wxWindow* parent) { return new CQorvikRIPResolutionPanel(parent, wxID_ANY); });
}

CWorkSpacePresetLayoutPage::CWorkSpacePresetLayoutPage(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                                                       const wxSize& size, long style, const wxString& name)
    : CWorkSpacePresetPageBase(kLayout, parent, id, pos, size, style, name) {}

// Numbers start at 1 and skip from 3 to 6, so they must be kept as they are when a section is
// inserted or moved. All sections but the layout options pass true.
void CWorkSpacePresetLayoutPage::CreateCtrls() {
  AddSection("kLayoutOptions", 1, false, [](wxWindow* parent) { return new CQorvikLayoutPropertiesPanel(parent, wxID_ANY); });
  AddSection("kNestingJob", 2, true, [](wxWindow* parent) { return new QorvikNestingProperties(parent, wxID_ANY); });
  AddSection("kStepAndRepeatTabTitle", 3, true,
             [](wxWindow* parent) { return new QorvikStepAndRepeatProperties(parent, wxID_ANY); });
  // This panel is given its position, size and a final 0 explicitly, where its neighbours leave
  // such arguments to their defaults.
  AddSection("kMenuTiling", 6, true, [](wxWindow* parent) {
    return new QorvikTilingProperties(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0);
  });
  AddSection("kJobTicket_Heading", 7, true, [](wxWindow* parent) { return new QorvikLayoutFooterProperty(parent, wxID_ANY); });
}

CWorkSpacePresetFinishingPage::CWorkSpacePresetFinishingPage(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                                                             const wxSize& size, long style, const wxString& name)
    : CWorkSpacePresetPageBase(kFinishing, parent, id, pos, size, style, name) {}

// The calls are not in numerical order: the marks section with 3 is added before the grommet
// section with 1. Sorting the calls by number would change the order in which the sections are
// added.
void CWorkSpacePresetFinishingPage::CreateCtrls() {
  AddSection("kMarksTabTitle", 3, true,
             [](wxWindow* parent) { return new CQorvikFinishingMarksProperties(parent, wxID_ANY); });
  AddSection("Grommet", 1, true, [](wxWindow* parent) {
    return new QorvikFinishingGrommetMarksProperties(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0);
  });
}

CWorkSpacePresetColourPage::CWorkSpacePresetColourPage(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                                                       const wxSize& size, long style, const wxString& name)
    : CWorkSpacePresetPageBase(kColour, parent, id, pos, size, style, name) {}

// Here number and position agree, 0 to 2. Only the spot colours pass false as the flag.
void CWorkSpacePresetColourPage::CreateCtrls() {
  AddSection("kColorAdjustment", 0, true, [](wxWindow* parent) {
    return new QorvikColorAdjustmentProperties(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0);
  });
  AddSection("kColorManagement", 1, true, [](wxWindow* parent) {
    return new QorvikColorManagementProperties(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0);
  });
  AddSection("kSpotColors", 2, false, [](wxWindow* parent) {
    return new QorvikSpotColorProperties(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0);
  });
}

CWorkSpacePresetPrinter_MediaPage::CWorkSpacePresetPrinter_MediaPage(wxWindow* parent, wxWindowID id,
                                                                     const wxPoint& pos, const wxSize& size,
                                                                     long style, const wxString& name)
    : CWorkSpacePresetPageBase(kPrinter, parent, id, pos, size, style, name) {}

void CWorkSpacePresetPrinter_MediaPage::CreateCtrls() {
  AddSection("Print Settings", 0, false, [](wxWindow* parent) {
    // Position and size are spelled out because this panel's constructor declares no defaults for
    // them; leaving them off would not compile.
    return new QorvikOutputPrintsettingsProperties(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize);
  });
  // Which presets this section offers depends on the workflow's printer, and its IsApplicable can
  // answer no for some printer types.
  AddSection("Media Associated", 1, false,
             [](wxWindow* parent) { return new CMediaPresetMapperProperties(parent, wxID_ANY); });
}

CWorkSpacePresetVerifyPage::CWorkSpacePresetVerifyPage(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                                                       const wxSize& size, long style, const wxString& name)
    : CWorkSpacePresetPageBase(kVerify, parent, id, pos, size, style, name) {}

void CWorkSpacePresetVerifyPage::CreateCtrls() {
  AddSection("k_Client_ControlStrips", 0, false,
             [](wxWindow* parent) { return new QorvikQualityControlStripProperties(parent, wxID_ANY); });
  // One panel class serves both control strips. The loop value picks the title, is the section's
  // number and tells the panel which strip it stands for: 1 goes with the title ending in 1, 2
  // with the one ending in 2.
  for (const int strip : {1, 2}) {
    AddSection(strip == 1 ? "k_Client_QorvikVerifyControlStrip1" : "k_Client_QorvikVerifyControlStrip2", strip, true,
               [strip](wxWindow* parent) {
                 // The strip is captured by value, so each function keeps its own number even if
                 // it is called after the loop has ended. A captured reference would then point to
                 // a variable that no longer exists.
                 return new QorvikQualityVerifierProperties(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, strip);
               });
  }
}

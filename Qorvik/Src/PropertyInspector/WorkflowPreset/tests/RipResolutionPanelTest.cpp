// The RIP resolution section of a workflow's File page: the speed factor on the slider, no
// writes before the page hands over the model, and one subscriber per view whatever else sits
// on its handler chain.
#include <gtest/gtest.h>

#include <memory>

#include <wx/slider.h>

#include "File/QorvikRIPResolutionForm.h"
#include "File/QorvikRIPResolutionPanel.h"
#include "File/QorvikRIPResolutionPresenter.h"
#include "File/QorvikRIPResolutionView.h"
#include "FilePageFixture.h"

namespace file_page_test {
namespace {

constexpr const char* kSpeed = "Workflow/Speedfactor";

class RipResolutionPanel : public FilePageFixture {
 protected:
  CQorvikRIPResolutionPanel* Panel() const { return PanelAs<CQorvikRIPResolutionPanel>(); }
  static wxSlider* SliderOf(CQorvikRIPResolutionPanel* panel) { return panel->GetView()->GetForm()->m_slider; }
  // As the user drags it: the position, then the slider's event.
  static void Move(wxSlider* slider, int position) {
    uitest::MoveSlider(slider, position);
    uitest::Pump();
  }
  static bool OnChain(wxWindow* view, wxEvtHandler* wanted) {
    for (wxEvtHandler* handler = view->GetEventHandler(); handler && handler != view; handler = handler->GetNextHandler())
      if (handler == wanted) return true;
    return false;
  }
  // The presenters' subscribers on the view's chain.
  static int Subscribers(wxWindow* view) {
    int count = 0;
    for (wxEvtHandler* handler = view->GetEventHandler(); handler && handler != view; handler = handler->GetNextHandler())
      if (dynamic_cast<QorvikRIPResolutionSubscriber*>(handler)) ++count;
    return count;
  }
};

TEST_F(RipResolutionPanel, TheSliderShowsAndSetsTheSpeedFactor) {
  SetInt(TT_WORKFLOW, kSibling, kSpeed, 1);
  Open(kRipResolution);
  wxSlider* const slider = SliderOf(Panel());
  EXPECT_EQ(Panel()->GetPanelId(), 2007);
  EXPECT_EQ(slider->GetValue(), 0) << "no speed factor: high quality";
  EXPECT_FALSE(AnyPending());
  Move(slider, 2);
  EXPECT_EQ(ValueOf(kSpeed), 2);
  Load(kSibling);
  EXPECT_EQ(slider->GetValue(), 1);
  Move(slider, 0);
  EXPECT_EQ(ValueOf(kSpeed, kSibling), 0);
  EXPECT_EQ(ValueOf(kSpeed), 2) << "the first workflow keeps its change";
}

TEST_F(RipResolutionPanel, WithoutAModelTheSliderWritesNothing) {
  StartModel();
  uitest::TestFrame frame;
  auto* const panel = new CQorvikRIPResolutionPanel(frame.Panel());
  panel->SetTicket(TT_WORKFLOW, kWorkflow);
  panel->UpdateProperties();
  Move(SliderOf(panel), 2);
  EXPECT_FALSE(AnyPending());
  EXPECT_EQ(Subscribers(panel->GetView()), 0);
}

TEST_F(RipResolutionPanel, EachModelLeavesExactlyOneSubscriberOnTheView) {
  Open(kRipResolution);
  wxWindow* const view = Panel()->GetView();
  ASSERT_EQ(Subscribers(view), 1);
  Panel()->SetModel(m_Model.get());
  EXPECT_EQ(Subscribers(view), 1);
  // A handler pushed over the subscriber stays when the presenter goes.
  auto foreign = std::make_unique<wxEvtHandler>();
  view->PushEventHandler(foreign.get());
  Panel()->SetModel(m_Model.get());
  EXPECT_EQ(Subscribers(view), 1);
  EXPECT_TRUE(OnChain(view, foreign.get()));
  Move(SliderOf(Panel()), 1);
  EXPECT_EQ(ValueOf(kSpeed), 1) << "the new subscriber still hears the slider";
  view->RemoveEventHandler(foreign.get());
}

TEST_F(RipResolutionPanel, Screenshot) {
  SetInt(TT_WORKFLOW, kWorkflow, kSpeed, 1);
  Open(kRipResolution, kWorkflow, wxSize(520, 200));
  Screenshot("RipResolutionPanelScreenshot");
}

}  // namespace
}  // namespace file_page_test

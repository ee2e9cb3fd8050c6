#pragma once
// The special settings form and page over the seeded simulated server: a logged-in session,
// the program folder beside the test program (for the icons) and a dictionary that turns every
// key of the form into a text of its own.
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "ModelFixture.h"
#include "UiTestSupport.h"

class CQorvik_SpecialPage_5_0;
class wxWindow;

namespace special_test {

// A window of the form as created: its id, class, creation text (spins: the value text),
// spin range and value, whether it is created on (radios: selected once all are made),
// whether it has the title font and the message keys the page translates it by.
struct FormWindow {
  int id;
  wxWindow* window;
  bool (*isClass)(const wxWindow*);
  const char* className;
  wxString text;
  int minimum;
  int maximum;
  int initial;
  bool on;
  bool title;
  std::vector<const char*> keys;
};

template <class T>
bool IsExactly(const wxWindow* window) {
  return window && typeid(*window) == typeid(T);
}

// Every window of the form, in creation order.
std::vector<FormWindow> FormWindows(const CQorvik_SpecialPage_5_0& f);

// The dictionary's text of a key: "[key]", except the two keys of the calibration value label.
std::string Translation(const std::string& key);

class SpecialSettingsFixture : public ModelFixture {
 protected:
  void SetUp() override;
  void TearDown() override;

  std::unique_ptr<uitest::TestFrame> m_frame;
};

}  // namespace special_test

#pragma once
// A copy of a custom-GUI tab that builds only a given set of its description's groups: the
// content of an action's popup window.
#include <set>

#include <wx/string.h>

class wxWindow;

class ILayoutSpecialCustomGui {
 public:
  virtual ~ILayoutSpecialCustomGui() = default;
  virtual void SetLayoutGroups(const std::set<wxString>& groups) = 0;
};

// T is one of the tab classes; the copy reads its description from where T reads it.
template <class T>
class LayoutSpecialCustomGui : public T, public ILayoutSpecialCustomGui {
 public:
  LayoutSpecialCustomGui(wxWindow* parent, int windowId, const std::set<wxString>& groups)
      : T(parent, windowId), m_layoutGroups(groups) {}

  void SetLayoutGroups(const std::set<wxString>& groups) override {
    if (&groups != &m_layoutGroups) m_layoutGroups = groups;
  }
  bool IsLayoutGui() override { return true; }
  // Every group of the description is skipped before the build; the copy's own are built.
  void UnskipLayoutGroups() override {
    for (const wxString& group : m_layoutGroups) this->m_skippedGroups.erase(group);
  }

 private:
  std::set<wxString> m_layoutGroups;
};

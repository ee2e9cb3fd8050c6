#pragma once
// UI-automation answers: every custom control names its kind when asked with AUTL_MESSAGE,
// through a mix-in base placed first among its bases.
#include <cstdint>

// The message number, registered as "AUTL_MESSAGE" when the library loads.
extern const std::uint32_t AUTL_MESSAGE;

// wParam of the type-name query; every other request code is answered 0.
constexpr std::uintptr_t kAutomationTypeQuery = 100;

// The capacity in UTF-16 code units (terminator included) of a caller's reply buffer, whose
// first 16-bit word holds it; 0 when the buffer cannot be read or is not writable for it.
unsigned GetAutomationReplyBufferSize(const void* buffer);

// What a window procedure made of a message: its result, and whether it answered at all
// (an unanswered message goes on to the default, which answers 0).
struct AutomationReply {
  std::intptr_t result = 0;
  bool answered = false;
};

// Writes the type name into the reply buffer when it fits: 1, else 0 and nothing written.
AutomationReply AnswerAutomationType(const char16_t* typeName, std::uintptr_t wParam, std::intptr_t lParam);

// The window procedure of a control that takes part in automation.
class AutomationAnswerer {
 public:
  virtual AutomationReply MSWWindowProc(std::uint32_t message, std::uintptr_t wParam, std::intptr_t lParam) = 0;

 protected:
  ~AutomationAnswerer() = default;
};

// The mix-in: T is the concrete class, Base its wx base. TypeName is null for families that
// give no type answer (header windows, labelled windows).
template <class T, class Base, const char16_t* TypeName>
class AutomationMixin : public Base, public AutomationAnswerer {
 public:
  using Base::Base;

  AutomationReply MSWWindowProc(std::uint32_t message, std::uintptr_t wParam, std::intptr_t lParam) override {
    if (TypeName && message == AUTL_MESSAGE) return AnswerAutomationType(TypeName, wParam, lParam);
    return {};
  }
};

namespace automation_names {
inline constexpr char16_t kButton[] = u"Button";
inline constexpr char16_t kCheckBox[] = u"CheckBox";
inline constexpr char16_t kTabCtrl[] = u"TabCtrl";
inline constexpr char16_t kListCtrl[] = u"ListCtrl";
inline constexpr char16_t kExpandPanel[] = u"ExpandPanel";
inline constexpr char16_t kTreeListCtrl[] = u"TreeListCtrl";
inline constexpr const char16_t* kNone = nullptr;
}  // namespace automation_names

template <class T, class Base>
using AUTLButtonT = AutomationMixin<T, Base, automation_names::kButton>;
template <class T, class Base>
using AUTLCheckBoxT = AutomationMixin<T, Base, automation_names::kCheckBox>;
template <class T, class Base>
using AUTLTabCtrlT = AutomationMixin<T, Base, automation_names::kTabCtrl>;
template <class T, class Base>
using AUTLListCtrlT = AutomationMixin<T, Base, automation_names::kListCtrl>;
template <class T, class Base>
using AUTLExpandPanelT = AutomationMixin<T, Base, automation_names::kExpandPanel>;
template <class T, class Base>
using AUTLTreeListCtrlT = AutomationMixin<T, Base, automation_names::kTreeListCtrl>;
template <class T, class Base>
using AUTLHeaderCtrlT = AutomationMixin<T, Base, automation_names::kNone>;
// Labelled windows carry a window label naming their kind and answer nothing.
template <class T, class Base>
using AUTLLabelledT = AutomationMixin<T, Base, automation_names::kNone>;

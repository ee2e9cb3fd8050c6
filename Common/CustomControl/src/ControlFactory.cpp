/*
 * Gives the program one place to create the custom controls, so that callers depend on the factory
 * and mostly on base types. Controls are made with new and handed out as raw pointers; as child
 * windows they are destroyed by their parent, so callers must not delete them. The preset bar is
 * the exception: it comes from a function installed through SetPresetUICreator, which has to
 * happen before CreatePresetUI is called.
 */
#include "CustomControl/ControlFactory.h"

#include <utility>

#include <wx/debug.h>

#include "CustomControl/Button.h"
#include "CustomControl/CheckBoxes.h"
#include "CustomControl/ChoiceEllipsis.h"
#include "CustomControl/ColorPicker.h"
#include "CustomControl/EllipsizedRadioButton.h"
#include "CustomControl/FlatButton.h"
#include "CustomControl/Labels.h"

// The unnamed last string is accepted but ignored, as in several methods below; only name reaches
// the control.
wxCheckBox* CControlFactory::CreateCheckBox(wxWindow* parent, int id, const wxString& label, const wxPoint& position,
                                            const wxSize& size, long style, const wxValidator& validator,
                                            const wxString& name, const wxString&) {
  return new CCustomCheckBox(parent, id, label, position, size, style, validator, name);
}

// Returned as a plain wxCheckBox. The control adds the end-shortening flag itself, so style need
// not contain it.
wxCheckBox* CControlFactory::CreateEllipsizedCheckBox(wxWindow* parent, int id, const wxString& label,
                                                      const wxPoint& position, const wxSize& size, long style,
                                                      const wxValidator& validator, const wxString& name,
                                                      const wxString&) {
  return new CEllipsizedCheckBox(parent, id, label, position, size, style, validator, name);
}

namespace {

// A static inside a function is set up on first use, so a creator can be installed even from
// another file's static initialiser without depending on their order. It is returned by reference
// so that the setter can replace it.
PresetUICreator& InstalledPresetUICreator() {
  static PresetUICreator creator = nullptr;
  return creator;
}

}  // namespace

// Returns the previous creator, so a caller can put it back later. Passing null removes the
// current one, after which CreatePresetUI asserts and returns null.
PresetUICreator SetPresetUICreator(PresetUICreator creator) {
  return std::exchange(InstalledPresetUICreator(), creator);
}

// The result is null when no creator is installed, and a creator's own result is passed on
// unchecked, so callers have to be ready for null.
CPreset_UI* CControlFactory::CreatePresetUI(wxWindow* parent, int id) {
  if (const PresetUICreator creator = InstalledPresetUICreator()) return creator(parent, id);
  wxFAIL_MSG("the preset bar is not available");
  return nullptr;
}

CVarnockColorPicker* CControlFactory::CreateColorPicker(wxWindow* parent, int id, const wxPoint& position,
                                                        const wxSize& size) {
  return new CVarnockColorPicker(parent, id, position, size, "VarnockColorPicker");
}

wxChoice* CControlFactory::CreateChoice(wxWindow* parent, int id, const wxPoint& position, const wxSize& size,
                                        const wxString&, long style) {
  // Created in two steps: the object first, then the native control, with no entries. The caller
  // fills the list afterwards.
  auto* const choice = new wxChoice_Ellipsis();
  choice->wxChoice::Create(parent, id, position, size, 0, nullptr, style, wxDefaultValidator, wxChoiceNameStr);
  return choice;
}

// The three bitmaps are passed on in the order normal, highlight, disabled. They share one type,
// so the compiler would not notice a swap.
CImageButton* CControlFactory::CreateImageButton(wxWindow* parent, int id, const wxBitmap& normal,
                                                 const wxBitmap& highlight, const wxBitmap& disabled,
                                                 const wxPoint& position, const wxSize& size, const wxString& label,
                                                 const wxString&) {
  return new CImageButton(parent, id, normal, highlight, disabled, position, size, label);
}

wxButton* CControlFactory::CreateFlatButton(wxWindow* parent, int id, const wxString& label, const wxPoint& position,
                                            const wxSize& size, const wxString&) {
  // There is no style parameter here or in the coloured variant, so the constructor's own defaults
  // apply.
  return new wxFlatButton(parent, id, label, position, size);
}

wxColoredFlatButton* CControlFactory::CreateColoredFlatButton(wxWindow* parent, int id, const wxString& label,
                                                              const wxPoint& position, const wxSize& size,
                                                              const wxString&) {
  return new wxColoredFlatButton(parent, id, label, position, size);
}

CLabelWithEllipsis* CControlFactory::CreateLabelWithEllipsis(wxWindow* parent, int id, const wxString& label,
                                                             const wxPoint& position, const wxSize& size, long style,
                                                             const wxString& name) {
  return new CLabelWithEllipsis(parent, id, label, position, size, style, name);
}

CEllipsizedRadioButton* CControlFactory::CreateEllipsizedRadioButton(wxWindow* parent, int id, const wxString& label,
                                                                     const wxPoint& position, const wxSize& size,
                                                                     long style, const wxValidator& validator,
                                                                     const wxString& name) {
  return new CEllipsizedRadioButton(parent, id, label, position, size, style, validator, name);
}

CControlFactory* GetControlFactory() {
  // Created on the first call and never deleted, so the factory can still be used while other
  // static objects are being destroyed at exit. The language guarantees that this initialisation
  // runs once, even when threads make the first call together.
  static CControlFactory* const factory = new CControlFactory();
  return factory;
}

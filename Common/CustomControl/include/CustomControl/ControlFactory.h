/*
 * Separates asking for a control from deciding which class is built: panels call an abstract
 * interface, and the implementation behind it picks the concrete control. The plain implementation
 * holds no fields of its own, so one shared object, handed out by GetControlFactory, serves every
 * caller. The preset bar takes a different path, because its creation goes through a replaceable
 * function pointer that must be installed with SetPresetUICreator before CreatePresetUI can give a
 * bar.
 */
#pragma once
// The factories through which panels create their common controls: the plain one here, the
// reporting one in AnalyticControls.h. Both take the same argument lists; only the reporting
// factory reads the analytics text.
#include <wx/bitmap.h>
#include <wx/gdicmn.h>
#include <wx/string.h>
#include <wx/validate.h>

// Only pointers to these classes pass through the interface, so declaring the names is enough and
// panels do not pull in each control's header. A caller that uses a returned control, or converts
// it to wxWindow*, must include that control's own header, since the inheritance is not visible
// from here.
class CEllipsizedRadioButton;
class CImageButton;
class CLabelWithEllipsis;
class CPreset_UI;
class CVarnockColorPicker;
class wxButton;
class wxCheckBox;
class wxChoice;
class wxColoredFlatButton;
class wxWindow;

// Every call is pure virtual, so a new one has to be implemented in each factory before that
// factory can be instantiated. There are no default arguments: callers spell out position, size
// and style themselves.
class IControlFactory {
 public:
  // Lets a factory be deleted through the interface pointer. The controls are not tied to the
  // factory's life: as usual in wxWidgets, the parent window destroys its children, so callers do
  // not delete what they receive.
  virtual ~IControlFactory() = default;
  // The return type is the toolkit's base class, which leaves an implementation free to return a
  // subclass. The label is the visible text, while the name is the window name used for lookup.
  virtual wxCheckBox* CreateCheckBox(wxWindow* parent, int id, const wxString& label, const wxPoint& position,
                                     const wxSize& size, long style, const wxValidator& validator,
                                     const wxString& name, const wxString& analyticsText) = 0;
  // Same arguments and return type as CreateCheckBox, so a panel can switch between the two
  // without other changes. SetLabel is virtual, so relabelling through the base pointer still
  // reaches the shortening override.
  virtual wxCheckBox* CreateEllipsizedCheckBox(wxWindow* parent, int id, const wxString& label,
                                               const wxPoint& position, const wxSize& size, long style,
                                               const wxValidator& validator, const wxString& name,
                                               const wxString& analyticsText) = 0;
  // The result can be null, so check it before adding it to a sizer or calling it.
  virtual CPreset_UI* CreatePresetUI(wxWindow* parent, int id) = 0;
  // The picker posts its colour change to the parent, so pass the window that should handle the
  // event.
  virtual CVarnockColorPicker* CreateColorPicker(wxWindow* parent, int id, const wxPoint& position,
                                                 const wxSize& size) = 0;
  // There is no list of choices here, so entries are added to the returned control afterwards. The
  // analytics text comes before the style, the reverse of the check box calls.
  virtual wxChoice* CreateChoice(wxWindow* parent, int id, const wxPoint& position, const wxSize& size,
                                 const wxString& analyticsText, long style) = 0;
  // The three bitmaps share one type, so swapping highlight and disabled compiles without
  // complaint.
  virtual CImageButton* CreateImageButton(wxWindow* parent, int id, const wxBitmap& normal,
                                          const wxBitmap& highlight, const wxBitmap& disabled,
                                          const wxPoint& position, const wxSize& size, const wxString& label,
                                          const wxString& analyticsText) = 0;
  // Callers see only wxButton, so GetBestLabelSize of the flat button is out of reach without a
  // cast.
  virtual wxButton* CreateFlatButton(wxWindow* parent, int id, const wxString& label, const wxPoint& position,
                                     const wxSize& size, const wxString& analyticsText) = 0;
  // Returns the concrete class because the colour setters and HoverCallback do not exist on
  // wxButton.
  virtual wxColoredFlatButton* CreateColoredFlatButton(wxWindow* parent, int id, const wxString& label,
                                                       const wxPoint& position, const wxSize& size,
                                                       const wxString& analyticsText) = 0;
  virtual CLabelWithEllipsis* CreateLabelWithEllipsis(wxWindow* parent, int id, const wxString& label,
                                                      const wxPoint& position, const wxSize& size, long style,
                                                      const wxString& name) = 0;
  // The style carries the grouping: in wxWidgets, wxRB_GROUP on the first button starts a new
  // group of exclusive buttons.
  virtual CEllipsizedRadioButton* CreateEllipsizedRadioButton(wxWindow* parent, int id, const wxString& label,
                                                              const wxPoint& position, const wxSize& size,
                                                              long style, const wxValidator& validator,
                                                              const wxString& name) = 0;
};

// Creates the plain controls; the analytics text is accepted and ignored.
class CControlFactory : public IControlFactory {
 public:
  // The override keyword ties each signature to the interface, so a parameter changed in only one
  // of the two places fails to compile.
  wxCheckBox* CreateCheckBox(wxWindow* parent, int id, const wxString& label, const wxPoint& position,
                             const wxSize& size, long style, const wxValidator& validator, const wxString& name,
                             const wxString& analyticsText) override;
  wxCheckBox* CreateEllipsizedCheckBox(wxWindow* parent, int id, const wxString& label, const wxPoint& position,
                                       const wxSize& size, long style, const wxValidator& validator,
                                       const wxString& name, const wxString& analyticsText) override;
  // The bar the preset library's creation makes; without one installed, asserts and returns null.
  CPreset_UI* CreatePresetUI(wxWindow* parent, int id) override;
  CVarnockColorPicker* CreateColorPicker(wxWindow* parent, int id, const wxPoint& position,
                                         const wxSize& size) override;
  wxChoice* CreateChoice(wxWindow* parent, int id, const wxPoint& position, const wxSize& size,
                         const wxString& analyticsText, long style) override;
  CImageButton* CreateImageButton(wxWindow* parent, int id, const wxBitmap& normal, const wxBitmap& highlight,
                                  const wxBitmap& disabled, const wxPoint& position, const wxSize& size,
                                  const wxString& label, const wxString& analyticsText) override;
  wxButton* CreateFlatButton(wxWindow* parent, int id, const wxString& label, const wxPoint& position,
                             const wxSize& size, const wxString& analyticsText) override;
  wxColoredFlatButton* CreateColoredFlatButton(wxWindow* parent, int id, const wxString& label,
                                               const wxPoint& position, const wxSize& size,
                                               const wxString& analyticsText) override;
  CLabelWithEllipsis* CreateLabelWithEllipsis(wxWindow* parent, int id, const wxString& label,
                                              const wxPoint& position, const wxSize& size, long style,
                                              const wxString& name) override;
  CEllipsizedRadioButton* CreateEllipsizedRadioButton(wxWindow* parent, int id, const wxString& label,
                                                      const wxPoint& position, const wxSize& size, long style,
                                                      const wxValidator& validator, const wxString& name) override;
};

// The preset bar lives in a library built on this one, which installs its creation at load.
using PresetUICreator = CPreset_UI* (*)(wxWindow* parent, int id);
// Returns the creation it replaces; null uninstalls.
PresetUICreator SetPresetUICreator(PresetUICreator creator);

// The process-wide plain factory, made on first use and never deleted (user-interface thread).
CControlFactory* GetControlFactory();

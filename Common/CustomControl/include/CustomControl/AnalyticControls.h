/*
 * Extends the ordinary check boxes, choice box and buttons with a fixed analytics text and a
 * handler for the control's own command event. The text comes in through the constructor, stays
 * unchanged for the control's life and is there when the handler runs. Handlers are connected
 * through wxWidgets event tables, so creating a control is enough and pages connect nothing for
 * the reporting. The factory at the end offers the same controls behind the plain factory's
 * interface, so code holding a CControlFactory can get either kind.
 */
#pragma once
// Controls that report each click, check and selection to the usage analytics before the
// event goes on to the page's own handlers, and the factory that creates them.
#include "CustomControl/Button.h"
#include "CustomControl/CheckBoxes.h"
#include "CustomControl/ChoiceEllipsis.h"
#include "CustomControl/ControlFactory.h"
#include "CustomControl/FlatButton.h"

class AnalyticCheckBox : public CCustomCheckBox {
 public:
  // The visible label and the analytics text are neighbouring strings, so swapping them still
  // compiles. Everything after them has a default.
  AnalyticCheckBox(wxWindow* parent, wxWindowID id, const wxString& label, const wxString& analyticsText,
                   const wxPoint& position = wxDefaultPosition, const wxSize& size = wxDefaultSize, long style = 0,
                   const wxValidator& validator = wxDefaultValidator,
                   const wxString& name = wxASCII_STR(wxCheckBoxNameStr));

 private:
  // A command event stops at the handler that takes it unless that handler calls Skip, so this one
  // must skip for parent windows to receive the click. The same holds for the other handlers here.
  void OnCheckBox(wxCommandEvent& event);

  // Constant, so the text must be right at construction; a control that should report something
  // else has to be created anew.
  const wxString m_analyticsText;
  // Needs a matching event table in a source file; without one the class does not link.
  wxDECLARE_EVENT_TABLE();
};

// Takes the same constructor arguments as AnalyticCheckBox but derives from the ellipsized box, so
// the two are unrelated types below wxCheckBox and each needs its own handler and event table.
class EllipsizedAnalyticCheckBox : public CEllipsizedCheckBox {
 public:
  EllipsizedAnalyticCheckBox(wxWindow* parent, wxWindowID id, const wxString& label, const wxString& analyticsText,
                             const wxPoint& position = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                             long style = 0, const wxValidator& validator = wxDefaultValidator,
                             const wxString& name = wxASCII_STR(wxCheckBoxNameStr));

 private:
  void OnCheckBox(wxCommandEvent& event);

  const wxString m_analyticsText;
  wxDECLARE_EVENT_TABLE();
};

// Creates no window: the caller calls wxChoice::Create.
class AnalyticChoiceBox : public wxChoice_Ellipsis {
 public:
  // Takes no parent, so until Create succeeds no parent window will delete the object and calls
  // that need a real window must wait.
  explicit AnalyticChoiceBox(const wxString& analyticsText) : m_analyticsText(analyticsText) {}

 private:
  void OnChoice(wxCommandEvent& event);

  const wxString m_analyticsText;
  wxDECLARE_EVENT_TABLE();
};

class AnalyticImageButton : public CImageButton {
 public:
  // The analytics text stands before the position here and the label comes last, whereas
  // CreateImageButton takes the label first and the analytics text last. Both are strings, so the
  // compiler won't notice a mix-up.
  AnalyticImageButton(wxWindow* parent, wxWindowID id, const wxBitmap& normal, const wxBitmap& highlight,
                      const wxBitmap& disabled, const wxString& analyticsText,
                      const wxPoint& position = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                      const wxString& label = wxEmptyString);

 private:
  void OnButton(wxCommandEvent& event);

  const wxString m_analyticsText;
  wxDECLARE_EVENT_TABLE();
};

class wxAnalyticFlatButton : public wxFlatButton {
 public:
  // Unlike the check boxes, the flat buttons offer no style, validator or window name to the
  // caller.
  wxAnalyticFlatButton(wxWindow* parent, wxWindowID id, const wxString& label, const wxString& analyticsText,
                       const wxPoint& position = wxDefaultPosition, const wxSize& size = wxDefaultSize);

 private:
  void OnButton(wxCommandEvent& event);

  const wxString m_analyticsText;
  wxDECLARE_EVENT_TABLE();
};

// Derives from the coloured button rather than from wxAnalyticFlatButton, so a change to one
// button's reporting must be repeated in the other.
class ColoredAnalyticFlatButton : public wxColoredFlatButton {
 public:
  ColoredAnalyticFlatButton(wxWindow* parent, wxWindowID id, const wxString& label, const wxString& analyticsText,
                            const wxPoint& position = wxDefaultPosition, const wxSize& size = wxDefaultSize);

 private:
  void OnButton(wxCommandEvent& event);

  const wxString m_analyticsText;
  wxDECLARE_EVENT_TABLE();
};

// Six operations create reporting controls; the preset bar, colour picker, label and radio
// button are the plain factory's and report nothing.
class AnalyticControlFactory : public CControlFactory {
 public:
  // Returns the plain wxCheckBox type, so callers don't depend on the reporting class. The
  // override keyword makes the compiler reject a signature that drifts from the base factory's.
  wxCheckBox* CreateCheckBox(wxWindow* parent, int id, const wxString& label, const wxPoint& position,
                             const wxSize& size, long style, const wxValidator& validator, const wxString& name,
                             const wxString& analyticsText) override;
  wxCheckBox* CreateEllipsizedCheckBox(wxWindow* parent, int id, const wxString& label, const wxPoint& position,
                                       const wxSize& size, long style, const wxValidator& validator,
                                       const wxString& name, const wxString& analyticsText) override;
  // Here the analytics text comes before the style, while in the other five operations it is the
  // last argument.
  wxChoice* CreateChoice(wxWindow* parent, int id, const wxPoint& position, const wxSize& size,
                         const wxString& analyticsText, long style) override;
  CImageButton* CreateImageButton(wxWindow* parent, int id, const wxBitmap& normal, const wxBitmap& highlight,
                                  const wxBitmap& disabled, const wxPoint& position, const wxSize& size,
                                  const wxString& label, const wxString& analyticsText) override;
  wxButton* CreateFlatButton(wxWindow* parent, int id, const wxString& label, const wxPoint& position,
                             const wxSize& size, const wxString& analyticsText) override;
  // Returns the coloured button's own type instead of wxButton, so callers can use what that class
  // adds without a cast.
  wxColoredFlatButton* CreateColoredFlatButton(wxWindow* parent, int id, const wxString& label,
                                               const wxPoint& position, const wxSize& size,
                                               const wxString& analyticsText) override;
};

// The process-wide reporting factory, made on first use and never deleted (user-interface thread).
AnalyticControlFactory* GetAnalyticControlFactory();

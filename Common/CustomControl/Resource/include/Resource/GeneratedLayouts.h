#pragma once
// Layouts of form-designed panels: each creates its controls as children of the parent, arranges
// them and returns the top sizer; with setSizer the parent takes it, and with callFit as well
// the parent's size hints follow it. Callers find the controls by id.
class wxSizer;
class wxWindow;

wxSizer* IpAddressRowLayout(wxWindow* parent, bool callFit, bool setSizer);
wxSizer* OutputAdvancedSettingsLayout(wxWindow* parent, bool callFit, bool setSizer);
wxSizer* ZccCutterSettingsLayout(wxWindow* parent, bool callFit, bool setSizer);

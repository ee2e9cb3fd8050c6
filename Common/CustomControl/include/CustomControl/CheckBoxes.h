#pragma once
// The check boxes the control factory creates: the native one with its automation answer, and
// one that shortens its label to its width when the label is set.
#include <cstdint>

#include <wx/checkbox.h>

#include "custom_control/Automation.h"

// The standard check-state query (BM_GETCHECK): 1 when checked, else 0.
constexpr std::uint32_t kCheckStateQuery = 240;

class CCustomCheckBox : public AUTLCheckBoxT<CCustomCheckBox, wxCheckBox> {
 public:
  CCustomCheckBox(wxWindow* parent, wxWindowID id, const wxString& label, const wxPoint& position = wxDefaultPosition,
                  const wxSize& size = wxDefaultSize, long style = 0, const wxValidator& validator = wxDefaultValidator,
                  const wxString& name = wxASCII_STR(wxCheckBoxNameStr));

  AutomationReply MSWWindowProc(std::uint32_t message, std::uintptr_t wParam, std::intptr_t lParam) override;
};

// Created with the end-ellipsis bit added; a start (0x4) or middle (0x8) bit given by the
// caller wins. The full label, without mnemonic markers, becomes the tool tip when it was cut.
class CEllipsizedCheckBox : public AUTLCheckBoxT<CEllipsizedCheckBox, wxCheckBox> {
 public:
  CEllipsizedCheckBox(wxWindow* parent, wxWindowID id, const wxString& label,
                      const wxPoint& position = wxDefaultPosition, const wxSize& size = wxDefaultSize, long style = 0,
                      const wxValidator& validator = wxDefaultValidator,
                      const wxString& name = wxASCII_STR(wxCheckBoxNameStr));

  void SetLabel(const wxString& label) override;
  AutomationReply MSWWindowProc(std::uint32_t message, std::uintptr_t wParam, std::intptr_t lParam) override;

 private:
  wxString Shortened(const wxString& label) const;
};

// How the special settings page follows the keys it listens to: the printer's option tabs and
// print modes, constraint errors, the port type, the warm-up answer and the preset's own keys.
#include <wx/checkbox.h>
#include <wx/stattext.h>

#include "Adapter/ProductionAdapter.h"
#include "Adapter/QorvikMediaPrinterOptionsAdapter.h"
#include "Adapter/TicketTypes.h"
#include "Adapter/ToUpperLocaleAware.h"
#include "Dialogs/InfoPopup.h"
#include "Event/ViewEvents.h"
#include "Localization/TranslationDictionary.h"
#include "DeviceSpecialShared.h"
#include "MediaPresetPrinter/DeviceSpecialProperties.h"
#include "MediaPresetPrinter/SpecialPageForm.h"
#include "PrinterSpecial/QorvikHPL25500Data.h"

namespace {

constexpr int kManufacturerWithRtlPreview = 19;
// Caption, system menu and close box.
constexpr long kPopupStyle = 0x20001800;

constexpr const char* kRequestResult = "Port/Status/RequestResult";

}  // namespace

void DeviceSpecialProperties::ShowMessage(const wxString& title, const wxString& message) {
  CMessagePopup popup(this, wxID_ANY, title, TranslateKey(""), message, TranslateKey("kOk"), wxDefaultPosition,
                      wxDefaultSize, kPopupStyle, "CMessagePopup");
  popup.ShowModal();
}

void DeviceSpecialProperties::OnKeyChanged(UpdateViewEvent& event) {
  const wxString& key = event.GetKey();
  const int type = event.GetTicketType();
  const int id = event.GetTicketId();
  QorvikMediaSpecialSettingsAdapter adapter(GetTicketId());
  // The warm-up answer is a key of the port-status ticket; the first answer ends the wait. The
  // flag goes before the popup, whose modal loop may deliver the next answer.
  const auto warmUpAnswer = [this, id] {
    if (!m_warmUpRequestPending) return;
    m_warmUpRequestPending = false;
    ShowWarmUpResult(id);
  };
  if (type == TT_PORT) {
    if (id != adapter.GetPortStatusTicketID()) return;
    if (key == "Output/Prn/Info/CustomGui/Sup/Label") LoadOptionTabs();
    else if (key == "Port/Status/Reload/PrintModeSettings") UpdatePrintModeRows(false);
    else if (key == kRequestResult) warmUpAnswer();
    return;
  }
  if (type == TT_OUTPUTDEVICE) {
    if (key == "Output/Prn/Config/Constrain/ErrorDescription") {
      const wxString error = adapter.GetConstraintErrorDescription();
      if (!error.empty()) ShowMessage(ToUpperLocaleAware(TranslateKey("Error")), TranslateKey(error));
    } else if (key == "Port/Type" && adapter.GetManufacturerID() == kManufacturerWithRtlPreview) {
      wxCheckBox* const gif = m_form->m_rtlPreviewCreateGifPreviewsCheck;
      const int portType = adapter.GetConnectedPortType();
      if (portType == kPortTypeLocksGifPreview) {
        gif->SetValue(true);
        gif->Disable();
        if (adapter.GetIntByKey("Output/Prn/Specific/RTLPreviewCreation", 0) != 1) adapter.SetRTLPreviewCreation(1);
      } else if (portType == kPortTypeUnlocksGifPreview) {
        gif->Enable();
      }
    }
    PostRelayout();
    return;
  }
  if (type != TT_MEDIAPRESET) return;
  if (key == kRequestResult) {
    warmUpAnswer();
  } else if (key == "Output/Prn/Printer/Model") {
    m_l25500Data->SetTicket(GetTicketType(), GetTicketId());
    UpdateProperties();
  } else if (key == "Output/Prn/Linearization/BPLPath") {
    UpdatePrintModeRows(true);
    UpdatePrintingLayerSummary(true);
    CopyCalibrationAdditionalValues();
  } else if (key == "Output/Prn/Specific/MediaSource") {
    UpdateCuttingByMediaSource();
  } else if (key == "Output/Prn/Specific/White/Mode") {
    UpdateOpacitySimulation();
    UpdateControlStripWhite();
  } else if (key == "Output/Prn/Media/Spec/TypeName" || key == "Output/Prn/Printer/ResolutionX" ||
             key == "Output/Prn/Printer/ResolutionY" || key == "Output/Prn/Specific/PrintQuality") {
    // The L25500 limits follow the medium and the print mode; the rows are not refilled here.
    if (adapter.IsHP25500Model() && m_l25500Data->Refresh(false) == 1) m_l25500Data->ResetToDefaults();
  }
}

void DeviceSpecialProperties::ShowWarmUpResult(int portTicketId) {
  if (portTicketId != QorvikMediaSpecialSettingsAdapter(GetTicketId()).GetPortStatusTicketID()) return;
  const int result = ProductionAdapter().GetPortStatusRequestResult(portTicketId);
  if (result == -1) {
    ShowMessage(ToUpperLocaleAware(TranslateKey("Error")), TranslateKey("kPrinternotvalidMessage"));
    return;
  }
  const char* const message = result == 0   ? "S_PrinterStartedWarmingUp"
                              : result == 1 ? "kPrinterConnectionbusy"
                              : result == 2 ? "kPrinterConnectionnotok"
                                            : "Unknown";
  ShowMessage(ToUpperLocaleAware(TranslateKey("S_PrinterWarmup")), TranslateKey(message));
  m_form->m_warmUpStatusLabel->SetLabel(wxString());
}

// The contour-cutting panel's handlers: the cutter chains, the value fields, the cut-file
// output with its connection test, key changes and the two dialogs.
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>
#include <vector>

#include <Quillet/Quillet.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/radiobut.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "Adapter/BarcodeAdapter.h"
#include "Adapter/CutMarkAdapter.h"
#include "Adapter/ServerFailure.h"
#include "Adapter/TicketTypes.h"
#include "Adapter/ToUpperLocaleAware.h"
#include "BarcodeDlg/QorvikBarCodeDialog.h"
#include "CounterCuttingDlg/QorvikContourCuttingDlg.h"
#include "CustomControl/BaseWindows.h"
#include "CustomControl/Labels.h"
#include "CuttingSupport.h"
#include "Dialogs/InfoPopup.h"
#include "Dialogs/ServerFailurePopup.h"
#include "Event/ViewEvents.h"
#include "Finishing/ContourCuttingForm.h"
#include "Finishing/CutterRules.h"
#include "Finishing/CuttingProperties.h"
#include "HelperClass/ContourCuttingHelper.h"
#include "HelperClass/RemoteCommand.h"
#include "Localization/TranslationDictionary.h"
#include "Login/LoginApp.h"
#include "SpinControl/SpinCtrlDbl.h"
#include "custom_control/ModalSeam.h"

using namespace cutting;

namespace {

// The manufacturer whose cutters take the bleed and placement along with the choice.
constexpr int kBleedingManufacturer = 33;

bool IsAnyOf(int value, std::initializer_list<int> values) {
  return std::find(values.begin(), values.end(), value) != values.end();
}

}  // namespace

// ---- the cutter chains

void QorvikFinishingCuttingProperties::OnManufacturerChanged(wxCommandEvent&) {
  // Also called directly by FillManufacturers while the controls are being built. An empty list
  // ends it before anything is read or stored.
  CQorvikFinishing_AdvancedCutting_Tab& f = *m_form;
  if (f.m_manufacturer->GetCount() == 0) return;
  const int id = SelectedManufacturerId();
  // LoadSendToCutServer reads this to work out the cut server setting afresh instead of showing
  // the stored one. OnKeyChanged clears it once the manufacturer's key change has been handled.
  m_manufacturerChangedByUser = !m_initialising;
  wxCommandEvent none;
  if (id != 0) {
    // Passing true runs OnModelChanged inside the call, so a bound panel stores the new model
    // before the manufacturer's name below.
    FillModels(id, true);
    if (m_bound) m_adapter.SetCutterManufacturer(f.m_manufacturer->GetStringSelection());
    if (id == kBleedingManufacturer) {
      if (m_ready && m_bound) {
        m_adapter.SetContourCutBleed(Mm(f.m_bleed->GetValue()));
        if (f.m_cutImage->GetValue()) m_adapter.SetContourCutBleedingType(1);
      }
      if (m_ready && m_bound && f.m_addFrame->GetValue()) m_adapter.SetContourCutBleedingType(0);
      // Both handlers are called because each returns at once unless its own radio button is on;
      // only the chosen placement is written.
      OnNumberOfMarksSelected(none);
      OnMinimalDistanceSelected(none);
    }
  } else {
    // Id 0 means no manufacturer. The stored selection, the model ID (set to -1) and the cut
    // settings are cleared first, so that StoreCutterLimits then applies its rules to a ticket
    // without a cutter.
    FillModels(0, true);
    if (m_bound) {
      m_adapter.ClearCutterSelection();
      m_adapter.SetCutterModelID(-1);
      CutMarkAdapter methods;
      methods.Attach(GetTicketType(), GetTicketId());
      methods.RemoveContourCutSettings(-1);
      StoreCutterLimits();
    }
  }
  ValidateBarcodeType();
}

void QorvikFinishingCuttingProperties::OnModelChanged(wxCommandEvent&) {
  CQorvikFinishing_AdvancedCutting_Tab& f = *m_form;
  // An empty model name skips the storing, but the mark types and colours are still refilled.
  const wxString model = f.m_model->GetStringSelection();
  if (!model.empty() && m_bound) {
    // The ID has to be stored before SetupRepeatSpins and StoreCutterLimits run, since both read
    // the model back from the adapter and not from the choice.
    const int modelId = SelectedModelId();
    m_adapter.SetCutterModel(model);
    m_adapter.SetCutterModelID(modelId);
    wxArrayString names;
    wxVector<int> counts;
    m_adapter.GetCutterCutMethods(SelectedManufacturerId(), names, counts);
    std::vector<std::string> texts;
    for (const wxString& name : names) texts.push_back(name.utf8_string());
    // The model is identified here by its position in the choice, not by its ID, so the entries
    // have to stay in step with the manufacturer's lists.
    const std::vector<std::string> methods = finishing::GetModelCutMethods(
        texts, std::vector<int>(counts.begin(), counts.end()), f.m_model->GetSelection());
    m_adapter.RevertAdvancedSettingsToDefaults(
        wxString::FromUTF8(finishing::GetDefaultCutMethodOfModel(modelId, methods)));
    SetupRepeatSpins();
    const int cutterClass = finishing::GetCutterClass(modelId);
    wxCommandEvent none;
    // These classes cannot place marks by number, so a new model starts with minimal distance and
    // a frame. Setting the radio buttons in code sends no event; the handler and the bleeding type
    // are therefore called for explicitly.
    if (cutterClass == 3 || cutterClass == 4) {
      f.m_minimalDistance->SetValue(true);
      f.m_addFrame->SetValue(true);
      OnMinimalDistanceSelected(none);
      if (m_ready && f.m_addFrame->GetValue()) m_adapter.SetContourCutBleedingType(0);
    } else if (cutterClass == 1) {
      CBarcodeAdapter barcode(GetTicketType(), GetTicketId());
      // Position 3 is replaced by 1 for this class, and only when a barcode is printed at all.
      if (barcode.GetBarcodePrintState() > 0 && barcode.GetBarcodePosition() == 3) barcode.SetBarcodePosition(1);
      f.m_numberOfMarks->SetValue(true);
      OnNumberOfMarksSelected(none);
    }
    // A class 2 model of a real manufacturer gives true. A class 3 model gives false, whatever the
    // box showed before. LoadSendToCutServer leaves out the same four classes.
    bool send = f.m_sendToCutServer->IsEnabled() || SelectedManufacturerId() != 0;
    if (IsAnyOf(cutterClass, {1, 3, 4, 7})) send = false;
    f.m_sendToCutServer->SetValue(send);
    m_adapter.SetSendToCutServer(send ? 1 : 0);
  }
  FillCutMarkTypes(true);
  FillColourChoice();
  // Comes last, when the model, its placement and its mark type have been stored, and brings the
  // remaining ticket values within the cutter's limits.
  if (!model.empty() && m_bound) StoreCutterLimits();
}

// Runs the normal refresh with a flag raised that lets RefreshControlStates and ApplyOutputRules
// write to the ticket: barcode off, output type 0. The flag has to drop again straight afterwards,
// or merely showing a ticket would change it.
void QorvikFinishingCuttingProperties::StoreCutterLimits() {
  if (!m_bound) return;
  m_storingCutterLimits = true;
  RefreshControlStates();
  m_storingCutterLimits = false;
  // White is replaced by 0 only here, after a change of cutter; ShownColour hides it on screen
  // without writing.
  if (m_adapter.GetCutMarkBackgroundColor() == kWhiteColour && !WhiteCutMarksOffered())
    m_adapter.SetCutMarkBackgroundColor(0, false);
}

void QorvikFinishingCuttingProperties::OnCutMarkTypeChanged(wxCommandEvent&) {
  // The handler is disarmed while the lists are being refilled, so that a passing selection is not
  // stored as the user's choice.
  if (!m_typeHandlerArmed || !m_bound) return;
  const finishing::StoredCutMark stored =
      finishing::ChooseCutMarkByName(m_catalogue, m_form->m_type->GetStringSelection().utf8_string());
  // A name goes to one of two ticket fields, depending on whether it is a fixed mark or one from
  // the catalogue. With neither, nothing is written.
  if (stored.field == finishing::StoredCutMark::Field::Fixed) m_adapter.SetTarvoCutMarkID(stored.code);
  if (stored.field == finishing::StoredCutMark::Field::Catalogue) m_adapter.SetContourCutMarkID(stored.code);
}

void QorvikFinishingCuttingProperties::OnCutterListChanged(wxCommandEvent&) {
  // The list is refilled without running the manufacturer handler, so the ticket keeps its cutter.
  // The helper's own manufacturer data, which LoadCutter asks about models without a cut mark, is
  // refreshed too.
  m_typeHandlerArmed = false;
  FillManufacturers(false);
  CContourCuttingHelper::GetCutterManufacturers().Refresh();
  m_typeHandlerArmed = true;
}

// ---- value fields

void QorvikFinishingCuttingProperties::OnDistanceChanged(wxCommandEvent&) {
  // LoadFromTicket and OnUnitChanged lower m_ready while they fill the fields. Without this test
  // the values they show would be written back as if typed. The other value handlers that check it
  // do so for the same reason.
  if (m_ready) m_adapter.SetCutMarkDistanceToJob(Mm(m_form->m_distance->GetValue()));
}

void QorvikFinishingCuttingProperties::OnCountXChanged(wxCommandEvent&) {
  if (m_ready) m_adapter.SetCropMarkCountX(static_cast<int>(m_form->m_countX->GetValue()));
}

void QorvikFinishingCuttingProperties::OnCountYChanged(wxCommandEvent&) {
  if (m_ready) m_adapter.SetCropMarkCountY(static_cast<int>(m_form->m_countY->GetValue()));
}

void QorvikFinishingCuttingProperties::OnRepeatHorizontalChanged(wxCommandEvent&) {
  // Digits after the fourth decimal are dropped, not rounded: 12.34567 is stored as 12.3456.
  if (m_ready) m_adapter.SetCropMarkRepeatHorizontal(CutToFourDecimals(Mm(m_form->m_repeatHorizontal->GetValue())));
}

void QorvikFinishingCuttingProperties::OnRepeatVerticalChanged(wxCommandEvent&) {
  if (m_ready) m_adapter.SetCropMarkRepeatVertical(CutToFourDecimals(Mm(m_form->m_repeatVertical->GetValue())));
}

void QorvikFinishingCuttingProperties::OnNumberOfMarksSelected(wxCommandEvent&) {
  // The counts are written together with the mode, so the ticket holds what the fields show even
  // if the user never edited them.
  if (!m_ready || !m_form->m_numberOfMarks->GetValue()) return;
  m_adapter.SetCropMarkDistributionType(0);
  WriteCounts();
  RefreshControlStates();
}

void QorvikFinishingCuttingProperties::OnMinimalDistanceSelected(wxCommandEvent&) {
  if (!m_ready || !m_form->m_minimalDistance->GetValue()) return;
  // The range of the current model is set before WriteRepeats reads the fields.
  SetupRepeatSpins();
  m_adapter.SetCropMarkDistributionType(1);
  WriteRepeats();
  RefreshControlStates();
}

void QorvikFinishingCuttingProperties::OnCutMarkColourChanged(wxCommandEvent&) {
  // The list position itself is stored as the colour, so the order in which FillColourChoice
  // appends its entries has to match the stored values.
  m_adapter.SetCutMarkBackgroundColor(m_form->m_colour->GetSelection(), false);
}

void QorvikFinishingCuttingProperties::OnTintedBackground(wxCommandEvent&) {
  if (m_ready) m_adapter.SetCutMarkBackgroundColor(m_form->m_tintedBackground->GetValue() ? 1 : 0, false);
}

void QorvikFinishingCuttingProperties::OnPrintBetweenLayoutElements(wxCommandEvent&) {
  if (m_ready) m_adapter.SetPrintCutMarkInLayout(m_form->m_betweenLayoutElements->GetValue());
}

void QorvikFinishingCuttingProperties::OnBleedChanged(wxCommandEvent&) {
  if (m_ready) m_adapter.SetContourCutBleed(Mm(m_form->m_bleed->GetValue()));
}

void QorvikFinishingCuttingProperties::OnCutImage(wxCommandEvent&) {
  // Bleeding type 1 stands for cutting into the image, 0 for adding a frame; each handler writes
  // only when its own button is on.
  if (m_ready && m_form->m_cutImage->GetValue()) m_adapter.SetContourCutBleedingType(1);
}

void QorvikFinishingCuttingProperties::OnAddFrame(wxCommandEvent&) {
  if (m_ready && m_form->m_addFrame->GetValue()) m_adapter.SetContourCutBleedingType(0);
}

// ---- the cut file's way out

void QorvikFinishingCuttingProperties::OnExportPathSelected(wxCommandEvent&) {
  m_adapter.SetZCCOutputType(0);
  RefreshControlStates();
}

void QorvikFinishingCuttingProperties::OnIpNetworkSelected(wxCommandEvent&) {
  // The output type is stored first. Then the address and port on show are written as well, since
  // LoadFromTicket may have filled in a default address that the ticket does not hold.
  m_adapter.SetZCCOutputType(1);
  RefreshControlStates();
  if (m_ready) m_adapter.SetZCCIPAddress(m_form->m_address->GetValue());
  wxCommandEvent none;
  OnIpPortChanged(none);
}

void QorvikFinishingCuttingProperties::OnIpAddressChanged(wxCommandEvent&) {
  if (m_ready) m_adapter.SetZCCIPAddress(m_form->m_address->GetValue());
}

void QorvikFinishingCuttingProperties::OnIpPortChanged(wxCommandEvent&) {
  if (m_ready) m_adapter.SetZCCIPPort(LeadingNumber(m_form->m_port->GetValue()));
}

void QorvikFinishingCuttingProperties::OnSendToCutServer(wxCommandEvent&) {
  // The setting has to be stored before the folder is looked up, because FindContourExportFolder
  // reads it to decide whether the cut server's hot folder applies.
  m_adapter.SetSendToCutServer(m_form->m_sendToCutServer->GetValue() ? 1 : 0);
  FindContourExportFolder();
  if (!m_cutFolder.empty()) m_adapter.SetOutputCutFilePath(m_cutFolder);
}

void QorvikFinishingCuttingProperties::OnChooseExportFolder(wxCommandEvent&) {
  if (!m_ready) return;
  const wxString chosen =
      ShowDirectorySelector(TranslateKey("kSelectExportFolder"), m_cutFolder, 0, wxDefaultPosition, this);
  // An empty answer or the folder already in use leaves the ticket untouched.
  if (chosen.empty() || chosen == m_cutFolder) return;
  m_cutFolder = chosen;
  ShowCutFolder(chosen);
  m_adapter.SetOutputCutFilePath(chosen);
}

void QorvikFinishingCuttingProperties::OnIpNtwrkTestBtnClick(wxCommandEvent&) {
  // The server tests with the address, port and model the workflow holds, so they go to it first
  // (with the rest of the inspector's changes, never another window's). What the server refused
  // is not tested: the test would run on values the user did not choose.
  TakeServerFailure();  // the reason told is this commit's
  if (m_adapter.AcceptChangesOnServer(GetInspectorTickets()) != 0) {
    QLOG(1, "QorvikFinishingCuttingProperties::OnIpNtwrkTestBtnClick(): the changes were not committed, no test sent");
    ShowServerFailure(this, "kWarning", true);
    return;
  }
  // Listening starts before the command goes out, so a quick answer is not missed. m_testing
  // records the registration for OnKeyChanged and the destructor, which have to undo it.
  RegisterKeyListener(kRequestResultKey, this);
  m_testing = true;
  m_form->m_testStatus->SetLabel(TranslateKey("Testing...."));
  RemoteCommandBlock block;
  InitRemoteCommandBlock(block);
  block.objectId = GetTicketId();
  // On the way out this field carries the cutter's model ID, or -1 when no model is selected.
  block.result = m_form->m_model->GetStringSelection().empty() ? -1 : SelectedModelId();
  const int sent = CLoginApp::GetInstance()->SendCommand("remote.prn.request", REMOTE_COMMAND_BLOCK_SIZE, &block);
  // Zero means the command was sent. The label and the listener then stay until OnKeyChanged
  // receives the answer.
  if (sent == 0) return;
  QLOG(1,
       "QorvikFinishingCuttingProperties::OnIpNtwrkTestBtnClick(), Pinging to Cutter with WrkFlw ID -> %d and "
       "device id -> %d failed",
       block.objectId, block.result);
  // No answer will come: the test ends here rather than showing "Testing...." for ever.
  UnregisterKeyListener(kRequestResultKey, this);
  m_testing = false;
  m_form->m_testStatus->SetLabel(wxEmptyString);
}

// Returns false for a port ticket other than the cutter's status ticket, which tells OnKeyChanged
// to keep listening; true ends the test.
bool QorvikFinishingCuttingProperties::OnCutterAnswer(int portTicketId) {
  if (portTicketId != m_adapter.GetCutterStatusTicketID()) return false;
  const int result = m_adapter.GetPortStatusRequestResult(portTicketId);
  const char* title = "kPrinterConnectioninfotitle";
  // Stays in place for a result outside -1 to 2, which is reported as an unknown error.
  const char* message = "CutterConnectionUnknownerror";
  switch (result) {
    case -1:
      title = "kInformation";
      message = "CutternotvalidMessage";
      break;
    case 0:
      message = "CutterConnectionok";
      break;
    case 1:
      message = "CutterConnectionbusy";
      break;
    case 2:
      message = "CutterConnectionnotok";
      break;
    default:
      break;
  }
  CMessagePopup popup(this, wxID_ANY, ToUpperLocaleAware(TranslateKey(title)), wxEmptyString, TranslateKey(message),
                      TranslateKey("kOk"), wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE, "CMessagePopup");
  popup.ShowModal();
  if (result != -1) m_form->m_testStatus->SetLabel(wxEmptyString);
  return true;
}

// ---- key changes

void QorvikFinishingCuttingProperties::OnKeyChanged(wxCommandEvent& command) {
  const auto* const event = dynamic_cast<const UpdateViewEvent*>(&command);
  if (!event) return;
  const wxString& key = event->GetKey();
  const bool own = event->GetTicketId() == GetTicketId();
  // A new preset can change the whole panel, so it is reloaded in full. Both ticket ID and type
  // have to match.
  if (key == "Cutter/Preset/ID" && own && event->GetTicketType() == GetTicketType()) {
    LoadFromTicket();
    return;
  }
  // The test's answer arrives on a port ticket, not on the panel's own, so it has to be handled
  // before the check that drops foreign tickets.
  if (event->GetTicketType() == TT_PORT && key == kRequestResultKey) {
    // Another port ticket's answer is not this test's: listening goes on.
    if (m_testing && OnCutterAnswer(event->GetTicketId())) {
      UnregisterKeyListener(kRequestResultKey, this);
      m_testing = false;
    }
    return;
  }
  if (!own || key == "System/ContourCutMethodList") return;
  // The printer decides the fallback export folder and whether white marks are offered. The list
  // may have changed length, hence the range check before selecting.
  if (key == "Workflow/ConnectedPrinter/ID") {
    FindContourExportFolder();
    FillColourChoice();
    const int colour = ShownColour();
    if (colour >= 0 && colour < static_cast<int>(m_form->m_colour->GetCount())) m_form->m_colour->SetSelection(colour);
  } else if (key == "ContourCutting/CutterManufacturer") {
    // The flag is cleared only after the reload, because LoadSendToCutServer needs it during
    // UpdateProperties.
    if (m_adapter.GetContourCutPrintState() == 1) UpdateProperties();
    m_manufacturerChangedByUser = false;
  } else if (key == "ContourCutting/CutterModel" && !m_manufacturerChangedByUser) {
    LoadFromTicket();
    RefreshControlStates();
  } else if (key == "ContourCutting/TarvoCutMarkID") {
    LoadFromTicket();
  }
}

// ---- dialogs

void QorvikFinishingCuttingProperties::OnBarcode(wxCommandEvent&) {
  CQorvikBarCodeDialog dialog(this, GetModel(), wxID_ANY, GetTicketId(), ToUpperLocaleAware(TranslateKey("Barcode")),
                              wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE | wxBORDER_NONE, wxEmptyString);
  dialog.CentreOnScreen();
  ShowModalDialog(dialog);
}

void QorvikFinishingCuttingProperties::OnContourCutting(wxCommandEvent&) {
  CQorvikContourCuttingDlg dialog(this, GetModel(), wxID_ANY, GetTicketId(),
                                  ToUpperLocaleAware(TranslateKey("Contour Cutting")), wxDefaultPosition,
                                  wxDefaultSize, wxDEFAULT_DIALOG_STYLE | wxBORDER_NONE, "CContourCuttingDlg");
  // The dialog gets the model by its list position but the manufacturer by ID, both before the
  // modal loop starts.
  dialog.SetCutterModelIndex(m_form->m_model->GetSelection());
  dialog.SetCutterManufacturerId(SelectedManufacturerId());
  ShowModalDialog(dialog);
}

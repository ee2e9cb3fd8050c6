#pragma once
// The contour-cutting section of the workflow finishing page: whether cut marks are printed,
// the cutter (manufacturer and model) and its type of cut mark, where and how the marks are
// placed, their colour and bleed, where the cut file goes after printing (a folder, or a cutter
// on the network with a connection test), and the barcode and cut-method dialogs. Every write is
// a pending change of the panel's ticket; the cutter rules decide what a cutter offers.
#include <string>
#include <vector>

#include <wx/arrstr.h>
#include <wx/string.h>
#include <wx/vector.h>

#include "Adapter/ProductionAdapter.h"
#include "HelperClass/CutMarks.h"
#include "PropertiesBase/SubPropertiesPanelBase.h"

class CQorvikFinishing_AdvancedCutting_Tab;
class wxSpinCtrlDbl;

class QorvikFinishingCuttingProperties : public SubPropertiesPanelBase {
 public:
  QorvikFinishingCuttingProperties(wxWindow* parent, wxWindowID id = wxID_ANY,
                                   const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize);
  ~QorvikFinishingCuttingProperties() override;

  void RefreshFoldPanelState() override;
  void UpdateProperties() override;
  int GetPanelId() override { return 2203; }
  void SetActive(bool on) override;
  bool IsActiveInTicket() override;

  CQorvikFinishing_AdvancedCutting_Tab* GetForm() const { return m_form; }
  // The folder the cut file goes to, as last worked out or chosen.
  const wxString& GetCutFolder() const { return m_cutFolder; }

 private:
  void CreateControls();
  void Bind();
  void LoadFromTicket();
  void LoadCutter();
  void LoadSendToCutServer();
  int SelectedManufacturerId() const;
  int SelectedModelId() const;
  int CutterClass();
  bool CuttingOn();
  bool WhiteCutMarksOffered();
  int ShownColour();

  // Enabling by print state, cutter class and the chosen options. It shows what the cutter or
  // the device cannot do as off and writes nothing.
  void RefreshControlStates();
  // After the user's own choice of cutter: what the cutter or the device then cannot do (the
  // barcode, the network output, white cut marks) is written as off, as a pending change.
  void StoreCutterLimits();
  void ApplyCutterClassRules(int cutterClass);
  void ApplyMarkOptionRules(int cutterClass, bool disableSendToCutServer);
  void ApplyOutputRules(int cutterClass, bool enable);
  void EnableDistanceControls();
  void DisableRelativePlacement();

  // The choice lists and their chains.
  void FillManufacturers(bool withEvent);
  void FillModels(int manufacturerId, bool withEvent);
  void FillCutMarkTypes(bool withEvent);
  void SelectCutMarkType(const wxString& name, bool withEvent);
  void FillColourChoice();
  void ValidateBarcodeType();
  void FindContourExportFolder();
  void ShowCutFolder(const wxString& folder);

  void SetupDistanceSpin();
  void SetupRepeatSpins();
  void WriteCounts();
  void WriteRepeats();

  void OnChooseExportFolder(wxCommandEvent& event);
  void OnSendToCutServer(wxCommandEvent& event);
  void OnManufacturerChanged(wxCommandEvent& event);
  void OnModelChanged(wxCommandEvent& event);
  void OnCutMarkTypeChanged(wxCommandEvent& event);
  void OnCutMarkColourChanged(wxCommandEvent& event);
  void OnCutterListChanged(wxCommandEvent& event);
  void OnKeyChanged(wxCommandEvent& event);
  void OnExportPathSelected(wxCommandEvent& event);
  void OnIpNetworkSelected(wxCommandEvent& event);
  void OnIpAddressChanged(wxCommandEvent& event);
  void OnIpPortChanged(wxCommandEvent& event);
  void OnIpNtwrkTestBtnClick(wxCommandEvent& event);
  void OnTintedBackground(wxCommandEvent& event);
  void OnPrintBetweenLayoutElements(wxCommandEvent& event);
  void OnBleedChanged(wxCommandEvent& event);
  void OnCutImage(wxCommandEvent& event);
  void OnAddFrame(wxCommandEvent& event);
  void OnNumberOfMarksSelected(wxCommandEvent& event);
  void OnMinimalDistanceSelected(wxCommandEvent& event);
  void OnCountXChanged(wxCommandEvent& event);
  void OnCountYChanged(wxCommandEvent& event);
  void OnRepeatHorizontalChanged(wxCommandEvent& event);
  void OnRepeatVerticalChanged(wxCommandEvent& event);
  void OnUnitChanged(wxCommandEvent& event);
  void OnRightDown(wxMouseEvent&) {}
  void OnContourCutting(wxCommandEvent& event);
  void OnBarcode(wxCommandEvent& event);
  void OnDistanceChanged(wxCommandEvent& event);
  // Shows the server's answer when it is about this workflow's cutter; false otherwise.
  bool OnCutterAnswer(int portTicketId);

  ProductionAdapter m_adapter;
  CQorvikFinishing_AdvancedCutting_Tab* m_form = nullptr;
  wxString m_cutFolder;
  wxArrayString m_modelNames;
  wxVector<int> m_modelIds;
  wxVector<double> m_modelMasks;
  wxVector<int> m_modelDefaultMarks;
  std::vector<std::string> m_cutMarkTypes;
  CutMarkCatalogue m_catalogue;
  bool m_ready = false;
  bool m_typeHandlerArmed = true;
  bool m_initialising = true;
  bool m_manufacturerChangedByUser = false;
  // Set once the adapter is pointed at the panel's ticket; writes wait for it.
  bool m_bound = false;
  // Set while a refresh follows the user's choice of cutter: only then are its limits written.
  bool m_storingCutterLimits = false;
  bool m_testing = false;

  wxDECLARE_EVENT_TABLE();
};

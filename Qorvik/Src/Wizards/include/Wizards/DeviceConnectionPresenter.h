/*
 * Declares the presenter between the connection page's window and the add-device settings. It
 * holds both, plus the model, and owns the subscriber that turns control events into calls of the
 * On... handlers. All but one of these take no argument, so a handler has to look up the new value
 * itself. The private methods split the page into sections (ports, JDF, export, credentials,
 * speed) that can be updated separately.
 */
#pragma once
// Fills the connection page from the add-device settings, decides which connection types and
// rows the chosen device type offers, and writes every change back into the settings.
#include <memory>

#include <wx/string.h>

class CAddDeviceSettings;
class CDeviceConnectionSubscriber;
class CDeviceConnectionView;
class IModel;

class CDeviceConnectionPresenter {
 public:
  CDeviceConnectionPresenter(CDeviceConnectionView* view, IModel* model, CAddDeviceSettings* settings);
  // Defined out of line because the subscriber is only forward-declared here, and unique_ptr needs
  // the complete type to delete it.
  ~CDeviceConnectionPresenter();
  // The subscriber keeps a plain pointer back to its presenter, so a copy could not share or take
  // over that link.
  CDeviceConnectionPresenter(const CDeviceConnectionPresenter&) = delete;
  CDeviceConnectionPresenter& operator=(const CDeviceConnectionPresenter&) = delete;

  void InitializeView();
  void RefreshView();

  // Connection controls.
  void OnConnectionTypeChoiceChanged();
  void OnIPADDChanged();
  void OnNetworkRAWPortSelected();
  void OnNetworkRAWPortChange();
  void OnNetworkLPRPortSelected();
  void OnNetworkLPRPortChange();
  void OnPortChoiceSelected();
  void OnSystemPrinterSelected();
  void OnJDFAddressChanged();
  void OnDatabaseIPAddressChanged();
  void OnPrintBidirectionalChanged();
  void OnRipAndPrintChanged();
  // Export controls.
  void OnExportPathChanged();
  void OnExportPathClicked();
  void OnUserNameChanged();
  void OnPasswordChanged();
  void OnNamingSelected(const wxString& text);
  void OnNamingChanged();
  void OnCompressionChoice();
  void OnResolutionChange();
  void OnKeepInputResolutionChanged();
  void OnProfileChoice();
  void OnDeviceLinkSelected();
  void OnVisualCorrectionChanges();

 private:
  void Fill(bool first);
  void FillPortLists();
  void UpdatePrinterPortInfo();
  void SetUpNetworkPort();
  void SelectProtocol(int protocol, bool fixed);
  void ApplyVisibilityMask();
  void HandleJDFPort(bool show);
  void EnableJDFPort();
  // "Port/Name" := the JDF address, only while the control holds a whole one.
  void WriteJDFAddress();
  void ShowJDFFolder();
  void UpdateSpeedSection();
  void UpdateExportSettingsModule(bool store);
  wxString GetFileNamingPattern() const;
  void UpdateNamingExample(const wxString& pattern);
  void UpdateNetworkShareCredentials(const wxString& path);
  void FillVisualCorrectionList();
  void UpdateVisualCorrection();
  void UpdateCompression(bool enable);
  void UpdateDeviceLinkProfiles(bool enable);
  void UpdatePaperProfiles(bool enable);
  void ChooseLocalPort(int portType);
  void StoreExportPath(const wxString& path);

  // View, model and settings are plain pointers and must stay valid for as long as the presenter
  // uses them.
  CDeviceConnectionView* m_view;
  IModel* m_model;
  std::unique_ptr<CDeviceConnectionSubscriber> m_subscriber;
  CAddDeviceSettings* m_settings;
};

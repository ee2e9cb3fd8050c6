#pragma once
// The add-device wizard's pages over the shared settings of the device being added.
#include <map>
#include <memory>

#include <wx/wizard.h>

class CAddDeviceSettings;
class CDeviceConnectionPresenter;
class CDeviceConnectionView;
class CDeviceOptionsPresenterEx;
class CDeviceOptionsView;
class CIndefiniteMessageDlgPresenter;
class IModel;

class CAddDeviceWizardPage : public wxWizardPageSimple {
 public:
  CAddDeviceWizardPage(wxWizard* wizard, IModel* model, CAddDeviceSettings* settings, const wxBitmap& bitmap);

  virtual void OnPageShown() {}
  virtual void OnPageChanging(bool /*forward*/) {}
  virtual IModel* GetModel() { return m_model; }
  virtual CAddDeviceSettings* GetSettings() { return m_settings; }
  virtual void OnBack() {}
  virtual void OnNext() {}

 private:
  IModel* m_model;
  CAddDeviceSettings* m_settings;
};

class CAddDeviceWizardPage_DeviceList : public CAddDeviceWizardPage {
 public:
  CAddDeviceWizardPage_DeviceList(wxWizard* wizard, IModel* model, CAddDeviceSettings* settings,
                                  const wxBitmap& bitmap);
  ~CAddDeviceWizardPage_DeviceList() override;

  void SetWaitMessagePresenter(CIndefiniteMessageDlgPresenter* presenter);
  void OnPageShown() override;
  void OnPageChanging(bool forward) override;
  bool TransferDataFromWindow() override;
  CDeviceOptionsView* GetView() const { return m_view; }
  // Deletes on the server the printer tickets this page created, but for the one of the device
  // type given (-1: all of them).
  void DeletePrinterTickets(int keptDeviceType);

 private:
  bool CreatePrinterTicket();

  CDeviceOptionsView* m_view;
  std::unique_ptr<CDeviceOptionsPresenterEx> m_presenter;
  // Device type -> the printer ticket created for it.
  std::map<int, int> m_printerTickets;
};

class CAddDeviceWizardPage_ConnectionProperties : public CAddDeviceWizardPage {
 public:
  CAddDeviceWizardPage_ConnectionProperties(wxWizard* wizard, IModel* model, CAddDeviceSettings* settings,
                                            const wxBitmap& bitmap);
  ~CAddDeviceWizardPage_ConnectionProperties() override;

  void OnPageShown() override;
  void OnPageChanging(bool forward) override;
  void OnBack() override { m_active = false; }
  bool TransferDataFromWindow() override;
  CDeviceConnectionView* GetView() const { return m_view; }

 private:
  // Says on the message line what is wrong with the JDF address the control shows; false then.
  bool CheckJDFAddress();

  bool m_active = false;
  CDeviceConnectionView* m_view;
  std::unique_ptr<CDeviceConnectionPresenter> m_presenter;
};

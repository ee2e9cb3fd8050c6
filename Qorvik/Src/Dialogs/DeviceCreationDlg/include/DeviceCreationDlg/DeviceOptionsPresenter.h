#pragma once
// Fills the device options panel from the server's printer catalogue, proposes unique names
// and checks the choice; the Ex variant keeps the choice in the add-device settings.
#include <memory>

#include <wx/string.h>

#include "Adapter/DeviceList.h"

class CAddDeviceSettings;
class CDeviceOptionsSubscriber;
class CDeviceOptionsView;
class CIndefiniteMessageDlgPresenter;
class IModel;

class CDeviceOptionsPresenter {
 public:
  CDeviceOptionsPresenter(CDeviceOptionsView* view, IModel* model);
  virtual ~CDeviceOptionsPresenter();
  CDeviceOptionsPresenter(const CDeviceOptionsPresenter&) = delete;
  CDeviceOptionsPresenter& operator=(const CDeviceOptionsPresenter&) = delete;

  virtual void InitalizeView();
  virtual int GetDeviceTypeId();
  virtual bool SelectDeviceType(int id);
  virtual bool SelectManufacturer(const wxString& name);
  virtual wxString GetDescription();
  virtual wxString GetDeviceName();
  virtual void SetDeviceName(const wxString& name);
  virtual void SetDescription(const wxString& text);
  virtual bool CheckDeviceSelection();
  virtual bool CheckDeviceName();
  virtual bool CreatePrinter();
  virtual void LoadDeviceTypes(int manufacturerId, const wxString& manufacturerName);
  virtual void OnManufacturerChoice();
  virtual void OnDeviceTypeChoice();
  virtual void OnNameText();
  virtual bool Validate();

  void SetWaitMessagePresenter(CIndefiniteMessageDlgPresenter* presenter) { m_waitPresenter = presenter; }
  // How long the creation outcome is waited for when no wait window is attached.
  static void SetCreationWaitLimit(int milliseconds);

 protected:
  CDeviceOptionsView* m_view;
  IModel* m_model;
  std::unique_ptr<CDeviceOptionsSubscriber> m_subscriber;
  Manufacturers m_manufacturers;
  CIndefiniteMessageDlgPresenter* m_waitPresenter = nullptr;
};

class CDeviceOptionsPresenterEx : public CDeviceOptionsPresenter {
 public:
  CDeviceOptionsPresenterEx(CDeviceOptionsView* view, IModel* model, CAddDeviceSettings* settings);
  ~CDeviceOptionsPresenterEx() override = default;

  void InitalizeView() override;
  void StoreToSettings();

 private:
  CAddDeviceSettings* m_settings;
};

#pragma once
// The "Maintenance" server view: which kinds of server data to delete, "Delete All" and
// "Delete Now". Made by class name, then built with its model.
#include <array>
#include <memory>

#include "Dialogs/BaseDialog.h"

class CMaintainancePresenter;
class IModel;
class wxButton;
class wxCheckBox;

class CMaintainance : public CBaseView {
 public:
  enum Category { kOutput, kPreview, kTemporary, kSpotColourDefinitions, kJobTickets, kLogs, kCategoryCount };
  static constexpr int kFirstCategoryId = 1001;
  static constexpr int kDeleteAllId = 1007;
  static constexpr int kDeleteNowId = 1008;

  CMaintainance();
  ~CMaintainance() override;

  // Creates the window, its controls, presenter and subscriber.
  bool Build(wxWindow* parent, IModel* model, wxWindowID id = wxID_ANY);

  bool GetCategory(Category category) const;
  void SetCategory(Category category, bool value);
  bool GetDeleteAll() const;
  void SetDeleteAll(bool value);

  wxCheckBox* GetCategoryBox(Category category) const { return m_categories[category]; }
  wxCheckBox* GetDeleteAllBox() const { return m_deleteAll; }
  wxButton* GetDeleteNowButton() const { return m_deleteNow; }
  CMaintainancePresenter* GetPresenter() const { return m_presenter.get(); }

 private:
  std::array<wxCheckBox*, kCategoryCount> m_categories{};
  wxCheckBox* m_deleteAll = nullptr;
  wxButton* m_deleteNow = nullptr;
  std::unique_ptr<CMaintainancePresenter> m_presenter;

  wxDECLARE_DYNAMIC_CLASS(CMaintainance);
  wxDECLARE_EVENT_TABLE();
};

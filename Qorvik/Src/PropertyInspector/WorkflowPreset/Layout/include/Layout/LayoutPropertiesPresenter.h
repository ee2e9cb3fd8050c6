#pragma once
// The logic of the page layout panel: reads the panel's ticket through the model, writes every
// change at once as a pending change of that ticket and keeps the enabled states consistent.
#include <memory>

#include <wx/string.h>

#include "Layout/LayoutPropertiesView.h"

class CQorvikLayoutPropertiesSubscriber;
class IModel;
class UpdateViewEvent;
class wxCommandEvent;

class CQorvikLayoutPropertiesPresenter {
 public:
  // Pushes its subscriber onto the view and subscribes it to the keys it follows.
  CQorvikLayoutPropertiesPresenter(CQorvikLayoutPropertiesView* view, IModel* model);
  ~CQorvikLayoutPropertiesPresenter();
  CQorvikLayoutPropertiesPresenter(const CQorvikLayoutPropertiesPresenter&) = delete;
  CQorvikLayoutPropertiesPresenter& operator=(const CQorvikLayoutPropertiesPresenter&) = delete;

  // Change handling stays off until the next UpdateView.
  void SetTicket(int type, int id);
  void UpdateView();
  bool IsChangeHandling() const { return m_changeHandling; }

  // Control handlers (the subscriber's event table).
  void OnScaleModeSelected(const wxString& text);
  void OnRotationSelected(const wxString& text);
  void OnWidthChanged();
  void OnHeightChanged();
  void OnProportionalClicked();
  void OnHorizontalPositionChanged();
  void OnVerticalPositionChanged();
  void OnHorizontalAlignClicked(const wxCommandEvent& event);
  void OnVerticalAlignClicked(const wxCommandEvent& event);
  void OnFlipClicked();
  void OnTopMarginChanged();
  void OnBottomMarginChanged();
  void OnLeftMarginChanged();
  void OnRightMarginChanged();
  void OnMarginLinkClicked();
  // A subscribed key changed; only changes of the panel's own ticket count.
  void OnKeyChanged(const UpdateViewEvent* event);

 private:
  using View = CQorvikLayoutPropertiesView;

  void FillChoiceControlsinPageLayout();
  void ShowAlignment(int h, int v);
  void RefreshMargins();
  void RefreshScaleFields();
  void ApplyScaleMode();
  // The horizontal alignment buttons, as the scale mode allows them (never while tiling).
  void EnableHorizontalAlignment(bool enable);
  void SetScaleFieldsEnabled(bool enable);
  void ScaleChanged(View::Field changed, View::Field other);
  void LimitPosition(View::Field field);
  void WriteAlignment(bool horizontal, int part);
  void OnAlignClicked(const wxCommandEvent& event, bool horizontal);
  void MarginChanged(View::Field field);
  void WriteMargin(View::Field field, double mm);
  int ShownHorizontalAlignment() const;
  int ShownVerticalAlignment() const;
  bool TilingActive() const;
  double ToDisplay(double mm) const;
  double ToMm(double value) const;
  double FieldMm(View::Field field) const { return ToMm(m_view->GetFieldValue(field)); }

  std::unique_ptr<CQorvikLayoutPropertiesSubscriber> m_subscriber;
  CQorvikLayoutPropertiesView* m_view;
  IModel* m_model;
  bool m_changeHandling = false;
  int m_ticketType = -1;
  int m_ticketId = -1;
};

#pragma once
// The logic of the overlap and glue-area dialog: fills the view from the workflow, records the
// changes in order, hands them to the model on OK and puts the workflow's pending changes back as
// they were at opening on Cancel.
#include <cstdint>
#include <memory>

#include <wx/string.h>

#include "Adapter/TicketUpdateList.h"
#include "Event/SetmultiparWithBroadcast.h"

class CQorvikTilingOverlapSubscriber;
class CTilingOverlapView;
class IModel;

class CQorvikTilingOverlapPresenter {
 public:
  CQorvikTilingOverlapPresenter(IModel* model, CTilingOverlapView* view, int ticketId);
  ~CQorvikTilingOverlapPresenter();
  CQorvikTilingOverlapPresenter(const CQorvikTilingOverlapPresenter&) = delete;
  CQorvikTilingOverlapPresenter& operator=(const CQorvikTilingOverlapPresenter&) = delete;

  void InitalizeView();
  void ApplyChanges();
  void ResetChanges();
  void UpdateOverlappingMarksState();
  // The thickness unit a unit text names; any text but mm, cm and inch is pt.
  static int32_t GetUnitFromText(const wxString& text);
  void ShowLineThicknessInUnit(int32_t unit);

  void OnOverlapTopChanged();
  void OnOverlapLeftChanged();
  void OnOverlapRightChanged();
  void OnOverlapBottomChanged();
  void OnGlueTopChanged();
  void OnGlueLeftChanged();
  void OnGlueBottomChanged();
  void OnGlueRightChanged();
  void OnGlueAreaOverlappingOnlyChanged();
  void OnMarkTypeChanged();
  void OnMarkColourChanged();
  void OnLineThicknessChanged();
  void OnLineThicknessUnitChanged();
  void OnMarkLengthChanged();
  void OnMarkDistanceChanged();
  void OnOverlapLinkClicked();
  void OnGlueLinkClicked();

 private:
  void RecordDistance(const char* key, double shown);
  bool AllOverlapsZero() const;
  // Clamps the typed thickness into 0.5 mm to 12 mm in its unit; returns it in that unit.
  double IsLineThicknessInRange(int32_t unit, double value);

  TICKET_UPDATE_LIST::TicketState m_opened;
  CSetmultiparWithBroadcast m_changes;
  IModel* m_model;
  CTilingOverlapView* m_view;
  std::unique_ptr<CQorvikTilingOverlapSubscriber> m_subscriber;
  int m_ticketId;
  bool m_modified = false;
};

#pragma once
// The logic of the grommet adjustment: fills the view from the workflow, writes each change
// into the model at once and, on Cancel after a change, puts the workflow's pending changes
// back as they were at opening.
#include <memory>

#include "Adapter/TicketUpdateList.h"
#include "Event/SetmultiparWithBroadcast.h"

class CQorvikAdjustGrommetSubscriber;
class CQorvikAdjustGrommetView;
class IModel;

class CQorvikAdjustGrommetPresenter {
 public:
  CQorvikAdjustGrommetPresenter(IModel* model, CQorvikAdjustGrommetView* view, int ticketId);
  ~CQorvikAdjustGrommetPresenter();
  CQorvikAdjustGrommetPresenter(const CQorvikAdjustGrommetPresenter&) = delete;
  CQorvikAdjustGrommetPresenter& operator=(const CQorvikAdjustGrommetPresenter&) = delete;

  void InitalizeView();
  void ResetAllKeys();

  void OnGrommets_DistributionType_PerSide_Radio_Changed();
  void OnGrommets_CornerDistance_LeftTop_Changed();
  void OnGrommets_CornerDistance_LeftBottom_Changed();
  void OnGrommets_CornerDistance_RightTop_Changed();
  void OnGrommets_CornerDistance_RightBottom_Changed();
  void OnGrommets_CornerDistance_TopLeft_Changed();
  void OnGrommets_CornerDistance_BottomLeft_Changed();
  void OnGrommets_CornerDistance_TopRight_Changed();
  void OnGrommets_CornerDistance_BottomRight_Changed();
  void OnGrommets_PerSide_Top_Changed();
  void OnGrommets_PerSide_Left_Changed();
  void OnGrommets_PerSide_Bottom_Changed();
  void OnGrommets_PerSide_Right_Changed();
  void OnGrommets_FixedDistance_Top_Changed();
  void OnGrommets_FixedDistance_Bottom_Changed();
  void OnGrommets_FixedDistance_Left_Changed();
  void OnGrommets_FixedDistance_Right_Changed();

  struct Distance;
  struct Count;

 private:
  void ShowDistance(const Distance& distance);
  void WriteDistance(const Distance& distance);
  void ShowCount(const Count& count);
  void WriteCount(const Count& count);

  CSetmultiparWithBroadcast m_initial;  // no ticket: recording announces with type and id -1
  TICKET_UPDATE_LIST::TicketState m_opened;
  IModel* m_model;
  CQorvikAdjustGrommetView* m_view;
  std::unique_ptr<CQorvikAdjustGrommetSubscriber> m_subscriber;
  int m_ticketId;
  bool m_modified = false;
  bool m_initialised = false;
};

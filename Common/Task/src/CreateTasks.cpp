/*
 * Asks the server for new devices, workflows, media presets and printer tickets. Most tasks fill a
 * command record and send it through the session, and a text that does not fit keeps the command
 * from going out. The plain device, workflow and preset tasks only log a failure, while the
 * printer task also reports to the model, which must therefore be set before it is queued. The
 * ticket form works on its own copy of the details and goes through the adapter instead.
 */
#include "Task/CreateTasks.h"

#include <Quillet/Quillet.h>

#include "Adapter/DravixLink.h"
#include "Adapter/ServerInfoAdapter.h"
#include "Adapter/TicketTypes.h"
#include "CommandRecord.h"
#include "Login/LoginApp.h"
#include "Model/IModel.h"

// ---- device

void CCreateDeviceTask::Execute() {
  QTRACE_PERF_SCOPE();
  Guarded([this] {
    CCommandRecord r;
    // The result field carries the parent's id on the way out.
    r.block.result = m_parentId;
    if (!r.SetText(r.block.text1, m_name) || !r.SetText(r.block.text2, m_secondText) ||
        r.Send(*Session(), "remote.device.create") != 0)
      Failed();
  });
}

void CCreateDeviceTask::Failed() { QLOG(1, "Create Device failed"); }

CCreateDeviceTask_1::CCreateDeviceTask_1(const STICKET_ACCESS* details) {
  CDravixLink::GetInstance();
  const STICKET_FACTORY* table = GetDravixTicketTable();
  // Without details or a ticket table m_details stays null, and Execute then sends nothing.
  if (!details || !table || !table->CreateTicket) return;
  m_details = table->CreateTicket(nullptr);
  if (m_details) m_details->MergeTicket(m_details->handle, details, nullptr, true);
}

CCreateDeviceTask_1::~CCreateDeviceTask_1() {
  const STICKET_FACTORY* table = GetDravixTicketTable();
  if (m_details && table && table->ReleaseTicket) table->ReleaseTicket(&m_details);
}

void CCreateDeviceTask_1::Execute() {
  Guarded([this] {
    if (m_details) CServerInfoAdapter().CreateDevice(m_details);
  });
}

// ---- workflow and media preset

void CCreateWorkflowTask::Execute() {
  QTRACE_PERF_SCOPE();
  Guarded([this] {
    CCommandRecord r;
    r.block.objectId = m_printerId;
    // The record has no fields of its own for these ids: the template travels as the object type
    // and the media preset as the result.
    r.block.objectType = m_templateId;
    r.block.result = m_mediaPresetId;
    if (!r.SetText(r.block.text1, m_name) || r.Send(*Session(), "remote.workflow.create") != 0) Failed();
  });
}

void CCreateWorkflowTask::Failed() { QLOG(1, "Create Workflow failed"); }

void CCreateMediaPresetTask::Execute() {
  QTRACE_PERF_SCOPE();
  Guarded([this] {
    CCommandRecord r;
    r.block.result = m_deviceId;
    if (!r.SetText(r.block.text1, m_name) || r.Send(*Session(), "remote.mediapreset.create") != 0) Failed();
  });
}

void CCreateMediaPresetTask::Failed() { QLOG(1, "Create media preset failed"); }

// ---- printer ticket

void CCreatePrinterTask::Execute() {
  QTRACE_PERF_SCOPE();
  Guarded([this] {
    CCommandRecord r;
    r.block.objectId = m_deviceId;
    r.block.objectType = TT_PRINTER;
    // Success shows in the answer alone: an unsent record keeps 0.
    r.Send(*Session(), "remote.create.printerticket");
    if (r.block.result != 1) QLOG(1, "CCreatePrintertTask::Execute(): Failed to create ticket");
    // The answer names the new ticket; an id that is still the model's names none, and the
    // model's own ticket must never pass for one that may be deleted.
    const int created = r.block.objectId;
    // For device 7, an answer of 1 with id 12 reports 12; id 7 or a result other than 1 reports
    // -1. The id is set before the status, so it is in place when the status changes.
    Model()->SetCreatedPrinterID(r.block.result == 1 && created > 0 && created != m_deviceId ? created : -1);
    Model()->SetCreatePrinterStatus(r.block.result);
  });
}

// Reports the same pair as an unsent record does: id -1 and status 0.
void CCreatePrinterTask::Failed() {
  QLOG(1, "CCreatePrintertTask::Execute(): Failed to create ticket");
  Model()->SetCreatedPrinterID(-1);
  Model()->SetCreatePrinterStatus(0);
}

/*
 * Both queries write through the caller's pointers and return early when a pointer or the model is
 * missing.
 */
#include "MenuCommands/DeviceListCommand.h"

#include <Quillet/Quillet.h>

#include "Model/IModel.h"

CDeviceListCommand::CDeviceListCommand(std::vector<int>* deviceIds, std::vector<wxString>* deviceNames)
    : m_deviceIds(deviceIds), m_deviceNames(deviceNames) {}

void CDeviceListCommand::Execute() {
  QTRACE_SCOPE();
  IModel* const model = GetModel();
  if (!model || !m_deviceIds || !m_deviceNames) return;
  model->GetDeviceIDsOfCurrentUser(*m_deviceIds);
  if (m_deviceNames->capacity() < m_deviceIds->size()) m_deviceNames->reserve(m_deviceIds->size());
  // Names are looked up for the whole id list, in its order. Starting with two empty lists keeps
  // them matched index by index.
  for (const int id : *m_deviceIds) m_deviceNames->push_back(model->GetDeviceName(id));
}

CWorkflowPresetListHasDefaultCommand::CWorkflowPresetListHasDefaultCommand(const std::vector<int>& ids,
                                                                           bool* hasDefault)
    : m_hasDefault(hasDefault), m_ids(ids) {}

void CWorkflowPresetListHasDefaultCommand::Execute() {
  QTRACE_SCOPE();
  if (!m_hasDefault) return;
  *m_hasDefault = false;
  IModel* const model = GetModel();
  if (!model) return;
  // The search ends at the first default workflow; an empty list leaves the flag false.
  for (const int id : m_ids) {
    if (model->IsDefaultWorkflow(id)) {
      *m_hasDefault = true;
      return;
    }
  }
}

#include "Adapter/SaveAdapter.h"

CSaveAdapter::CSaveAdapter(int ticketType, int ticketId) : m_Type(ticketType), m_Id(ticketId) {}

int CSaveAdapter::AcceptChanges() { return ParentBasePropertyAdapter::AcceptChanges(); }

int CSaveAdapter::AcceptChangesOnServer() { return ParentBasePropertyAdapter::AcceptChangesOnServer(); }

bool CSaveAdapter::HasChanges() { return HasAnyChanges(); }

void CSaveAdapter::DiscardChanges() { ParentBasePropertyAdapter::DiscardChanges(m_Type, m_Id); }

void CSaveAdapter::DiscardAllChanges() { ParentBasePropertyAdapter::DiscardAllChanges(); }

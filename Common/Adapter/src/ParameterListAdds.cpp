/*
 * Puts the current time and the user's name on a parameter list without sending it.
 */
#include "ParameterListAdds.h"

#include <wx/utils.h>

#include "Adapter/PropertyAdapter.h"

void AddCreationStamp(ParentBasePropertyAdapter& adapter, SETMULTIPAR_LIST& list) {
  AddText(list, "Workflow/CreationDate", wxNow());
  AddText(list, "Workflow/Creator", adapter.GetcpUserName());
}

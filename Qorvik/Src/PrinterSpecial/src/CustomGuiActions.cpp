// The action manager, its key listener and handlers, made for the custom-GUI tab.
#include "PrinterSpecial/SpecialCustomGui.h"

#include "PrinterSpecial/CustomGUIActionManagerImpl.h"

template class CustomGUIActionManager<CQorvikSpecialCustomGui>;
template class KeyChangeListener<CustomGUIActionManager<CQorvikSpecialCustomGui>>;

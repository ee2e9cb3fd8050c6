#pragma once
// How the connection rows start, the same on a device's connection page and in the add-device
// wizard: before the rows of the shown port type are filled.
class CQorvikOutputDeviceConnection;

// Disables the controls of every connection type, ticks no protocol (GTK keeps one radio of a
// group on, so the form's hidden third one takes it), and fills the connection
// type choice (enabled) with one entry for each port type the printer offers.
void ResetConnectionRows(CQorvikOutputDeviceConnection& form, int printerPortTypes);

// Defines global wxString constants whose second argument is the key.
#define VT_MESSAGE_KEY(name, text) const wxString name(text)

VT_MESSAGE_KEY(kGlobal, L"kGlobalKey");
VT_MESSAGE_KEY(kUnread, L"kUnreadGlobalKey");

#pragma once
// Typed access over the server container and over single tickets: whole multi-valued keys as
// vectors, texts as wxString, and "$(" macro values expanded.
#include <cstdint>
#include <string>
#include <vector>

#include <dravix/DravixInterface.h>
#include <settara/SticketTypes.h>
#include <wx/string.h>

// True for a text that holds a macro: at least 4 bytes, beginning with "$(".
bool IsMacroValue(const std::string& text);

// Over the server container.
STICKET_ACCESS* OpenContainerTicket(const ClientContainer* c, int type, int id, uint64_t flags);
bool GetContainerString(const ClientContainer* c, int type, int id, const char* key, wxString& out, int index);
// The text of the key, or fallback when it cannot be read (no container, ticket or key).
wxString GetContainerStringOr(const ClientContainer* c, int type, int id, const char* key, const wxString& fallback);
bool GetContainerIntArray(const ClientContainer* c, int type, int id, const char* key, std::vector<int32_t>& out);
bool GetContainerDoubleArray(const ClientContainer* c, int type, int id, const char* key, std::vector<double>& out);
// The pointers belong to the container.
bool GetContainerTextArray(const ClientContainer* c, int type, int id, const char* key,
                           std::vector<const char*>& out);
bool GetContainerStringArray(const ClientContainer* c, int type, int id, const char* key, std::vector<wxString>& out);
wxString ExpandContainerMacro(const ClientContainer* c, const char* text);
// The text as UTF-8; the container's answer.
bool SetContainerString(const ClientContainer* c, int type, int id, const char* key, const wxString& value, int index);
// An empty vector removes the key (true whatever the container answers).
bool SetContainerIntArray(const ClientContainer* c, int type, int id, const char* key, const std::vector<int32_t>& values);
bool SetContainerStringArray(const ClientContainer* c, int type, int id, const char* key,
                             const std::vector<wxString>& values);
// The expanded UTF-8 text (unchanged without a resolver or when it holds no macro).
std::string ExpandContainerMacroUtf8(const ClientContainer* c, const std::string& text);

// Over one ticket.
bool GetTicketString(const STICKET_ACCESS* t, const char* key, wxString& out, int index);
wxString ExpandTicketMacro(const STICKET_ACCESS* t, const char* text);
bool GetTicketIntArray(const STICKET_ACCESS* t, const char* key, std::vector<int32_t>& out);
bool GetTicketDoubleArray(const STICKET_ACCESS* t, const char* key, std::vector<double>& out);
bool GetTicketStringArray(const STICKET_ACCESS* t, const char* key, std::vector<wxString>& out);
bool SetTicketString(const STICKET_ACCESS* t, const char* key, const wxString& value, int index);
bool SetTicketIntArray(const STICKET_ACCESS* t, const char* key, const std::vector<int32_t>& values);

#pragma once
// The server's own name of a file in one of its folders: the folder's macro in the folder's
// place ("$(PAPERPROFILES)/Roll44/Banner.bpl"), as the server's tickets name their files. A name
// kept so still holds when the server moves the folder.
#include <string>

#include <dravix/DravixInterface.h>

// The path with the longest of the server's folders it lies in (the system ticket's folders, as
// the container's resolver expands them) replaced by the folder's macro; the path as it is when
// it lies in none of them, and without a container or resolver.
std::string ContainerMacroFormUtf8(const ClientContainer* c, const std::string& path);

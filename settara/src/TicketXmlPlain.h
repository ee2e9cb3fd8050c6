#pragma once
// The quick reading of a plain ticket file: elements with attributes and texts, and processing
// instructions (the XML declaration) outside them. It reads such a file exactly as the general
// parser does, without building the parser's tree.
#include <cstddef>

#include "settara/TicketXml.h"

namespace settara_detail {

// True when text is a whole plain file, its values handed to store. False for any other file,
// with the text as it was, for the general parser to read: with restart, after calling it; without,
// with nothing handed to store, as the file is checked whole first.
bool ReadPlainTicketXml(char* text, std::size_t size, const TicketValueSink& store, const TicketValueRestart& restart);

}  // namespace settara_detail

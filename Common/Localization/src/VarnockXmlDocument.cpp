/*
 * Builds a tree of elements, texts and comments from an XML stream with expat. Load feeds the
 * stream to the parser in blocks, and the handlers share one XmlParsingContext holding the growing
 * tree, the open element and the text node being extended. That context owns the tree until
 * parsing has succeeded; only then does the document drop its old tree and take the new one.
 * CXmlDocumentHelper::Load adds opening the file and logging a failure.
 */
#include "Localization/VarnockXmlDocument.h"

#include <cstring>
#include <memory>

#include <expat.h>
#include <wx/log.h>
#include <wx/wfstream.h>

// Lets wxWidgets create the class by name at run time, which is why it needs a default
// constructor.
wxIMPLEMENT_DYNAMIC_CLASS(VarnockXmlDocument, wxObject);

VarnockXmlAttribute::~VarnockXmlAttribute() {
  // Unlink iteratively so that a long attribute list cannot exhaust the stack.
  VarnockXmlAttribute* next = m_next;
  while (next) {
    VarnockXmlAttribute* after = next->m_next;
    // Cleared before the delete, so the nested destructor finds no successor and returns at once.
    next->m_next = nullptr;
    delete next;
    next = after;
  }
}

VarnockXmlNode::VarnockXmlNode(int type, const wxString& name, const wxString& content)
    : m_type(type), m_name(name), m_content(content) {}

VarnockXmlNode::~VarnockXmlNode() {
  delete m_attributes;
  // Each node's children join the list to delete before the node goes, so every node is
  // deleted childless: neither long sibling lists nor deep nesting recurse.
  VarnockXmlNode* pending = m_firstChild;
  while (pending) {
    VarnockXmlNode* node = pending;
    pending = node->m_next;
    if (node->m_firstChild) {
      // The children go in front of the remaining siblings: with A (children a1, a2) and B
      // pending, taking A leaves a1, a2, B. m_lastChild makes this possible without walking the
      // list, so it must be set whenever m_firstChild is.
      node->m_lastChild->m_next = pending;
      pending = node->m_firstChild;
      // The pending list owns the children now; with these pointers left in place, the node's
      // destructor would delete them a second time.
      node->m_firstChild = node->m_lastChild = nullptr;
    }
    node->m_next = nullptr;
    delete node;
  }
}

// Expects a single unlinked attribute: the tail pointer moves to exactly this one, so anything
// chained behind it would be cut off by the next append.
void VarnockXmlNode::AppendAttribute(VarnockXmlAttribute* attribute) {
  (m_lastAttribute ? m_lastAttribute->m_next : m_attributes) = attribute;
  m_lastAttribute = attribute;
}

void VarnockXmlNode::AppendChild(VarnockXmlNode* child) {
  // EndElement climbs back up through this link, so an element without it would end the tree
  // early.
  child->m_parent = this;
  (m_lastChild ? m_lastChild->m_next : m_firstChild) = child;
  m_lastChild = child;
}

namespace {

struct XmlParsingContext {
  // Owns the tree during parsing, so an early return from Load frees whatever was built.
  std::unique_ptr<VarnockXmlNode> root;
  // The innermost open element; null before the root opens and after it closes.
  VarnockXmlNode* current = nullptr;
  // The text node that further character data extends; a start tag, an end tag or a comment resets
  // it to null.
  VarnockXmlNode* lastText = nullptr;
  wxString encoding = "UTF-8";
  wxString version;
};

wxString FromUtf8(const char* text, size_t length) { return wxString::FromUTF8(text, length); }
wxString FromUtf8(const char* text) { return wxString::FromUTF8(text); }

void XMLCALL StartElement(void* data, const XML_Char* name, const XML_Char** attributes) {
  auto* ctx = static_cast<XmlParsingContext*>(data);
  auto* node = new VarnockXmlNode(VarnockXmlNode::ElementNode, FromUtf8(name));
  // expat passes names and values alternately and ends the array with a null pointer.
  for (const XML_Char** a = attributes; a[0] && a[1]; a += 2)
    node->AppendAttribute(new VarnockXmlAttribute(FromUtf8(a[0]), FromUtf8(a[1])));
  if (!ctx->root) {
    ctx->root.reset(node);
  } else if (ctx->current) {
    ctx->current->AppendChild(node);
  } else {
    delete node;  // a second top-level element: expat reports it before we get here
    return;
  }
  ctx->current = node;
  ctx->lastText = nullptr;
}

void XMLCALL EndElement(void* data, const XML_Char*) {
  auto* ctx = static_cast<XmlParsingContext*>(data);
  // The root has no parent, so its end tag makes current null, and comments after it are dropped.
  if (ctx->current) ctx->current = ctx->current->GetParent();
  ctx->lastText = nullptr;
}

bool OnlyWhitespace(const char* text, int length) {
  for (int i = 0; i < length; ++i) {
    const char c = text[i];
    if (c != ' ' && c != '\t' && c != '\r' && c != '\n') return false;
  }
  return true;
}

void XMLCALL CharacterData(void* data, const XML_Char* text, int length) {
  auto* ctx = static_cast<XmlParsingContext*>(data);
  // expat may deliver one run of text in several pieces, for instance where a block ends, so later
  // pieces join the same node.
  if (ctx->lastText) {
    ctx->lastText->AppendContent(FromUtf8(text, static_cast<size_t>(length)));
    return;
  }
  // Only a piece that would start a node is tested: line breaks and indentation between elements
  // leave no node, while blanks that follow real text are kept by the branch above.
  if (OnlyWhitespace(text, length) || !ctx->current) return;
  auto* node = new VarnockXmlNode(VarnockXmlNode::TextNode, "text", FromUtf8(text, static_cast<size_t>(length)));
  ctx->current->AppendChild(node);
  ctx->lastText = node;
}

void XMLCALL Comment(void* data, const XML_Char* text) {
  auto* ctx = static_cast<XmlParsingContext*>(data);
  if (ctx->current)
    ctx->current->AppendChild(new VarnockXmlNode(VarnockXmlNode::CommentNode, "comment", FromUtf8(text)));
  ctx->lastText = nullptr;
}

// The text after "key=" up to the matching closing quote (or the end of the piece).
bool ReadDeclarationValue(const std::string& piece, const char* key, wxString& out) {
  const size_t at = piece.find(key);
  // Leaves the output untouched, which is how the UTF-8 default survives a declaration without an
  // encoding.
  if (at == std::string::npos) return false;
  const size_t quotePos = at + std::strlen(key);
  if (quotePos >= piece.size()) {
    out.clear();
    return true;
  }
  // The character after the equals sign is taken as the quote, so single and double quotes both
  // work.
  const char quote = piece[quotePos];
  const size_t begin = quotePos + 1;
  size_t end = piece.find(quote, begin);
  if (end == std::string::npos) end = piece.size();
  out = FromUtf8(piece.data() + begin, end - begin);
  return true;
}

// Sees the XML declaration, which expat hands to no other handler.
void XMLCALL DefaultHandler(void* data, const XML_Char* text, int length) {
  // expat also sends other markup without a handler here, such as a document type declaration. The
  // text is not null-terminated, so the length is tested before the comparison.
  if (length <= 6 || std::strncmp(text, "<?xml ", 6) != 0) return;
  auto* ctx = static_cast<XmlParsingContext*>(data);
  const std::string piece(text, static_cast<size_t>(length));
  ReadDeclarationValue(piece, "encoding=", ctx->encoding);
  ReadDeclarationValue(piece, "version=", ctx->version);
}

// Claims every unknown encoding but supplies no conversion; the all-zero map is
// refused by expat, so such documents fail with its encoding error.
int XMLCALL UnknownEncoding(void*, const XML_Char*, XML_Encoding* info) {
  std::memset(info->map, 0, sizeof(info->map));
  info->data = nullptr;
  info->convert = nullptr;
  info->release = nullptr;
  return XML_STATUS_OK;
}

struct ParserDeleter {
  // XML_Parser is already a pointer to XML_ParserStruct, so the unique_ptr in Load is declared on
  // the struct.
  void operator()(XML_Parser parser) const { XML_ParserFree(parser); }
};

}  // namespace

VarnockXmlDocument::VarnockXmlDocument() : m_version("1.0"), m_encoding("utf-8") {}

VarnockXmlDocument::~VarnockXmlDocument() { delete m_root; }

bool VarnockXmlDocument::Load(wxInputStream& stream, const wxString&) {
  std::unique_ptr<XML_ParserStruct, ParserDeleter> parser(XML_ParserCreate(nullptr));
  if (!parser) return false;
  XmlParsingContext ctx;
  XML_SetUserData(parser.get(), &ctx);
  XML_SetElementHandler(parser.get(), StartElement, EndElement);
  XML_SetCharacterDataHandler(parser.get(), CharacterData);
  XML_SetCommentHandler(parser.get(), Comment);
  // Unlike XML_SetDefaultHandlerExpand, this call stops expat from expanding references in text to
  // entities the document defines; they go to DefaultHandler, which ignores them.
  XML_SetDefaultHandler(parser.get(), DefaultHandler);
  XML_SetUnknownEncodingHandler(parser.get(), UnknownEncoding, nullptr);

  constexpr size_t kChunk = 1024;
  char buffer[kChunk];
  bool done = false;
  while (!done) {
    std::memset(buffer, 0, sizeof buffer);
    size_t got = 0;
    if (stream.IsOk()) {
      stream.Read(buffer, kChunk);
      got = stream.LastRead();
    }
    // A short block marks the end: 2048 bytes take two full reads and a third of 0 bytes, which
    // carries the final flag. A stream that did not open gives 0 at once.
    done = got < kChunk;
    if (XML_Parse(parser.get(), buffer, static_cast<int>(got), done ? 1 : 0) == XML_STATUS_ERROR) {
      wxLogError("XML parsing error: '%s' at line %d",
                 wxString::FromUTF8(XML_ErrorString(XML_GetErrorCode(parser.get()))),
                 static_cast<int>(XML_GetCurrentLineNumber(parser.get())));
      return false;
    }
  }
  m_version = ctx.version;
  m_encoding = ctx.encoding;
  // Reached only after the last block has parsed. Node pointers taken from the old tree are
  // invalid from here on.
  delete m_root;
  m_root = ctx.root.release();
  return true;
}

VarnockXmlDocument* CXmlDocumentHelper::Load(const std::string& path, const std::string& encoding) {
  // Paths and texts are UTF-8 throughout the system.
  const wxString name = wxString::FromUTF8(path);
  // A file that cannot be opened reads as empty input, which the parser rejects.
  wxFileInputStream stream(name);
  auto document = std::make_unique<VarnockXmlDocument>();
  if (!document->Load(stream, wxString::FromUTF8(encoding))) {
    wxLogError("Cannot load Strings from file '%s'.", name);
    return nullptr;
  }
  return document.release();
}

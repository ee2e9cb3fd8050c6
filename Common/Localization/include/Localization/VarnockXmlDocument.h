#pragma once
// A small read-only XML tree filled by the expat stream parser; it carries the
// language dictionaries. Nothing writes these documents back.
#include <string>

#include <wx/object.h>
#include <wx/stream.h>
#include <wx/string.h>

class VarnockXmlAttribute {
 public:
  VarnockXmlAttribute(const wxString& name, const wxString& value) : m_name(name), m_value(value) {}
  VarnockXmlAttribute(const VarnockXmlAttribute&) = delete;
  VarnockXmlAttribute& operator=(const VarnockXmlAttribute&) = delete;
  ~VarnockXmlAttribute();

  const wxString& GetName() const { return m_name; }
  const wxString& GetValue() const { return m_value; }
  VarnockXmlAttribute* GetNext() const { return m_next; }

 private:
  friend class VarnockXmlNode;
  wxString m_name;
  wxString m_value;
  VarnockXmlAttribute* m_next = nullptr;  // owned
};

class VarnockXmlNode {
 public:
  // Node kinds, numbered as wxWidgets numbers its XML node types.
  enum Type { ElementNode = 1, TextNode = 3, CommentNode = 8 };

  VarnockXmlNode(int type, const wxString& name, const wxString& content = wxString());
  VarnockXmlNode(const VarnockXmlNode&) = delete;
  VarnockXmlNode& operator=(const VarnockXmlNode&) = delete;
  // Deletes the attributes and every descendant, however deep, without recursion.
  ~VarnockXmlNode();

  int GetType() const { return m_type; }
  const wxString& GetName() const { return m_name; }
  const wxString& GetContent() const { return m_content; }
  VarnockXmlAttribute* GetAttributes() const { return m_attributes; }
  VarnockXmlNode* GetParent() const { return m_parent; }
  VarnockXmlNode* GetChildren() const { return m_firstChild; }
  VarnockXmlNode* GetNext() const { return m_next; }

  void AppendContent(const wxString& text) { m_content += text; }
  // Takes ownership; keeps document order.
  void AppendAttribute(VarnockXmlAttribute* attribute);
  void AppendChild(VarnockXmlNode* child);

 private:
  int m_type;
  wxString m_name;
  wxString m_content;
  VarnockXmlAttribute* m_attributes = nullptr;  // owned list
  VarnockXmlAttribute* m_lastAttribute = nullptr;
  VarnockXmlNode* m_parent = nullptr;
  VarnockXmlNode* m_firstChild = nullptr;  // owned, with its siblings
  VarnockXmlNode* m_lastChild = nullptr;
  VarnockXmlNode* m_next = nullptr;        // owned by the parent
};

class VarnockXmlDocument : public wxObject {
 public:
  VarnockXmlDocument();
  ~VarnockXmlDocument() override;

  // Parses the stream; the encoding argument is not used, the document's own
  // declaration decides. On failure the document keeps what it had.
  bool Load(wxInputStream& stream, const wxString& encoding);

  const wxString& GetVersion() const { return m_version; }
  const wxString& GetEncoding() const { return m_encoding; }
  VarnockXmlNode* GetRoot() const { return m_root; }

 private:
  wxString m_version;
  wxString m_encoding;
  VarnockXmlNode* m_root = nullptr;  // owned

  wxDECLARE_DYNAMIC_CLASS_NO_COPY(VarnockXmlDocument);
};

class CXmlDocumentHelper {
 public:
  // A new document parsed from the file (the caller owns it), or null; failures
  // go to the wxWidgets error log.
  static VarnockXmlDocument* Load(const std::string& path, const std::string& encoding);
};
